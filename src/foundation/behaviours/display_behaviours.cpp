/*
 * Drives two displays from unscaled time. The flip-book counts down a step and then swaps the
 * sprite; the frame-rate readout smooths in Update and writes its text in LateUpdate.
 */
#include "foundation/behaviours/display_behaviours.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace Kelvorin {

void SpriteAnimation::Describe(Engine::Fields<SpriteAnimation>& fields) {
  fields.Field("FrameDisplay", &SpriteAnimation::FrameDisplay).Field("Duration", &SpriteAnimation::Duration);
}

void SpriteAnimation::OnEnable() {
  _currentFrame = 0;
  // Worked out only here, so frames assigned while enabled keep the old step until the next
  // enabling. Duration 1 with 4 frames gives 0.25; an empty list must not reach the division.
  _stepTime = _timeLeft = Frames.empty() ? Duration : Duration / static_cast<float>(Frames.size());
  Show();
}

void SpriteAnimation::Update() {
  if (_timeLeft > 0) {
    _timeLeft -= Engine::Time::UnscaledDeltaTime();
    if (_timeLeft > 0) return;
  }
  // Added, not assigned, to keep the overshoot: from -0.02, a step of 0.25 leaves 0.23.
  _timeLeft += _stepTime;
  if (!Frames.empty()) _currentFrame = (_currentFrame + 1) % static_cast<int>(Frames.size());
  Show();
}

void SpriteAnimation::Show() {
  if (Engine::Image* image = FrameDisplay.Get(); image && !Frames.empty()) image->SetSprite(Frames[_currentFrame]);
}

std::string FramerateDisplay::Readout(float seconds) {
  return fmt::format("{:.0f}fps\n[{:.1f}ms]", 1 / seconds, seconds * 1000);
}

void FramerateDisplay::Update() { _accumulated += (Engine::Time::UnscaledDeltaTime() - _accumulated) * 0.1F; }

void FramerateDisplay::LateUpdate() {
  if (Engine::Text* text = _output.Get()) text->SetText(Readout(_accumulated));
}

}  // namespace Kelvorin
