/*
 * Links a button to the haptic feedback's vibration switch. Start binds the fields and the button,
 * a click inverts the setting, and Refresh reads it back to choose which child shows.
 */
#include "ui/settings/vibrations_toggle.h"

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/haptics/haptic_feedback.h"

namespace Tessary {

void VibrationsToggle::Describe(Engine::Fields<VibrationsToggle>& fields) {
  fields.Field("On", &VibrationsToggle::On)
      .Field("Off", &VibrationsToggle::Off)
      .Operation("ToggleVibrations", &VibrationsToggle::ToggleVibrations)
      .Operation("Refresh", &VibrationsToggle::Refresh);
}

void VibrationsToggle::Start() {
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  Engine::Button* button = GetObject().GetComponent<Engine::Button>();
  if (!button) button = GetObject().GetComponentInChildren<Engine::Button>(true);
  button_ = button;
  if (button) button->OnClick.AddListener(*this, [this] { ToggleVibrations(); });
  Refresh();
}

void VibrationsToggle::OnEnable() { Refresh(); }

void VibrationsToggle::ToggleVibrations() {
  Kelvorin::HapticFeedback::SetVibrationActive(!Kelvorin::HapticFeedback::IsVibrationActive());
  Refresh();
}

void VibrationsToggle::Refresh() {
  // An empty `On` is taken as not yet bound, and then neither the children nor the toggle's own
  // visibility change.
  if (!On) return;
  const bool active = Kelvorin::HapticFeedback::IsVibrationActive();
  On->SetActive(active);
  if (Engine::Object* off = Off.Get()) off->SetActive(!active);
  // Availability decides about the whole switch, after the children have been set to match the
  // setting.
  GetObject().SetActive(Kelvorin::HapticFeedback::IsVibrationAvailable());
}

}  // namespace Tessary
