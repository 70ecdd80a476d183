/*
 * Plays named sound effects through a fixed pool of audio sources. Awake builds the pool and the
 * name table and then applies the stored mute; Play looks a name up and gives its clip to the
 * first idle source. The other play methods go through Play, so they share its mute check and
 * warnings.
 */
#include "game/audio/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"

namespace Tessary {

void AudioManager::Describe(Engine::Fields<AudioManager>& fields) { fields.Field("clips", &AudioManager::clips); }

void AudioManager::Awake() {
  SingletonComponent::Awake();
  Init(GetObject());
  // Runs after Init, since muting goes through the sources Init created. GetOrCreate supplies
  // false when no choice is stored.
  Mute(Kelvorin::SDK::KelvorinPrefs::GetOrCreate(_muteKey, false));
}

void AudioManager::Init(Engine::Object& holder) {
  // Stays false until the table is complete, so a duplicate name, which throws below, leaves Play
  // refusing to work.
  _isReady = false;
  _sources.clear();
  for (int i = 0; i < MaxAudioSources; ++i) {
    auto& source = holder.AddComponent<Engine::AudioSource>();
    source.SetBus(Engine::AudioBus::Effects);
    _sources.emplace_back(&source);
  }
  _nameToClip.clear();
  for (const ManagedAudioClip& entry : clips)
    if (!_nameToClip.emplace(entry.name, entry).second)
      throw Engine::InvalidOperationError("Duplicate clip name: " + entry.name);
  _isReady = true;
}

void AudioManager::Mute(bool muted) {
  muted_ = muted;
  if (muted) StopAll();
  Kelvorin::SDK::KelvorinPrefs::Set(_muteKey, muted);
}

// The pointer leads into the name table and is good only until Init clears it.
const ManagedAudioClip* AudioManager::Entry(std::string_view name) const {
  const auto found = _nameToClip.find(std::string(name));
  return found == _nameToClip.end() ? nullptr : &found->second;
}

Engine::AudioSource* AudioManager::Play(std::string_view name, float volume, float pitch) {
  // The scene's player holds the one mute switch, also for the rock's touch sounds.
  if (const AudioManager* scene = Instance(); (scene && scene->IsMuted()) || name.empty()) return nullptr;
  // Checked after mute and empty name, so a muted call returns null even before Init instead of
  // throwing.
  if (!_isReady) throw Engine::InvalidOperationError("AudioManager not ready");
  const ManagedAudioClip* entry = Entry(name);
  if (!entry) {
    Platform::Log::Warning("Missing audio clip name: " + std::string(name));
    return nullptr;
  }
  if (!entry->clip) {
    Platform::Log::Warning("requested audio is missing its clip: " + std::string(name));
    return nullptr;
  }
  // A clip with no sound decoded into it yet has nothing to give a source.
  if (entry->clip->FrameCount() == 0) {
    Platform::Log::Warning("Sfx not ready: " + std::string(name));
    return nullptr;
  }
  for (const auto& handle : _sources) {
    Engine::AudioSource* source = handle.Get();
    // A handle gives null once its source is gone; such a slot is passed over like a busy one.
    if (!source || source->IsPlaying()) continue;
    source->SetClip(entry->clip);
    // An entry volume of 0.5 asked for at 3 gives 1.5 and is held to 1; an entry pitch of 0.5 at
    // 0.2 gives 0.1 and is raised to 0.2.
    source->SetVolume(std::clamp(entry->volume * volume, 0.0F, 1.0F));
    source->SetPitch(std::clamp(entry->pitch * pitch, 0.2F, 4.0F));
    // A source last used by PlayLoop still loops, so the flag is cleared on each reuse.
    source->SetLoop(false);
    source->Play();
    return source;
  }
  Platform::Log::Warning("No available sources to play audio clip: " + std::string(name));
  return nullptr;
}

Engine::AudioSource* AudioManager::PlayLoop(std::string_view name) {
  Engine::AudioSource* source = Play(name);
  if (source) source->SetLoop(true);
  return source;
}

Engine::AudioSource* AudioManager::PlayLimit(std::string_view name, int limit) {
  if (name.empty()) return nullptr;
  const ManagedAudioClip* entry = Entry(name);
  // An unknown name still goes to Play, which logs the warning.
  if (!entry) return Play(name);
  int playing = 0;
  for (const auto& handle : _sources) {
    const Engine::AudioSource* source = handle.Get();
    // The count must pass the limit to refuse: with a limit of 2, two playing copies allow a
    // third, and three refuse a fourth. Clips are compared, not names, so two names for one clip
    // count together.
    if (source && source->IsPlaying() && source->Clip() == entry->clip && ++playing > limit) return nullptr;
  }
  return Play(name);
}

bool AudioManager::IsSoundPlaying(std::string_view name) const {
  const ManagedAudioClip* entry = Entry(name);
  if (!entry) return false;
  return std::ranges::any_of(_sources, [&](const auto& handle) {
    const Engine::AudioSource* source = handle.Get();
    return source && source->IsPlaying() && source->Clip() == entry->clip;
  });
}

bool AudioManager::SoundExists(std::string_view name) const { return Entry(name) != nullptr; }

bool AudioManager::IsPlaying() const {
  return std::ranges::any_of(_sources, [](const auto& handle) {
    const Engine::AudioSource* source = handle.Get();
    return source && source->IsPlaying();
  });
}

void AudioManager::StopAll() {
  for (const auto& handle : _sources)
    if (Engine::AudioSource* source = handle.Get(); source && source->IsPlaying()) source->Stop();
}

}  // namespace Tessary
