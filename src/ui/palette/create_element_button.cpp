#include "ui/palette/create_element_button.h"

#include "data/catalogue/create_element_plonket_color.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "foundation/legacy/game_utils_search.h"

namespace Tessary {

void CreateElementButton::Describe(Engine::Fields<CreateElementButton>&) {}

void CreateElementButton::SetPlonketColorData(std::shared_ptr<CreateElementPlonketColor> color) {
  color_ = std::move(color);
  if (!color_) return;
  const std::pair<const char*, Engine::Color> tints[] = {{"Image", color_->color}, {"Image2", color_->color2}};
  for (const auto& [name, tint] : tints) {
    if (Engine::Transform* child = GameUtils::DeepChild(GetObject().GetTransform(), name))
      if (auto* image = child->GetObject().GetComponent<Engine::Image>()) image->SetColor(tint);
  }
}

}  // namespace Tessary
