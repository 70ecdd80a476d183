#include "game/audio/audio_manager.h"

#include "platform/log.h"

namespace Tessary {

void AudioManager::Describe(Engine::Fields<AudioManager>&) {}

void AudioManager::Awake() {
  if (RegistersAsInstance()) instance_ = this;
}

void AudioManager::Play(std::string_view name) {
  if (muted_ || name.empty()) return;
  Platform::Log::Warning("Missing audio clip name: " + std::string(name));
}

void AudioManager::StopAll() {}

}  // namespace Tessary
