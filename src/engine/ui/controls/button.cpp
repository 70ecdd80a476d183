/*
 * Sends pointer clicks and clicks from code through the same check, so a disabled or
 * non-interactable button stays silent.
 */
#include "engine/ui/controls/button.h"

namespace Engine {

void Button::Describe(Fields<Button>& fields) {
  fields.Field("onClick", &Button::OnClick).Operation("Press", &Button::Press);
}

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) OnClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace Engine
