#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/settings/audio_records.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"
#include "game/audio/sound_source.h"

namespace Engine {
class AudioSource;
class Object;
}  // namespace Engine

namespace Tessary {

/// Plays the game's short sound effects by name, each once on a free source of a fixed pool. The scene's own
/// manager is `Instance()` and keeps the player's effects mute; a second one is refused at creation and stays silent.
/// The rock's touch sounds come from a subclass on each rock, which does not register and follows the scene's mute. A
/// missing name or clip, or a full pool, is a logged warning and no sound, never a failure.
class AudioManager : public Kelvorin::SDK::SingletonComponent<AudioManager>, public ISoundSource {
 public:
  static constexpr int MaxAudioSources = 10;
  static constexpr std::string_view _muteKey = "audioManagerMute";

  static void Describe(Engine::Fields<AudioManager>& fields);

  /// The sound table, by name; a name must be unique.
  std::vector<ManagedAudioClip> clips;

  /// Builds the pool on `holder` and the name table. Throws InvalidOperationError for a name met twice, and the
  /// manager stays not ready.
  void Init(Engine::Object& holder);
  bool IsReady() const { return _isReady; }

  bool IsMuted() const override { return muted_; }
  /// Stores the choice; muting stops what plays now.
  void Mute(bool muted) override;

  Engine::AudioSource* Play(std::string_view name) { return Play(name, 1, 1); }
  /// Once, at the entry's volume × `volume` (clamped to [0, 1]) and pitch × `pitch` (clamped to [0.2, 4]). Null
  /// while the scene's manager is muted, for an empty name, and, with a warning, for a name without a clip or when
  /// every source is busy. Throws InvalidOperationError before `Init`.
  virtual Engine::AudioSource* Play(std::string_view name, float volume, float pitch);
  /// `Play`, then the source loops until stopped.
  Engine::AudioSource* PlayLoop(std::string_view name);
  void PlayOnce(std::string_view name) { Play(name); }
  void PlayBtnClick() { Play("BtnClick"); }
  void PlayElementSelect() { Play("ElemSelect"); }
  /// Plays unless more than `limit` sources already play that clip.
  Engine::AudioSource* PlayLimit(std::string_view name, int limit);

  bool IsSoundPlaying(std::string_view name) const;
  bool SoundExists(std::string_view name) const;
  /// Any source of this manager is playing.
  bool IsPlaying() const;
  /// Stops every effect this manager is playing.
  void StopAll();

 protected:
  void Awake() override;
  const std::vector<Engine::Handle<Engine::AudioSource>>& Sources() const { return _sources; }
  const ManagedAudioClip* Entry(std::string_view name) const;

 private:
  std::unordered_map<std::string, ManagedAudioClip> _nameToClip;
  std::vector<Engine::Handle<Engine::AudioSource>> _sources;
  bool _isReady = false;
  bool muted_ = false;
};

}  // namespace Tessary
