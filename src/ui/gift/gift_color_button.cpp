/*
 * Routes a click to the `GiftCreatePanel` found among the button's parents, with `Ribbon` choosing
 * which colour is set; without that panel or an image on the same object, the click does nothing.
 */
#include "ui/gift/gift_color_button.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "ui/gift/gift_create_panel.h"

namespace Tessary {

void GiftColorButton::Describe(Engine::Fields<GiftColorButton>& fields) {
  fields.Field("Ribbon", &GiftColorButton::Ribbon).Operation("Pick", &GiftColorButton::Pick);
}

void GiftColorButton::Pick() {
  GiftCreatePanel* panel = GetObject().GetComponentInParent<GiftCreatePanel>();
  Engine::Image* image = GetObject().GetComponent<Engine::Image>();
  if (!panel || !image) return;
  if (Ribbon)
    panel->OnChangeRibbonColor(image);
  else
    panel->OnChangeBoxColor(image);
}

}  // namespace Tessary
