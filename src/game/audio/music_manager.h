#pragma once

#include <memory>
#include <string_view>

#include "data/settings/event_arguments.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "foundation/scene/singleton_component.h"
#include "game/audio/music_source.h"
#include "game/audio/sound_source.h"

namespace Engine {
class Object;
}

namespace Tessary {

/// The game's music: a menu track and a collection track, each looping on its own source, cross-faded as the
/// screens change. Only one of them fades up at a time; a new request cancels the fades under way and fades again
/// from where the volumes are. Muting silences the music without stopping it, so un-muting resumes in place.
class MusicManager : public Kelvorin::SDK::SingletonComponent<MusicManager>, public ISoundSource {
 public:
  static constexpr std::string_view _muteKey = "musicManagerMute";
  static constexpr std::string_view MenuSourceId = "MainMenu";
  static constexpr std::string_view LevelSourceId = "Level";

  static void Describe(Engine::Fields<MusicManager>& fields);

  /// Seconds: every fade but the first menu fade of the run.
  float FadeDuration = 0.2F;
  /// Seconds: the fade-in of the first track of the run.
  float MainMenuStartFade = 1;
  /// A factor on all music, for silencing it around an ad without touching the fades.
  float VolumeMul = 1;

  /// The track that started last; null before any.
  const IMusicSource* CurrentSource() const { return currentSource_; }
  /// `CurrentSource`'s id, or empty.
  std::string CurrentSourceId() const;

  bool IsMuted() const override { return muted_; }
  /// Stores the choice; stops nothing.
  void Mute(bool muted) override;

  /// Restarts the menu track with `clip` and fades it up, the collection track down.
  void PlayMenuTrack(Engine::AudioClipRef clip);
  /// Restarts the collection track with `clip` and fades it to `volume`, the menu track down.
  void PlayCollectionTrack(Engine::AudioClipRef clip, float volume);
  /// Moves the source's volume to `target` over `duration` seconds; below 0.001 it stops at the end.
  void Fade(MusicSource& source, float duration, float target);
  /// The menu track is heard unless the sound mode is `None`; the collection track only with `MusicAndAmbient`.
  void DetermineAllowedTracks(Tessary::SoundMode mode);

  MusicSource& MenuMusic() const { return *_menuMusic; }
  MusicSource& LevelMusic() const { return *_levelMusic; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CancelFades();
  void OnSoundModeDetermined(SoundModeDetermination determination);

  Engine::Handle<Engine::Object> _musicSourceOwner;
  std::unique_ptr<MusicSource> _menuMusic, _levelMusic;
  const IMusicSource* currentSource_ = nullptr;
  bool muted_ = false;
  bool playedTrack_ = false;
};

}  // namespace Tessary
