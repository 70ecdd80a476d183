/*
 * Cross-fades any number of looping tracks, each on its own source. Awake creates the sources
 * silent, FadeTo picks the current track and notes where each volume stands, and Update moves the
 * volumes each frame until the fade ends.
 */
#include "game/audio/legacy/plonket_music_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace Tessary {

void PlonketMusicManager::Track::Describe(Engine::RecordFields<Track>& fields) {
  fields.Field("id", &Track::id).Field("clip", &Track::clip);
}

void PlonketMusicManager::Describe(Engine::Fields<PlonketMusicManager>& fields) {
  fields.Field("volume", &PlonketMusicManager::volume).Field("tracks", &PlonketMusicManager::tracks);
}

void PlonketMusicManager::Awake() {
  instance_ = this;
  idToTrack.clear();
  for (Track& track : tracks) {
    auto& source = GetObject().AddComponent<Engine::AudioSource>();
    source.SetBus(Engine::AudioBus::Music);
    source.SetClip(track.clip);
    source.SetLoop(true);
    source.SetVolume(0);
    track.audioSource = &source;
    // The map points into the tracks vector, as current does, so the vector must not grow or
    // shrink afterwards. For a repeated id the first track stays.
    idToTrack.emplace(track.id, &track);
  }
}

void PlonketMusicManager::FadeTo(std::string_view trackId, float delay, float duration) {
  const auto found = idToTrack.find(trackId);
  Track* next = found == idToTrack.end() ? nullptr : found->second;
  // While a fade runs, a request for the same track goes on and restarts the fade with the new
  // times.
  if (next && next == current && !inFade) return;
  current = next;
  if (current)
    if (Engine::AudioSource* source = current->audioSource.Get(); source && !source->IsPlaying()) source->Play();
  // Starting from the actual volumes lets a fade interrupted halfway continue without a jump.
  for (Track& track : tracks) {
    const Engine::AudioSource* source = track.audioSource.Get();
    track.startVolume = source ? source->Volume() : 0;
  }
  fadeDuration = std::max(duration, 0.0F);
  // A delay is negative time: 0.5 s starts the timer at -0.5, and progress stays 0 until it passes
  // zero.
  timer = -std::max(delay, 0.0F);
  inFade = true;
}

void PlonketMusicManager::Update() {
  if (!inFade) return;
  timer += Engine::Time::DeltaTime();
  // A zero duration avoids the division and jumps from 0 to 1 when the delay is over.
  const float progress = fadeDuration > 0 ? std::clamp(timer / fadeDuration, 0.0F, 1.0F) : timer >= 0 ? 1.0F : 0.0F;
  for (Track& track : tracks) {
    Engine::AudioSource* source = track.audioSource.Get();
    if (!source) continue;
    const float target = &track == current ? volume : 0.0F;
    // From 0.2 towards 1, a quarter of the way through, the volume is 0.2 + 0.8 × 0.25 = 0.4.
    source->SetVolume(track.startVolume + (target - track.startVolume) * progress);
  }
  if (timer < fadeDuration || timer < 0) return;
  // With no current track this stops them all.
  for (Track& track : tracks)
    if (Engine::AudioSource* source = track.audioSource.Get(); source && &track != current) source->Stop();
  inFade = false;
}

}  // namespace Tessary
