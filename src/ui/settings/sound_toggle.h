#pragma once

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

namespace Tessary {

class ISoundSource;

/// A switch for the sound effects or for the music. The sound source keeps the mute setting; the switch shows it
/// with its "On" and "Off" children and flips it on a click of the first button on its object or below.
class SoundToggle : public Engine::ComponentOf<SoundToggle> {
 public:
  enum class SoundType { SoundEffects = 0, Music = 1 };

  static void Describe(Engine::Fields<SoundToggle>& fields);

  SoundType Type = SoundType::SoundEffects;
  Engine::Handle<Engine::Object> On;
  Engine::Handle<Engine::Object> Off;

  /// Mutes the source when it plays, un-mutes it when muted; then refreshes.
  void ChangeSoundMode();
  /// A music switch shows only while the game's sound mode has music; then "On" shows while the source plays and
  /// "Off" while it is muted.
  void Refresh();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  /// The audio manager for effects, the music manager for music; null while the scene has none.
  ISoundSource* Source() const;

  Engine::Handle<Engine::Button> button_;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::SoundToggle::SoundType> {
  using E = Tessary::SoundToggle::SoundType;
  static constexpr std::pair<E, const char*> Table[] = {{E::SoundEffects, "SoundEffects"}, {E::Music, "Music"}};
};
