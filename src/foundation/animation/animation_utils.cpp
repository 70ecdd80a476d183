/*
 * Exposes small operations by name to scene data, which calls them as animation events: switch the
 * object off, play a sound, raise the scene's actions.
 */
#include "foundation/animation/animation_utils.h"

#include "engine/scene/object.h"
#include "foundation/hooks/app_hooks.h"

namespace Kelvorin {

void AnimationUtils::Describe(Engine::Fields<AnimationUtils>& fields) {
  fields.Field("audioSources", &AnimationUtils::audioSources)
      .Field("actions", &AnimationUtils::actions)
      .Operation("Disable", &AnimationUtils::Disable)
      .Operation("PlayAudio", &AnimationUtils::PlayAudio)
      .Operation("RunActions", &AnimationUtils::RunActions)
      .Operation("PlayAudioFromManager", &AnimationUtils::PlayAudioFromManager);
}

void AnimationUtils::Disable() {
  GetObject().SetActive(false);
  // Optional: calling an empty std::function would throw.
  if (DisableAction) DisableAction();
}

void AnimationUtils::PlayAudio(int index) {
  // The index comes from scene data, and one out of range is ignored: three sources accept 0 to 2.
  if (index < 0 || index >= static_cast<int>(audioSources.size())) return;
  Engine::AudioSource* source = audioSources[index].Get();
  if (!source || source->IsPlaying()) return;
  source->Play();
}

void AnimationUtils::PlayAudioFromManager(const std::string& soundName) { AppHooks::Play(soundName); }

}  // namespace Kelvorin
