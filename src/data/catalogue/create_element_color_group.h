#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/create_element_plonket_color.h"
#include "engine/ui/image.h"

namespace Tessary {

class CreateElementColorCategory;

/// A palette row of colours.
class CreateElementColorGroup : public CreateElement {
 public:
  /// Set when the catalogue is built: the last category that lists the group.
  std::weak_ptr<CreateElementColorCategory> category;
  /// Resource path of the picture drawn over the group's colour buttons; empty for none.
  std::string colorOverlay;
  /// In row order.
  std::vector<std::shared_ptr<CreateElementPlonketColor>> colors;
  /// Guide groups are not shown in the palette.
  bool isGuide = false;

  CreateElementColorGroup() : CreateElement(ElemType::colorgroup) {}
  static void Describe(Engine::RecordFields<CreateElementColorGroup>& fields);

  std::shared_ptr<CreateElementColorCategory> Category() const { return category.lock(); }
};

/// A palette tab: the names of its groups, in tab order.
class CreateElementColorCategory : public CreateElement {
 public:
  std::vector<std::string> colorGroups;
  /// How the tab icon image is drawn.
  Engine::ImageType iconType = Engine::ImageType::Tiled;

  CreateElementColorCategory() : CreateElement(ElemType::colorcategory) {}
  static void Describe(Engine::RecordFields<CreateElementColorCategory>& fields);
};

}  // namespace Tessary

template <>
struct Engine::Serializer<std::shared_ptr<Tessary::CreateElementColorGroup>>
    : Tessary::InlineElementSerializer<Tessary::CreateElementColorGroup> {};
template <>
struct Engine::Serializer<std::shared_ptr<Tessary::CreateElementColorCategory>>
    : Tessary::InlineElementSerializer<Tessary::CreateElementColorCategory> {};
