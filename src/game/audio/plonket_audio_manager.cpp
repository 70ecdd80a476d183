#include "game/audio/plonket_audio_manager.h"

#include <algorithm>

namespace Tessary {

void PlonketAudioManager::Describe(Engine::Fields<PlonketAudioManager>&) {}

void PlonketAudioManager::Paint(Engine::Vector3 worldPoint) {
  soundPosition_ = worldPoint;
  Play("color");
}

void PlonketAudioManager::Press(const Engine::Finger&) { Play("press"); }

void PlonketAudioManager::Release(float) { Play("release"); }

void PlonketAudioManager::Tap(const Engine::Finger&) { Play("tap"); }

void PlonketAudioManager::Move(Engine::Vector3 position, float speed) {
  soundPosition_ = {position.x, position.y, soundPosition_.z};
  moveVolumeTarget_ = std::min(speed, 1.0F);
}

void PlonketAudioManager::NoMove() { moveVolumeTarget_ = 0; }

}  // namespace Tessary
