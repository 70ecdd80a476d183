#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_event.h"

namespace Kelvorin {

/// Operations that scene data binds, as events of animation clips: deactivate the object, play a sound, raise
/// scene-set actions. No code calls them.
class AnimationUtils : public Engine::ComponentOf<AnimationUtils> {
 public:
  static void Describe(Engine::Fields<AnimationUtils>& fields);

  std::vector<Engine::Handle<Engine::AudioSource>> audioSources;
  /// Set by code; called after `Disable` deactivates the object.
  std::function<void()> DisableAction;
  Engine::SceneEvent<> actions;

  void Disable();
  /// Plays `audioSources[index]` when it exists and is not playing already.
  void PlayAudio(int index);
  void RunActions() { actions.Invoke(); }
  /// The game's sound effect of that name, when its audio manager exists.
  void PlayAudioFromManager(const std::string& soundName);

 protected:
  void Awake() override { animator = GetComponent<Engine::Animator>(); }

 private:
  /// Taken at creation; no operation uses it.
  Engine::Handle<Engine::Animator> animator;
};

}  // namespace Kelvorin
