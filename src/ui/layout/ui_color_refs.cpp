/*
 * Applies named palette colours to graphics and to soft shadows. Both Refresh methods look their
 * id up through PaletteColor and leave the present colours alone when it finds none.
 */
#include "ui/layout/ui_color_refs.h"

#include <optional>

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rounded_shape.h"
#include "ui/legacy/ui_palette.h"

namespace Tessary {
namespace {

// An empty result covers both a missing palette and an unknown id, so callers need a single check.
std::optional<Engine::Color> PaletteColor(const std::string& id) {
  const UIPalette* palette = UIPalette::Instance();
  if (!palette) return std::nullopt;
  const auto found = palette->colorsByID.find(id);
  if (found == palette->colorsByID.end()) return std::nullopt;
  return found->second;
}

}  // namespace

void UIColorRef::Describe(Engine::Fields<UIColorRef>& fields) { fields.Field("color", &UIColorRef::color); }

void UIColorRef::Refresh() {
  const auto found = PaletteColor(color);
  if (!found) return;
  for (Engine::Graphic* graphic : GetObject().GetComponents<Engine::Graphic>()) graphic->SetColor(*found);
}

void UIEffectColorRef::Describe(Engine::Fields<UIEffectColorRef>& fields) {
  fields.Field("effectColor", &UIEffectColorRef::effectColor);
}

void UIEffectColorRef::Refresh() {
  const auto found = PaletteColor(effectColor);
  if (!found) return;
  for (Engine::Transform* child : GetTransform().Children()) {
    const Engine::Object& node = child->GetObject();
    const auto* shape = node.GetComponent<Engine::RoundedShape>();
    // The blur is what tells a shadow from an ordinary rounded shape: a child with a blur of 0
    // keeps its colour. Only direct children are looked at, not deeper ones.
    if (!shape || shape->ShadowBlur <= 0) continue;
    if (auto* image = node.GetComponent<Engine::Image>()) image->SetColor(*found);
  }
}

}  // namespace Tessary
