#include "game/audio/plonket_audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/input/finger.h"
#include "engine/render/components/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace Tessary {

namespace {

/// How far the sound object and the drag level move toward their targets each frame.
constexpr float kFollow = 0.3F;
/// Below this the drag loop has faded out and stops.
constexpr float kSilent = 0.001F;
/// How far to the side a sound at the edge of the view is heard: a hint of place, not a hard pan.
constexpr float kPanWidth = 0.6F;

float Uniform(float low, float high) { return low + (high - low) * Engine::Time::Random().Value(); }

}  // namespace

void PlonketSoundSettings::Describe(Engine::RecordFields<PlonketSoundSettings>& fields) {
  fields.Field("clips", &PlonketSoundSettings::clips);
}

void PlonketAudioManager::Describe(Engine::Fields<PlonketAudioManager>& fields) {
  fields.Field("settings", &PlonketAudioManager::settings);
}

void PlonketAudioManager::Awake() {
  // Not the base's creation: a rock's player never registers as the scene's, and keeps no mute of its own.
  clips = settings ? settings->clips : std::vector<ManagedAudioClip>{};
  Engine::Object& holder = Engine::Object::Create("SoundPos", &GetTransform());
  soundPos = &holder;
  Init(holder);
  const Engine::Camera* camera = Engine::Camera::Main();
  basePos = {0, 0, camera ? camera->GetTransform().Position().z + 1 : 0};
  holder.GetTransform().SetPosition(basePos);
  posTo = basePos;
}

Engine::AudioSource* PlonketAudioManager::Play(std::string_view name, float volume, float pitch) {
  const ManagedAudioClip* entry = Entry(name);
  if (!entry || !entry->clip) return nullptr;
  Engine::AudioSource* source = AudioManager::Play(name, volume, pitch);
  ApplyPan();
  return source;
}

Engine::Vector3 PlonketAudioManager::SoundPosition() const {
  const Engine::Object* holder = soundPos.Get();
  return holder ? holder->GetTransform().Position() : basePos;
}

void PlonketAudioManager::StickToFinger(Engine::Vector3 position) {
  posTo = {position.x, position.y, basePos.z};
  if (Engine::Object* holder = soundPos.Get(); holder && !IsPlaying()) holder->GetTransform().SetPosition(posTo);
}

void PlonketAudioManager::StickToFinger(const Engine::Finger& finger) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  const float distance = std::abs(GetTransform().Position().z - camera->GetTransform().Position().z);
  StickToFinger(camera->ScreenToWorldPoint({finger.ScreenPosition.x, finger.ScreenPosition.y, distance}));
}

void PlonketAudioManager::Press(const Engine::Finger& finger) {
  StickToFinger(finger);
  Play("press", Uniform(0.8F, 1.2F), Uniform(0.9F, 1.1F));
}

void PlonketAudioManager::Release(float volume) {
  const bool second = SoundExists("release2") && Engine::Time::Random().Range(0, 4) == 0;
  Play(second ? "release2" : "release", Uniform(0.8F, 1.2F) * volume, Uniform(0.9F, 1.1F));
}

void PlonketAudioManager::Tap(const Engine::Finger& finger) {
  StickToFinger(finger);
  Play("tap", Uniform(0.8F, 1.2F), Uniform(0.9F, 1.1F));
}

void PlonketAudioManager::Move(Engine::Vector3 position, float speed) {
  posTo = {position.x, position.y, basePos.z};
  if (speed > 0.01F && !moveAS.Get()) {
    if (Engine::AudioSource* loop = PlayLoop("move")) {
      loop->SetVolume(0);
      moveAS = loop;
    }
  }
  moveVolTo = std::min(speed, 1.0F);
}

void PlonketAudioManager::NoMove() { moveVolTo = 0; }

void PlonketAudioManager::Paint(Engine::Vector3 worldPoint) {
  StickToFinger(worldPoint);
  Play("color", 1, 1);
}

void PlonketAudioManager::Update() {
  if (Engine::Object* holder = soundPos.Get()) {
    Engine::Transform& transform = holder->GetTransform();
    transform.SetPosition(transform.Position() + (posTo - transform.Position()) * kFollow);
  }
  if (Engine::AudioSource* loop = moveAS.Get()) {
    // A source stopped from outside (StopAll) no longer carries the drag, even once it plays another sound: easing
    // that one would silence and stop it.
    if (!loop->IsPlaying() || !loop->Loop()) {
      moveAS = nullptr;
    } else {
      const float volume = loop->Volume() + (moveVolTo - loop->Volume()) * kFollow;
      if (volume < kSilent) {
        loop->Stop();
        moveAS = nullptr;
      } else {
        loop->SetVolume(volume);
      }
    }
  }
  ApplyPan();
}

void PlonketAudioManager::ApplyPan() {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  const Engine::Vector2 size = camera->PixelSize();
  if (size.x <= 0) return;
  const float across = camera->WorldToScreenPoint(SoundPosition()).x / size.x * 2 - 1;
  const float pan = std::clamp(across, -1.0F, 1.0F) * kPanWidth;
  for (const auto& handle : Sources())
    if (Engine::AudioSource* source = handle.Get()) source->SetPan(pan);
}

}  // namespace Tessary
