#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/enum_names.h"

namespace Engine {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

template <>
struct EnumNames<AnimatorParameterType> {
  static constexpr std::pair<AnimatorParameterType, const char*> Table[] = {{AnimatorParameterType::Trigger, "trigger"},
                                                                            {AnimatorParameterType::Bool, "bool"},
                                                                            {AnimatorParameterType::Float, "float"},
                                                                            {AnimatorParameterType::Int, "int"}};
};

/// A named input of a state machine. Only the member of its type counts; a trigger's is whether it is set.
struct AnimatorParameter {
  std::string Name;
  AnimatorParameterType Type = AnimatorParameterType::Float;
  bool Bool = false;
  float Float = 0;
  int Int = 0;
};

/// `Set`: a trigger is set. `Equals`, `NotEquals`: a bool or an int. `Greater`, `Less`: strictly, a float or an int.
enum class ConditionMode { Set, Equals, NotEquals, Greater, Less };

template <>
struct EnumNames<ConditionMode> {
  static constexpr std::pair<ConditionMode, const char*> Table[] = {{ConditionMode::Set, "set"},
                                                                    {ConditionMode::Equals, "equals"},
                                                                    {ConditionMode::NotEquals, "notEquals"},
                                                                    {ConditionMode::Greater, "greater"},
                                                                    {ConditionMode::Less, "less"}};
};

struct AnimatorCondition {
  int Parameter = 0;
  ConditionMode Mode = ConditionMode::Set;
  /// The value compared with; a bool compares with `Value != 0`.
  float Value = 0;
};

/// Index of the pseudo-state whose transitions are tried from every state.
inline constexpr int kAnyState = -1;

struct AnimatorTransition {
  int From = kAnyState;
  int To = 0;
  /// All must hold. Triggers among them are consumed when the transition is taken.
  std::vector<AnimatorCondition> Conditions;
  /// In normalised time of the source state. Below 1 it is met each time a loop passes that fraction; from 1 on it is
  /// met once the state has played that far, and stays met.
  std::optional<float> ExitTime;
  /// Seconds of cross-fade, in the animator's own time; 0 switches at once.
  float Duration = 0;
  /// For transitions from Any State: whether the current state may restart itself.
  bool CanTransitionToSelf = true;
};

struct AnimatorState {
  std::string Name;
  /// nullptr for a state that animates nothing; it then lasts one second.
  std::shared_ptr<const AnimationClip> Clip;
  /// The asset path the clip came from, or empty for a clip written inside the controller.
  std::string ClipPath;
  float Speed = 1;
  /// A float parameter that multiplies `Speed`, or -1 for none.
  int SpeedParameter = -1;
  /// Overrides the clip's own loop flag.
  std::optional<bool> Loop;
  /// A label that code may ask the playing state for; empty for none.
  std::string Tag;

  float Length() const { return Clip ? Clip->Length() : 1.0F; }
  bool Loops() const { return Loop.value_or(Clip && Clip->Loop()); }
};

/// A state machine of clips driven by parameters. A data asset shared by every animator that plays it.
struct AnimatorController {
  std::vector<AnimatorParameter> Parameters;
  std::vector<AnimatorState> States;
  int EntryState = 0;
  /// Tried in this order: Any State's first, then the current state's.
  std::vector<AnimatorTransition> Transitions;

  /// -1 when there is none of that name.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

  /// `{"parameters": [{"name": "Speed", "type": "float", "default": 1}, {"name": "Jump", "type": "trigger"}],
  ///   "entry": "Idle",
  ///   "states": [{"name": "Idle", "clip": "clips/idle.json", "speed": 1, "speedParameter": "Speed", "loop": true,
  ///               "tag": "rest"}],
  ///   "transitions": [{"from": "*", "to": "Jump", "conditions": [{"parameter": "Jump"}],
  ///                    "exitTime": 0.9, "duration": 0.25, "canTransitionToSelf": false}]}`.
  /// "from": "*" is Any State. A clip is an asset path (read through `AnimationAssets`) or a clip object written in
  /// place. A condition's "mode" is one of `ConditionMode`'s names ("set" is implied for triggers) and its "value" a
  /// number or true/false. "entry" defaults to the first state. Throws FormatError for unknown names, conditions that
  /// do not fit their parameter's type, and transitions with neither a condition nor an exit time.
  static AnimatorController FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace Engine
