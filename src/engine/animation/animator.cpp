/*
 * Plays a controller's states on an object: it advances time, fires clip events, follows
 * transitions and writes curve values into the scene. `UpdateAll` calls `Step` on each enabled
 * animator, and `Step` moves the current state, then either continues a running fade or looks for
 * a transition, and applies the curves last. The controller is loaded at first use and shared
 * read-only, while parameter values and resolved targets belong to each animator. Events may call
 * back into the animator, so the code expects state and controller to change under it.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_assets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_event.h"

namespace Engine {
namespace {

/// One step fires the events of at most this many loops (the last ones), so a runaway speed cannot stall a frame.
constexpr long long kMaximumLoopsPerStep = 64;

// Holds raw pointers, so an animator must be taken off before it dies; disabling, `OnDestroy` and
// the destructor each do so.
std::vector<Animator*>& EnabledAnimators() {
  static std::vector<Animator*> animators;
  return animators;
}

// Brings every parameter kind to a float, with switches and triggers as 1 or 0, so that one set of
// comparisons serves them all.
float ValueOf(const AnimatorParameter& parameter) {
  switch (parameter.Type) {
    case AnimatorParameterType::Float: return parameter.Float;
    case AnimatorParameterType::Int: return static_cast<float>(parameter.Int);
    default: return parameter.Bool ? 1.0F : 0.0F;
  }
}

bool Holds(const AnimatorCondition& condition, const AnimatorParameter& parameter) {
  const float value = ValueOf(parameter);
  switch (condition.Mode) {
    case ConditionMode::Set: return parameter.Bool;
    case ConditionMode::Equals: return value == condition.Value;
    case ConditionMode::NotEquals: return value != condition.Value;
    case ConditionMode::Greater: return value > condition.Value;
    case ConditionMode::Less: return value < condition.Value;
  }
  return false;
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
  fields.Property<std::string>("controller", &Animator::Controller, &Animator::SetController)
      .Property<float>("speed", &Animator::Speed, &Animator::SetSpeed)
      .Property<AnimatorUpdateMode>("updateMode", &Animator::UpdateMode, &Animator::SetUpdateMode)
      .Property<bool>("keepStateOnDisable", &Animator::KeepStateOnDisable, &Animator::SetKeepStateOnDisable)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("ResetTrigger", &Animator::ResetTrigger)
      .Operation("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
}

Animator::~Animator() { std::erase(EnabledAnimators(), this); }

void Animator::SetController(std::string path) {
  // The same path again is ignored once it has loaded or failed, so a failed path is not retried
  // until another one has been set. Before the first load the reset below is harmless.
  if (path == controllerPath_ && (controller_ || loadFailed_)) return;
  controllerPath_ = std::move(path);
  controller_.reset();
  loadFailed_ = false;
  parameters_.clear();
  // Playback, fade and targets all index into the old controller's states and must go with it. The
  // new controller loads at the next use.
  current_ = {};
  fading_ = false;
  fade_.clear();
  bound_.clear();
  isBound_.clear();
}

const AnimatorController* Animator::LoadedController() {
  if (controller_ || loadFailed_ || controllerPath_.empty()) return controller_.get();
  try {
    controller_ = AnimationAssets::Controller(controllerPath_);
  } catch (const Failure&) {
    // Remembered before rethrowing, so the error surfaces once; later calls return null instead of
    // reading the file at every step.
    loadFailed_ = true;
    throw;
  }
  // `controller_` is already set, so the `LoadedController` call inside `Restart` returns at once
  // and does not recurse further.
  Restart(true);
  return controller_.get();
}

void Animator::Restart(bool resetParameters) {
  if (!LoadedController()) return;
  // A copy, because the controller is shared and each animator changes its own values.
  if (resetParameters) parameters_ = controller_->Parameters;
  current_ = Enter(controller_->EntryState, 0);
  fading_ = false;
  fade_.clear();
  // One slot per state, sized here because `Bound` indexes without growing. Emptying the slots
  // also makes targets resolve afresh.
  bound_.assign(controller_->States.size(), {});
  isBound_.assign(controller_->States.size(), false);
}

AnimatorParameter& Animator::Parameter(const std::string& name, AnimatorParameterType type) {
  if (!LoadedController()) throw InvalidOperationError("animator has no controller: object=" + Name());
  const int index = controller_->FindParameter(name);
  if (index < 0) throw ArgumentError("no animator parameter: name=" + name + ", object=" + Name());
  AnimatorParameter& parameter = parameters_[index];
  // A trigger may be accessed as a bool, which lets `GetBool` tell whether it is still pending.
  // `SetBool` refuses triggers itself.
  const bool boolLike = type == AnimatorParameterType::Bool && parameter.Type == AnimatorParameterType::Trigger;
  if (parameter.Type != type && !boolLike)
    throw ArgumentError("animator parameter is a " + EnumName(parameter.Type) + ": name=" + name);
  return parameter;
}

void Animator::SetTrigger(const std::string& name) { Parameter(name, AnimatorParameterType::Trigger).Bool = true; }
void Animator::ResetTrigger(const std::string& name) { Parameter(name, AnimatorParameterType::Trigger).Bool = false; }
void Animator::SetBool(const std::string& name, bool value) {
  AnimatorParameter& parameter = Parameter(name, AnimatorParameterType::Bool);
  if (parameter.Type != AnimatorParameterType::Bool)
    throw ArgumentError("animator parameter is a trigger: name=" + name);
  parameter.Bool = value;
}
void Animator::SetFloat(const std::string& name, float value) {
  Parameter(name, AnimatorParameterType::Float).Float = value;
}
void Animator::SetInteger(const std::string& name, int value) {
  Parameter(name, AnimatorParameterType::Int).Int = value;
}
bool Animator::GetBool(const std::string& name) { return Parameter(name, AnimatorParameterType::Bool).Bool; }
float Animator::GetFloat(const std::string& name) { return Parameter(name, AnimatorParameterType::Float).Float; }
int Animator::GetInteger(const std::string& name) { return Parameter(name, AnimatorParameterType::Int).Int; }

void Animator::Play(const std::string& stateName, float normalizedTime) {
  if (!LoadedController()) throw InvalidOperationError("animator has no controller: object=" + Name());
  const int state = controller_->FindState(stateName);
  if (state < 0) throw ArgumentError("no animator state: name=" + stateName + ", object=" + Name());
  // The time is a share of the state's length: 0.5 in a 2 s state starts at 1 s. Nothing reaches
  // the scene until the next `Step`.
  current_ = Enter(state, static_cast<double>(normalizedTime) * controller_->States[state].Length());
  fading_ = false;
  fade_.clear();
}

AnimatorStateInfo Animator::CurrentStateInfo() {
  // Loads first, so the entry state can be reported before any step has run.
  LoadedController();
  return InfoOf(current_);
}

AnimatorStateInfo Animator::NextStateInfo() { return fading_ ? InfoOf(next_) : AnimatorStateInfo{}; }

uint32_t Animator::StateNameHash(std::string_view name) {
  uint32_t hash = 2166136261U;
  for (const char c : name) {
    // The cast stops bytes above 127 from being sign-extended where `char` is signed, so a name
    // hashes alike on every platform. The multiplication wraps, which is defined for unsigned
    // integers.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619U;
  }
  return hash;
}

// The final `true` marks the playback as fresh, which lets an event lying exactly on the start
// time fire.
Animator::Playback Animator::Enter(int state, double seconds) const { return {state, seconds, true}; }

float Animator::StateSpeed(int state) const {
  const AnimatorState& info = controller_->States[state];
  // A negative index means no parameter. Otherwise the two multiply: speed 2 with a parameter of
  // 0.5 plays at 1.
  return info.SpeedParameter < 0 ? info.Speed : info.Speed * parameters_[info.SpeedParameter].Float;
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
  if (!controller_ || playback.State < 0) return {};
  const AnimatorState& state = controller_->States[playback.State];
  return {.Name = state.Name,
          .NameHash = StateNameHash(state.Name),
          .NormalizedTime = static_cast<float>(playback.Time / state.Length()),
          .Length = state.Length(),
          .Loop = state.Loops(),
          .Speed = StateSpeed(playback.State),
          .Tag = state.Tag};
}

void Animator::Step(float seconds) {
  if (!LoadedController() || current_.State < 0) return;
  const double delta = static_cast<double>(seconds) * speed_;
  const double length = controller_->States[current_.State].Length();
  // Taken before advancing, because an exit time is tested against both ends of the step.
  const double from = current_.Time / length;
  Advance(current_, delta * StateSpeed(current_.State));
  // An event may have changed the controller.
  if (!controller_ || current_.State < 0) return;
  // No transition is looked for while a fade runs; the fade has to end first.
  if (fading_) {
    Advance(next_, delta * StateSpeed(next_.State));
    // Fade time follows the animator's speed but not the speeds of the two states.
    fadeElapsed_ += static_cast<float>(delta);
    if (fadeElapsed_ >= fadeDuration_) {
      // The incoming state carries on from the time it reached during the fade.
      current_ = next_;
      fading_ = false;
      fade_.clear();
    }
  } else {
    TryTransition(from, current_.Time / controller_->States[current_.State].Length());
  }
  Apply();
}

void Animator::Advance(Playback& playback, double seconds) {
  // Time and `Fresh` are updated before the events run, so an event that calls `Play` replaces the
  // playback and nothing here overwrites it afterwards.
  const Playback before = playback;
  playback.Time += seconds;
  playback.Fresh = false;
  FireEvents(before, playback.Time);
}

void Animator::FireEvents(const Playback& at, double to) {
  // Local owners of the controller and, below, its clip: an event may call `SetController`, and
  // `due` points into the clip's event list.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  if (!controller) return;
  const AnimatorState& state = controller->States[at.State];
  const std::shared_ptr<const AnimationClip> clip = state.Clip;
  if (!clip || clip->Events().empty() || (to == at.Time && !at.Fresh)) return;
  const double from = at.Time;
  const bool forward = to >= from;
  // The start is excluded and the end included, so adjoining steps fire an event once. With an
  // event at 0.5, the step 0.4 to 0.5 fires it and 0.5 to 0.6 does not. A fresh playback includes
  // its start.
  const auto passes = [&](double position) {
    if (position == from) return at.Fresh;
    return forward ? position > from && position <= to : position < from && position >= to;
  };
  const auto& events = clip->Events();
  const auto count = static_cast<long long>(events.size());
  std::vector<const ClipEvent*> due;
  const auto visit = [&](double offset) {
    for (long long i = 0; i < count; ++i) {
      // Playing backwards visits the events from last to first, so they fire in the order they are
      // passed.
      const ClipEvent& event = events[forward ? i : count - 1 - i];
      if (passes(offset + event.Time)) due.push_back(&event);
    }
  };
  if (!state.Loops()) {
    visit(0);
  } else {
    const double length = clip->Length();
    // With length 2, going from 1.5 to 4.5 visits loops 0 to 2. An event at 0.5 then lies at 0.5,
    // 2.5 and 4.5, and the last two fire.
    long long first = static_cast<long long>(std::floor(std::min(from, to) / length));
    long long last = static_cast<long long>(std::floor(std::max(from, to) / length));
    if (last - first >= kMaximumLoopsPerStep) {
      if (forward) {
        // Keeps the loops nearest the end of the step: if `last` is 100, `first` becomes 37, which
        // leaves 64 loops.
        first = last - kMaximumLoopsPerStep + 1;
      } else {
        last = first + kMaximumLoopsPerStep - 1;
      }
    }
    for (long long k = forward ? first : last; forward ? k <= last : k >= first; k += forward ? 1 : -1)
      visit(static_cast<double>(k) * length);
  }
  // Events run only after all have been collected, so their side effects cannot disturb the
  // search.
  for (const ClipEvent* event : due) {
    const PersistentListener listener{
        .Target = &GetObject(), .Component = event->Component, .Method = event->Method, .Argument = event->Argument};
    Guarded([&] { InvokePersistent(listener, nullptr, nullptr); });
  }
}

bool Animator::Holds(const AnimatorTransition& transition, double fromNormalized, double toNormalized) const {
  if (transition.ExitTime) {
    const double exit = *transition.ExitTime;
    // Below 1 the exit point recurs in every loop: for 0.75, a step from 1.7 to 1.8 takes the
    // floor from 0 to 1 and passes it. From 1 upwards it is a single threshold that stays reached.
    const bool reached =
        exit < 1 ? std::floor(toNormalized - exit) > std::floor(fromNormalized - exit) : toNormalized >= exit;
    if (!reached) return false;
  }
  return std::all_of(transition.Conditions.begin(), transition.Conditions.end(),
                     [&](const AnimatorCondition& c) { return Engine::Holds(c, parameters_[c.Parameter]); });
}

bool Animator::TryTransition(double fromNormalized, double toNormalized) {
  const std::shared_ptr<const AnimatorController> controller = controller_;
  // Transitions from any state go first, then those of the current state. Within each pass the
  // list order decides, and the first that holds is taken.
  for (const bool fromAny : {true, false}) {
    for (const AnimatorTransition& transition : controller->Transitions) {
      if (fromAny != (transition.From == kAnyState)) continue;
      if (!fromAny && transition.From != current_.State) continue;
      // Without this, a condition that stays true would restart its own target state at every
      // step.
      if (fromAny && !transition.CanTransitionToSelf && transition.To == current_.State) continue;
      if (!Holds(transition, fromNormalized, toNormalized)) continue;
      // Only the triggers of the transition taken are used up; others stay set for a later step.
      for (const AnimatorCondition& condition : transition.Conditions)
        if (parameters_[condition.Parameter].Type == AnimatorParameterType::Trigger)
          parameters_[condition.Parameter].Bool = false;
      // A zero duration switches at once, which also keeps `Apply` from dividing by zero.
      if (transition.Duration > 0) {
        BeginFade(transition.To, transition.Duration);
      } else {
        current_ = Enter(transition.To, 0);
      }
      return true;
    }
  }
  return false;
}

// Builds one channel per distinct target of the two states, so a number driven by both is blended
// once instead of written twice.
void Animator::BeginFade(int state, float duration) {
  fade_.clear();
  for (const auto& [index, side] : {std::pair{current_.State, 0}, std::pair{state, 1}}) {
    const std::vector<AnimatedProperty> properties = Bound(index);
    for (size_t curve = 0; curve < properties.size(); ++curve) {
      const AnimatedProperty& property = properties[curve];
      auto found = std::find_if(fade_.begin(), fade_.end(),
                                [&](const FadeChannel& channel) { return channel.Property.SameTarget(property); });
      if (found == fade_.end()) {
        // The value found now stands in for the side that has no curve for this target.
        fade_.push_back({.Property = property, .Base = property.Get()});
        found = fade_.end() - 1;
      }
      (side == 0 ? found->CurveFrom : found->CurveTo) = static_cast<int>(curve);
    }
  }
  next_ = Enter(state, 0);
  fading_ = true;
  fadeElapsed_ = 0;
  fadeDuration_ = duration;
}

const std::vector<AnimatedProperty>& Animator::Bound(int state) {
  // Resolved once per state and kept, so a child added later under a missing name is not picked up
  // until the slots are reset.
  if (!isBound_[state]) {
    isBound_[state] = true;
    if (const auto& clip = controller_->States[state].Clip)
      for (const ClipCurve& curve : clip->Curves())
        bound_[state].push_back(AnimatedProperty::Resolve(GetObject(), curve.Target));
  }
  return bound_[state];
}

void Animator::Apply() {
  if (!controller_ || current_.State < 0) return;
  const auto sample = [&](const Playback& playback, int curve) {
    const AnimatorState& state = controller_->States[playback.State];
    return state.Clip->Curves()[curve].Curve.Evaluate(state.Clip->ClipTime(playback.Time, state.Loops()));
  };
  if (!fading_) {
    const std::vector<AnimatedProperty>& properties = Bound(current_.State);
    for (size_t curve = 0; curve < properties.size(); ++curve)
      properties[curve].Set(sample(current_, static_cast<int>(curve)));
    return;
  }
  // At 0.1 s of a 0.4 s fade the weight is 0.25, so a blend from 0 to 8 writes 2.
  const float weight = Clamp01(fadeElapsed_ / fadeDuration_);
  for (const FadeChannel& channel : fade_) {
    const float from = channel.CurveFrom >= 0 ? sample(current_, channel.CurveFrom) : channel.Base;
    const float to = channel.CurveTo >= 0 ? sample(next_, channel.CurveTo) : channel.Base;
    channel.Property.Set(LerpUnclamped(from, to, weight));
  }
}

void Animator::OnEnable() {
  EnabledAnimators().push_back(this);
  // The first enabling only loads. It does not restart, so parameters set or a state played
  // beforehand survive.
  if (!everDisabled_) {
    LoadedController();
  } else if (!keepStateOnDisable_) {
    Restart(true);
  }
}

void Animator::OnDisable() {
  std::erase(EnabledAnimators(), this);
  everDisabled_ = true;
}

void Animator::OnDestroy() { std::erase(EnabledAnimators(), this); }

void Animator::UpdateAll(float gameDelta, float realDelta) {
  // A copy made of handles, because a step can destroy, enable or disable animators and so alter
  // the list. Those destroyed meanwhile come back null, and those enabled meanwhile wait for the
  // next call.
  std::vector<Handle<Animator>> animators(EnabledAnimators().begin(), EnabledAnimators().end());
  for (const Handle<Animator>& handle : animators) {
    Animator* animator = handle.Get();
    // Checked again at each turn, since an earlier animator's events may have switched this one
    // off.
    if (!animator || !animator->IsActiveAndEnabled()) continue;
    Guarded([&] { animator->Step(animator->updateMode_ == AnimatorUpdateMode::Normal ? gameDelta : realDelta); });
  }
}

}  // namespace Engine
