/*
 * Turns a controller asset's JSON into an `AnimatorController` and back. The asset links its parts
 * by name and the loaded controller links them by index, so reading resolves each name once and
 * writing looks it up again. That fixes the reading order: parameters first, then states, which
 * may refer to a parameter, then transitions, which refer to both. The helpers each read one JSON
 * object and throw FormatError when a name is unknown or values do not fit together, so the caller
 * gets a controller whose indices all point at something.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/animation_assets.h"
#include "engine/animation/asset_json.h"

namespace Engine {
namespace {

// Stands for `kAnyState` in a transition's "from", in both directions. `ReadState` refuses it as a
// state name, which keeps the two meanings apart.
constexpr const char* kAnyName = "*";

// Only an absent key yields `fallback`. A key with an unknown name throws, so a misspelt mode or
// type is not quietly replaced by the default.
template <class E>
E ReadName(const Json& json, const char* key, const std::string& where, E fallback) {
  if (!json.contains(key)) return fallback;
  const auto parsed = ParseEnum<E>(AssetJson::String(json, key, where));
  if (!parsed) throw FormatError(where + ": unknown " + key + " " + json[key].dump());
  return *parsed;
}

AnimatorParameter ReadParameter(const Json& json) {
  using namespace AssetJson;
  const std::string where = "controller parameter";
  ExpectObject(json, {"name", "type", "default"}, where);
  AnimatorParameter parameter{.Name = String(json, "name", where)};
  // Checked here because `ReadName` would otherwise take a missing type for a float.
  if (!json.contains("type")) throw FormatError(where + ": \"type\" is missing");
  parameter.Type = ReadName(json, "type", where, AnimatorParameterType::Float);
  switch (parameter.Type) {
    // A trigger shares the `Bool` member, so a default of true makes it start out set.
    case AnimatorParameterType::Trigger:
    case AnimatorParameterType::Bool: parameter.Bool = Boolean(json, "default", where, false); break;
    case AnimatorParameterType::Float: parameter.Float = Number(json, "default", where, 0); break;
    case AnimatorParameterType::Int: parameter.Int = Integer(json, "default", where, 0); break;
  }
  return parameter;
}

// Needs `controller.Parameters` to be complete, since the parameter's type decides which modes and
// which kind of value are accepted.
AnimatorCondition ReadCondition(const Json& json, const AnimatorController& controller) {
  using namespace AssetJson;
  const std::string where = "transition condition";
  ExpectObject(json, {"parameter", "mode", "value"}, where);
  const std::string name = String(json, "parameter", where);
  AnimatorCondition condition{.Parameter = controller.FindParameter(name)};
  if (condition.Parameter < 0) throw FormatError(where + ": no parameter " + name);
  const AnimatorParameterType type = controller.Parameters[condition.Parameter].Type;
  // With no "mode" the condition becomes `Set`, which only a trigger passes below; for any other
  // type leaving the mode out is therefore an error.
  condition.Mode = ReadName(json, "mode", where, ConditionMode::Set);
  // Stays false unless the mode suits the type: "greater" on a bool is refused, and so is "equals"
  // on a float, while an int takes all four comparisons.
  bool fits = false;
  switch (condition.Mode) {
    case ConditionMode::Set: fits = type == AnimatorParameterType::Trigger; break;
    case ConditionMode::Equals:
    case ConditionMode::NotEquals:
      fits = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Int;
      break;
    case ConditionMode::Greater:
    case ConditionMode::Less: fits = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int; break;
  }
  if (!fits) throw FormatError(where + ": " + EnumName(condition.Mode) + " does not fit parameter " + name);
  if (condition.Mode != ConditionMode::Set) {
    if (!json.contains("value")) throw FormatError(where + ": \"value\" is missing");
    // A bool is kept as 1 or 0 in the float `Value`; `ToJson` turns it back with `Value != 0`.
    condition.Value = type == AnimatorParameterType::Bool ? (Boolean(json, "value", where, false) ? 1.0F : 0.0F)
                                                          : Number(json, "value", where);
  }
  return condition;
}

// Throws rather than passing on the -1 of `FindState`, because -1 is also `kAnyState`: a misspelt
// "from" would otherwise apply to every state.
int StateIndex(const AnimatorController& controller, const std::string& name, const std::string& where) {
  const int index = controller.FindState(name);
  if (index < 0) throw FormatError(where + ": no state " + name);
  return index;
}

AnimatorState ReadState(const Json& json, const AnimatorController& controller) {
  using namespace AssetJson;
  const std::string where = "controller state";
  ExpectObject(json, {"name", "clip", "speed", "speedParameter", "loop", "tag"}, where);
  AnimatorState state{.Name = String(json, "name", where), .Speed = Number(json, "speed", where, 1)};
  if (state.Name.empty() || state.Name == kAnyName) throw FormatError(where + ": a state needs a name of its own");
  // `ClipPath` is filled only for a clip given as a path. `ToJson` relies on this to choose
  // between writing the path and writing the whole clip. Without the key `Clip` stays null.
  if (const auto clip = json.find("clip"); clip != json.end()) {
    if (clip->is_string()) {
      state.ClipPath = clip->get<std::string>();
      state.Clip = AnimationAssets::Clip(state.ClipPath);
    } else {
      state.Clip = std::make_shared<const AnimationClip>(AnimationClip::FromJson(*clip));
    }
  }
  if (json.contains("speedParameter")) {
    const std::string name = String(json, "speedParameter", where);
    state.SpeedParameter = controller.FindParameter(name);
    // The test for -1 must come first, as it guards the indexing after it.
    if (state.SpeedParameter < 0 || controller.Parameters[state.SpeedParameter].Type != AnimatorParameterType::Float)
      throw FormatError(where + ": no float parameter " + name);
  }
  // Set only when the key is present: an empty `Loop` leaves the choice to the clip, whereas an
  // explicit false stops a looping clip from looping.
  if (json.contains("loop")) state.Loop = Boolean(json, "loop", where, false);
  if (json.contains("tag")) state.Tag = String(json, "tag", where);
  return state;
}

// Runs after all states are read, so a transition may name states in any order.
AnimatorTransition ReadTransition(const Json& json, const AnimatorController& controller) {
  using namespace AssetJson;
  const std::string where = "controller transition";
  ExpectObject(json, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"}, where);
  const std::string from = String(json, "from", where);
  // Only "from" accepts the "*" name. As a "to" it goes through `StateIndex` and throws, since no
  // state can bear it.
  AnimatorTransition transition{.From = from == kAnyName ? kAnyState : StateIndex(controller, from, where),
                                .To = StateIndex(controller, String(json, "to", where), where),
                                .Duration = Number(json, "duration", where, 0),
                                .CanTransitionToSelf = Boolean(json, "canTransitionToSelf", where, true)};
  for (const Json& entry : List(json, "conditions", where))
    transition.Conditions.push_back(ReadCondition(entry, controller));
  if (json.contains("exitTime")) transition.ExitTime = Number(json, "exitTime", where);
  // Tests whether an exit time was given, not its value, so an "exitTime" of 0 is enough. With
  // neither, nothing would hold the transition back.
  if (transition.Conditions.empty() && !transition.ExitTime)
    throw FormatError(where + ": " + from + " needs a condition or an exit time");
  if (transition.Duration < 0) throw FormatError(where + ": \"duration\" must not be negative");
  return transition;
}

}  // namespace

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < States.size(); ++i)
    if (States[i].Name == name) return static_cast<int>(i);
  return -1;
}

// Conditions and `SpeedParameter` store the index returned here, so reordering or removing
// parameters afterwards would make them point at the wrong one.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < Parameters.size(); ++i)
    if (Parameters[i].Name == name) return static_cast<int>(i);
  return -1;
}

AnimatorController AnimatorController::FromJson(const Json& json) {
  using namespace AssetJson;
  ExpectObject(json, {"parameters", "entry", "states", "transitions"}, "controller");
  AnimatorController controller;
  for (const Json& entry : List(json, "parameters", "controller")) {
    controller.Parameters.push_back(ReadParameter(entry));
    // The search returns the first match, so a new name must be found at the last place. For a
    // third parameter, a unique name gives 2 + 1 = 3; one already used by the first gives 0 + 1 =
    // 1 and throws.
    if (controller.FindParameter(controller.Parameters.back().Name) + 1 !=
        static_cast<int>(controller.Parameters.size()))
      throw FormatError("controller: two parameters named " + controller.Parameters.back().Name);
  }
  for (const Json& entry : List(json, "states", "controller")) {
    controller.States.push_back(ReadState(entry, controller));
    if (controller.FindState(controller.States.back().Name) + 1 != static_cast<int>(controller.States.size()))
      throw FormatError("controller: two states named " + controller.States.back().Name);
  }
  // `EntryState` defaults to 0 and `ToJson` indexes `States` with it, so there must be at least
  // one state.
  if (controller.States.empty()) throw FormatError("controller: it needs a state");
  if (json.contains("entry"))
    controller.EntryState = StateIndex(controller, String(json, "entry", "controller"), "controller");
  // Keeps the order of the asset, which is the order in which transitions are tried.
  for (const Json& entry : List(json, "transitions", "controller"))
    controller.Transitions.push_back(ReadTransition(entry, controller));
  return controller;
}

// Indexes `States` and `Parameters` unchecked: a controller built in code needs at least one state
// and valid indices, as `FromJson` ensures for a loaded one.
Json AnimatorController::ToJson() const {
  Json parameters = Json::array();
  for (const AnimatorParameter& parameter : Parameters) {
    Json entry = {{"name", parameter.Name}, {"type", EnumName(parameter.Type)}};
    switch (parameter.Type) {
      case AnimatorParameterType::Trigger:
      case AnimatorParameterType::Bool: entry["default"] = parameter.Bool; break;
      case AnimatorParameterType::Float: entry["default"] = parameter.Float; break;
      case AnimatorParameterType::Int: entry["default"] = parameter.Int; break;
    }
    parameters.push_back(std::move(entry));
  }
  Json states = Json::array();
  for (const AnimatorState& state : States) {
    Json entry = {{"name", state.Name}, {"speed", state.Speed}};
    // The path wins over the loaded clip, so a shared clip stays a reference instead of being
    // copied into the controller.
    if (!state.ClipPath.empty()) {
      entry["clip"] = state.ClipPath;
    } else if (state.Clip) {
      entry["clip"] = state.Clip->ToJson();
    }
    if (state.SpeedParameter >= 0) entry["speedParameter"] = Parameters[state.SpeedParameter].Name;
    // Writes the override alone, not the result of `Loops()`, which would pin the clip's present
    // flag into the controller.
    if (state.Loop) entry["loop"] = *state.Loop;
    if (!state.Tag.empty()) entry["tag"] = state.Tag;
    states.push_back(std::move(entry));
  }
  Json transitions = Json::array();
  for (const AnimatorTransition& transition : Transitions) {
    Json conditions = Json::array();
    for (const AnimatorCondition& condition : transition.Conditions) {
      const AnimatorParameter& parameter = Parameters[condition.Parameter];
      Json entry = {{"parameter", parameter.Name}, {"mode", EnumName(condition.Mode)}};
      if (condition.Mode != ConditionMode::Set) {
        if (parameter.Type == AnimatorParameterType::Bool) {
          entry["value"] = condition.Value != 0;
        } else {
          entry["value"] = condition.Value;
        }
      }
      conditions.push_back(std::move(entry));
    }
    // `kAnyState` is -1 and must be singled out before `States` is indexed.
    Json entry = {{"from", transition.From == kAnyState ? kAnyName : States[transition.From].Name},
                  {"to", States[transition.To].Name},
                  {"conditions", std::move(conditions)},
                  {"duration", transition.Duration},
                  {"canTransitionToSelf", transition.CanTransitionToSelf}};
    if (transition.ExitTime) entry["exitTime"] = *transition.ExitTime;
    transitions.push_back(std::move(entry));
  }
  return {{"parameters", std::move(parameters)},
          {"entry", States[EntryState].Name},
          {"states", std::move(states)},
          {"transitions", std::move(transitions)}};
}

}  // namespace Engine
