#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace Kelvorin {

/// A flip-book: shows `Frames` in turn on `FrameDisplay`, one full cycle every `Duration` real seconds. At most one
/// frame advances per update; the overshoot carries into the next step. Enabling restarts at frame 0.
class SpriteAnimation : public Engine::ComponentOf<SpriteAnimation> {
 public:
  static void Describe(Engine::Fields<SpriteAnimation>& fields);

  Engine::Handle<Engine::Image> FrameDisplay;
  /// Seconds.
  float Duration = 1;
  /// Set by code: scene data does not name sprites.
  std::vector<Engine::Sprite> Frames;

  int CurrentFrame() const { return _currentFrame; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show();

  float _timeLeft = 0, _stepTime = 0;
  int _currentFrame = 0;
};

/// Shows the frame rate and frame time on the text of its object: "60fps\n[16.7ms]", from an average that moves a
/// tenth of the way to each real frame time.
class FramerateDisplay : public Engine::ComponentOf<FramerateDisplay> {
 public:
  static void Describe(Engine::Fields<FramerateDisplay>&) {}

  /// "<1 / seconds, no decimals>fps\n[<seconds * 1000, one decimal>ms]"; halves round to even.
  static std::string Readout(float seconds);

 protected:
  void Awake() override { _output = GetComponent<Engine::Text>(); }
  void Update() override;
  void LateUpdate() override;

 private:
  float _accumulated = 0;
  Engine::Handle<Engine::Text> _output;
};

}  // namespace Kelvorin
