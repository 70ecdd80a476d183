/*
 * Describes the mask's `showMaskGraphic` property through its getter and setter.
 */
#include "engine/ui/mask.h"

namespace Engine {

void Mask::Describe(Fields<Mask>& fields) {
  fields.Property<bool>("showMaskGraphic", &Mask::ShowMaskGraphic, &Mask::SetShowMaskGraphic);
}

}  // namespace Engine
