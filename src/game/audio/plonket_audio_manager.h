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
  // The touch sounds are virtual, so that a stand-in can take their place.
  virtual void Press(const Engine::Finger& finger);
  virtual void Release(float volume);
  virtual void Tap(const Engine::Finger& finger);
  /// Drag loop toward `position` (x, y) at `speed`; starts the loop above 0.01.
  virtual void Move(Engine::Vector3 position, float speed);
  /// Fades the drag loop out.
  virtual void NoMove();

  Engine::Vector3 SoundPosition() const { return soundPosition_; }

 protected:
  bool RegistersAsInstance() const override { return false; }

 private:
  Engine::Vector3 soundPosition_{0};
  float moveVolumeTarget_ = 0;
};

}  // namespace Tessary
