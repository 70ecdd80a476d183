#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace Engine {

/// `Normal` plays in game time (still while paused, scaled); `UnscaledTime` in real time.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorUpdateMode> {
  static constexpr std::pair<AnimatorUpdateMode, const char*> Table[] = {
      {AnimatorUpdateMode::Normal, "normal"}, {AnimatorUpdateMode::UnscaledTime, "unscaledTime"}};
};

struct AnimatorStateInfo {
  std::string Name;
  /// `Animator::StateNameHash(Name)`.
  uint32_t NameHash = 0;
  /// Time in the state over its length. It goes past 1: for a looping state the whole part counts the loops.
  float NormalizedTime = 0;
  /// Seconds of one pass through the state's clip.
  float Length = 0;
  bool Loop = false;
  /// The state's speed times its multiplier parameter, without the animator's own speed.
  float Speed = 1;
  /// The state's tag; empty for none.
  std::string Tag;

  bool IsTag(std::string_view tag) const { return !Tag.empty() && Tag == tag; }
};

/// Plays a controller's state machine on its object and the objects below it.
///
/// All animators advance in their own pass after Update and before LateUpdate (`UpdateAll`). In each step the
/// current state (and, in a cross-fade, the next one) moves on, its clip events fire, one transition may be taken
/// (none while a cross-fade runs; triggers wait for its end), and then every animated field is written. Disabling keeps
/// the fields as they are; enabling again starts from the entry state with the parameters at their defaults, unless
/// `KeepStateOnDisable`.
class Animator : public ComponentOf<Animator> {
 public:
  static void Describe(Fields<Animator>& fields);
  ~Animator() override;

  /// The controller's asset path (see `AnimationAssets`). Setting it drops the state; the asset loads on first need.
  const std::string& Controller() const { return controllerPath_; }
  void SetController(std::string path);
  /// The loaded controller, loading it if needed; nullptr when none is set. Throws FormatError for a bad asset.
  const AnimatorController* LoadedController();

  /// Multiplies every state's speed and the cross-fades.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool KeepStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  // Parameters. Each throws ArgumentError for a name the controller lacks or a parameter of another type.
  // A trigger stays set until a transition that tests it is taken, or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, int value);
  /// Also answers whether a trigger is set.
  bool GetBool(const std::string& name);
  float GetFloat(const std::string& name);
  int GetInteger(const std::string& name);

  /// Jumps to the state at once, ending any cross-fade; `normalizedTime` is where in it to start. Throws
  /// ArgumentError for an unknown state.
  void Play(const std::string& stateName, float normalizedTime);
  void Play(const std::string& stateName) { Play(stateName, 0); }

  /// Empty when no controller is set.
  AnimatorStateInfo CurrentStateInfo();
  /// The state being faded to; empty outside a cross-fade.
  AnimatorStateInfo NextStateInfo();
  bool IsInTransition() const { return fading_; }

  /// FNV-1a over the name's UTF-8 bytes (32-bit: offset basis 2166136261, prime 16777619).
  static uint32_t StateNameHash(std::string_view name);

  /// One step of this animator by `seconds` of its update mode's time, before its own speed.
  void Step(float seconds);
  /// Steps every enabled animator of an active object, each with the time of its update mode. The loop calls this
  /// after Update and before LateUpdate. An exception ends only that animator's step, and is reported.
  static void UpdateAll(float gameDelta, float realDelta);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Playback {
    int State = -1;
    /// Seconds of state time; double so that hours of looping keep their precision.
    double Time = 0;
    /// True until the first step: events at the starting point itself fire once.
    bool Fresh = true;
  };
  /// A number animated while two states are blended: each side's curve index (-1 when it has none) and the value at
  /// the start of the fade, which stands in for the side that lacks a curve.
  struct FadeChannel {
    AnimatedProperty Property;
    int CurveFrom = -1, CurveTo = -1;
    float Base = 0;
  };

  AnimatorParameter& Parameter(const std::string& name, AnimatorParameterType type);
  void Restart(bool resetParameters);
  Playback Enter(int state, double seconds) const;
  float StateSpeed(int state) const;
  AnimatorStateInfo InfoOf(const Playback& playback) const;
  void Advance(Playback& playback, double seconds);
  void FireEvents(const Playback& at, double to);
  bool TryTransition(double fromNormalized, double toNormalized);
  bool Holds(const AnimatorTransition& transition, double fromNormalized, double toNormalized) const;
  void BeginFade(int state, float duration);
  const std::vector<AnimatedProperty>& Bound(int state);
  void Apply();

  std::string controllerPath_;
  float speed_ = 1;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable_ = false;

  std::shared_ptr<const AnimatorController> controller_;
  bool loadFailed_ = false;
  std::vector<AnimatorParameter> parameters_;
  Playback current_, next_;
  bool fading_ = false;
  float fadeElapsed_ = 0, fadeDuration_ = 0;
  std::vector<FadeChannel> fade_;
  /// Per state: its clip's curves resolved on this object, made on first entry.
  std::vector<std::vector<AnimatedProperty>> bound_;
  std::vector<bool> isBound_;
  bool everDisabled_ = false;
};

}  // namespace Engine
