#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tessary {

/// Plays the game's short sound effects by name. The scene's own manager is `Instance()`; the rock's touch sounds
/// come from a subclass on each rock, which does not register.
class AudioManager : public Engine::ComponentOf<AudioManager> {
 public:
  static void Describe(Engine::Fields<AudioManager>& fields);

  /// The scene's sound-effect player, or null.
  static AudioManager* Instance() { return instance_.Get(); }

  /// Plays the named effect. Nothing while muted or for an empty name; an unknown name is a logged warning.
  void Play(std::string_view name);
  void PlayBtnClick() { Play("BtnClick"); }
  /// Stops every effect this manager is playing.
  void StopAll();

  bool IsMuted() const { return muted_; }
  void Mute(bool muted) { muted_ = muted; }

 protected:
  void Awake() override;
  /// Whether this manager is the scene's own player.
  virtual bool RegistersAsInstance() const { return true; }

 private:
  bool muted_ = false;
  static inline Engine::Handle<AudioManager> instance_;
};

}  // namespace Tessary
