#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "game/audio/audio_manager.h"
#include "game/audio/plonket_sound_settings.h"

namespace Engine {
struct Finger;
}

namespace Tessary {

/// The rock's touch sounds, heard where the finger is: press, release, tap, the drag loop and the paint. They play
/// from "SoundPos", a child that glides after the finger on a plane just before the main camera; each source is
/// panned by where that point sits across the view. Names missing from the table are skipped without a word.
class PlonketAudioManager : public Engine::ComponentOf<PlonketAudioManager, AudioManager> {
 public:
  static void Describe(Engine::Fields<PlonketAudioManager>& fields);

  std::shared_ptr<PlonketSoundSettings> settings;

  using AudioManager::Play;
  Engine::AudioSource* Play(std::string_view name, float volume, float pitch) override;

  /// The paint sound at a world point.
  void Paint(Engine::Vector3 worldPoint);
  // The touch sounds are virtual, so that a stand-in can take their place.
  virtual void Press(const Engine::Finger& finger);
  /// `volume` scales the random level of the release.
  virtual void Release(float volume);
  virtual void Tap(const Engine::Finger& finger);
  /// Drag loop toward `position` (x, y) at `speed`; starts the loop above 0.01, its level follows min(speed, 1).
  virtual void Move(Engine::Vector3 position, float speed);
  /// Fades the drag loop out.
  virtual void NoMove();
  /// Where the touch sounds will come from: (x, y) of `position` on the sound plane. Jumps there while nothing
  /// plays, else glides.
  void StickToFinger(Engine::Vector3 position);
  /// The finger's point at the rock's distance from the main camera.
  void StickToFinger(const Engine::Finger& finger);

  /// Where the sound object is now.
  Engine::Vector3 SoundPosition() const;
  Engine::Vector3 SoundTarget() const { return posTo; }
  /// The drag loop while it plays, else null.
  Engine::AudioSource* DragSound() const { return moveAS.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ApplyPan();

  Engine::Handle<Engine::Object> soundPos;
  Engine::Vector3 basePos{0};
  Engine::Vector3 posTo{0};
  Engine::Handle<Engine::AudioSource> moveAS;
  float moveVolTo = 0;
};

}  // namespace Tessary
