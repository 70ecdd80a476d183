#pragma once

#include "engine/core/math.h"
#include "game/audio/audio_manager.h"

namespace Engine {
struct Finger;
}

namespace Tessary {

/// The rock's touch sounds, placed in 3D where the finger is: press, release, tap, the drag loop and the paint.
class PlonketAudioManager : public Engine::ComponentOf<PlonketAudioManager, AudioManager> {
 public:
  static void Describe(Engine::Fields<PlonketAudioManager>& fields);

  /// The paint sound at a world point.
  void Paint(Engine::Vector3 worldPoint);
  void Press(const Engine::Finger& finger);
  void Release(float volume);
  void Tap(const Engine::Finger& finger);
  /// Drag loop toward `position` (x, y) at `speed`; starts the loop above 0.01.
  void Move(Engine::Vector3 position, float speed);
  /// Fades the drag loop out.
  void NoMove();

  Engine::Vector3 SoundPosition() const { return soundPosition_; }

 protected:
  bool RegistersAsInstance() const override { return false; }

 private:
  Engine::Vector3 soundPosition_{0};
  float moveVolumeTarget_ = 0;
};

}  // namespace Tessary
