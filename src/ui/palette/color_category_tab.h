#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine

namespace Tessary {

class CreateElementColorCategory;

/// One tab of the palette's category row: the category's label and icon, and a selection that the animator on the
/// tab's own object shows through its bool "Selected".
class ColorCategoryTab : public Engine::ComponentOf<ColorCategoryTab> {
 public:
  static void Describe(Engine::Fields<ColorCategoryTab>& fields);

  /// Children "CategoryLabel" and "CategoryIcon", bound once unless scene data set them.
  Engine::Handle<Engine::Text> CategoryLabel;
  Engine::Handle<Engine::Image> CategoryIcon;

  /// Binds the animator and the children, once; every operation below starts with it.
  void Init();
  /// Binds a category: the label shows its button label; the icon its button image, drawn as its icon type, or
  /// hides without one.
  void SetCategory(std::shared_ptr<CreateElementColorCategory> category);
  /// The bound category; a tab that scene data gave only `CategoryName` finds it in the catalogue when first asked.
  const std::shared_ptr<CreateElementColorCategory>& Category() const;
  /// Set in scene data: the name of the catalogue category the tab carries.
  std::string CategoryName;
  /// Re-applied whenever the tab is enabled.
  void SetSelected(bool value);
  bool Selected() const { return selected_; }
  /// The tab's click: selects its category in the create area's palette, then plays the click sound.
  void OnPress();

 protected:
  void Awake() override { Init(); }
  void OnEnable() override { SetSelected(selected_); }
  /// An animator whose controller loads after the selection was set starts from its defaults: it is told again.
  void Update() override;

 private:
  mutable std::shared_ptr<CreateElementColorCategory> catergory_;
  Engine::Handle<Engine::Animator> animator_;
  bool ready_ = false;
  bool selected_ = false;
};

}  // namespace Tessary
