/*
 * Links a button to the mute setting of one sound source. Start binds the fields and the button, a
 * click flips the source, and Refresh redraws from what the source then reports, so the switch
 * needs no copy of the setting.
 */
#include "ui/settings/sound_toggle.h"

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "foundation/binding/locate_field_objects.h"
#include "game/audio/audio_manager.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_source.h"
#include "game/tessary_manager.h"

namespace Tessary {

void SoundToggle::Describe(Engine::Fields<SoundToggle>& fields) {
  fields.Field("Type", &SoundToggle::Type)
      .Field("On", &SoundToggle::On)
      .Field("Off", &SoundToggle::Off)
      .Operation("ChangeSoundMode", &SoundToggle::ChangeSoundMode)
      .Operation("Refresh", &SoundToggle::Refresh);
}

void SoundToggle::Start() {
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  Engine::Button* button = GetObject().GetComponent<Engine::Button>();
  if (!button) button = GetObject().GetComponentInChildren<Engine::Button>(true);
  // Stored before Refresh is called, as Refresh leaves the children alone while button_ is empty.
  button_ = button;
  if (button) button->OnClick.AddListener(*this, [this] { ChangeSoundMode(); });
  Refresh();
}

void SoundToggle::OnEnable() { Refresh(); }

ISoundSource* SoundToggle::Source() const {
  // The source is looked up on each call, so a manager that appears later is picked up.
  if (Type == SoundType::Music) return MusicManager::Instance();
  return AudioManager::Instance();
}

void SoundToggle::ChangeSoundMode() {
  if (ISoundSource* source = Source()) source->Mute(!source->IsMuted());
  Refresh();
}

void SoundToggle::Refresh() {
  if (Type == SoundType::Music)
    if (const TessaryManager* game = TessaryManager::Instance())
      GetObject().SetActive(game->SoundMode() != SoundMode::None);
  if (!button_) return;
  const ISoundSource* source = Source();
  // A missing source counts as not muted, so "On" shows.
  const bool muted = source && source->IsMuted();
  if (Engine::Object* on = On.Get()) on->SetActive(!muted);
  if (Engine::Object* off = Off.Get()) off->SetActive(muted);
}

}  // namespace Tessary
