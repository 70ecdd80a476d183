/*
 * Turns the list of presets into a map of colours by unique id and has the colour references below
 * the object refresh from it.
 */
#include "ui/legacy/ui_palette.h"

#include "engine/scene/object.h"
#include "foundation/hooks/device_services.h"
#include "ui/layout/ui_color_refs.h"

namespace Tessary {

void UIPalette::Describe(Engine::Fields<UIPalette>& fields) { fields.Field("colors", &UIPalette::colors); }

void UIPalette::Awake() {
  if (Kelvorin::EditorMode::IsInsideEditor()) Refresh();
}

void UIPalette::Refresh() {
  instance_ = this;
  colorsByID.clear();
  for (ColorPreset& preset : colors) {
    // Presets "red", "red", "red" and an empty id end up as "red", "_red", "__red" and "mycolor".
    std::string id = preset.id.empty() ? "mycolor" : preset.id;
    while (colorsByID.contains(id)) id.insert(0, "_");
    preset.id = id;
    colorsByID[id] = preset.color;
  }
  // Runs last, once the instance and the map are in place for lookups by id.
  for (UIColorRef* reference : GetObject().GetComponentsInChildren<UIColorRef>(true)) reference->Refresh();
  for (UIEffectColorRef* reference : GetObject().GetComponentsInChildren<UIEffectColorRef>(true)) reference->Refresh();
}

std::vector<std::string> UIPalette::GetColorIDs() {
  std::vector<std::string> ids;
  if (const UIPalette* palette = Instance())
    for (const auto& [id, color] : palette->colorsByID) ids.push_back(id);
  return ids;
}

}  // namespace Tessary
