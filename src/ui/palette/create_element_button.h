#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Tessary {

class CreateElement;
class CreateElementPlonketColor;
class CreateElementColorGroup;
class CreateElementPlonketProto;
class CreateElementBackground;

/// A palette button bound to one element of the colour catalogue: a paint colour (a swatch), a colour group shown
/// as a header (its icon), or a colour group shown with its colours as sub-buttons. The older prototype and
/// background kinds are still bound. The colour-capture magnifier uses one to show the captured colour.
///
/// Children are found by name the first time they are needed, unless scene data set them: "Image" (the pattern,
/// tinted with the first colour), "Image2" (tinted with the second colour), "Overlay" (the group's overlay picture),
/// "Selected" (the selection mark), "Icon", "Label", "Text", "Badge", "NewBadge", "TutorialBG" and "SubButtons".
/// The animator on the button's own object may take the bool "Selected" and the trigger "Appear".
class CreateElementButton : public Engine::ComponentOf<CreateElementButton> {
 public:
  static void Describe(Engine::Fields<CreateElementButton>& fields);

  /// Set in scene data: a colour group bound to this button shows as a header.
  bool isColorGroupHeader = false;
  std::vector<Engine::Handle<CreateElementButton>> SubButtons;
  Engine::Handle<Engine::Object> selectObject;
  Engine::Handle<Engine::Image> Badge;
  Engine::Handle<Engine::Object> NewBadge;
  Engine::Handle<Engine::Image> overlayImage;
  Engine::Handle<Engine::Image> image;
  Engine::Handle<Engine::Image> image2;

  /// Binds an element and names the button "<prefix>-<element name>": the kind's own prefix, or `namePrefix` for
  /// other kinds, which then name the button only when given one. `keepName` keeps the object's name. Rebinding
  /// the element already bound changes nothing.
  void SetElementData(const std::shared_ptr<CreateElement>& element, std::string_view namePrefix = {},
                      bool keepName = false);
  /// Binds a paint colour: "Image" shows its pattern (the catalogue's empty sprite without one) tinted with its
  /// first colour, "Image2" its second colour, both opaque; the overlay is its group's; "Appear" fires unless the
  /// animator is in "AlmostStarted".
  void SetPlonketColorData(const std::shared_ptr<CreateElementPlonketColor>& color);
  /// Binds the catalogue's paint colour of that name, for buttons that scene data gives a fixed colour; an unknown
  /// name, or no catalogue, is a logged warning and binds nothing.
  void SetPlonketColorName(const std::string& colorName);
  /// Binds an older background element; the visuals stay as they are.
  void SetBackgroundData(std::shared_ptr<CreateElementBackground> background);

  const std::shared_ptr<CreateElement>& Element() const { return createElement; }
  /// The bound element when it is of that kind, else none.
  std::shared_ptr<CreateElementPlonketColor> PlonketColor() const;
  std::shared_ptr<CreateElementColorGroup> ColorGroup() const;
  std::shared_ptr<CreateElementPlonketProto> PlonketProto() const;
  std::shared_ptr<CreateElementBackground> Background() const;

  /// Whether the selection mark shows; false without one.
  bool selected() const;
  /// Shows or hides the mark and, while the animator's object is active, sets its bool "Selected".
  void SetSelected(bool value);
  /// None hides the overlay, a sprite shows it.
  void SetOverlay(const std::optional<Engine::Sprite>& sprite);
  /// Shows or hides the direct child "TutorialBG" when there is one.
  void SetShowTutorialBG(bool show);
  /// Hides the badges, whatever `forceHide` says; nothing when either badge is missing.
  void UpdateBadge(bool forceHide);
  /// A copy of this button under the same parent.
  CreateElementButton& Clone();
  Engine::Animator* Animator();

  /// A colour button's click: makes its colour the create area's palette colour.
  void SetColor();
  /// A header's click: scrolls the create area's palette to its group.
  void SetColorGroup();

 private:
  void BindAnimation();
  void BindGroup(const std::shared_ptr<CreateElementColorGroup>& group);
  Engine::Image* ChildImage(Engine::Handle<Engine::Image>& entry, std::string_view name);

  std::shared_ptr<CreateElement> createElement;
  Engine::Handle<Engine::Animator> animator_;
  bool subButtonsFound_ = false;
};

}  // namespace Tessary
