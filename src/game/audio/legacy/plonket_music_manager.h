#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class AudioSource;
}

namespace Tessary {

/// An older music player that fades between any number of named tracks, each looping on its own source. The game
/// plays its music through `MusicManager`; this one stays for scenes that still hold it.
class PlonketMusicManager : public Engine::ComponentOf<PlonketMusicManager> {
 public:
  static constexpr float DEFAULT_FADE_DURATION = 1;

  struct Track {
    std::string id;
    std::shared_ptr<Engine::AudioClip> clip;
    Engine::Handle<Engine::AudioSource> audioSource;
    /// The source's volume when the running fade began.
    float startVolume = 0;

    static void Describe(Engine::RecordFields<Track>& fields);
  };

  static void Describe(Engine::Fields<PlonketMusicManager>& fields);
  /// The last one created, or null.
  static PlonketMusicManager* Instance() { return instance_.Get(); }

  /// The level the current track fades to.
  float volume = 1;
  std::vector<Track> tracks;

  /// Makes `trackId` current (none for an unknown id) and starts it, then after `delay` seconds fades it up and
  /// every other track down over `duration`; those stop at the end. Nothing when it is current and no fade runs.
  void FadeTo(std::string_view trackId, float delay = 0, float duration = DEFAULT_FADE_DURATION);
  /// The current track's id, or empty.
  std::string TrackId() const { return current ? current->id : std::string(); }
  bool InFade() const { return inFade; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::map<std::string, Track*, std::less<>> idToTrack;
  Track* current = nullptr;
  bool inFade = false;
  float fadeDuration = DEFAULT_FADE_DURATION;
  float timer = 0;
  static inline Engine::Handle<PlonketMusicManager> instance_;
};

}  // namespace Tessary
