#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_event.h"

namespace Engine {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tessary {

class CreateElementPlonketColor;

/// One number of paint-by-numbers in the colour panel: a round swatch of the number's colour with its number on
/// it, and a progress ring that covers the share of the number still unpainted.
///
/// Its fields are bound to same-named children when it is initialised: "Content" (the part that grows and moves
/// when selected), "Number", "Color", "Color2", "Overlay", "Selected", "Outline", "Progress" and "Done" (the mark
/// of a completed number, shown while the button is disabled). The button component sits on its own object.
class IndexedColorButton : public Engine::ComponentOf<IndexedColorButton> {
 public:
  static void Describe(Engine::Fields<IndexedColorButton>& fields);

  Engine::Handle<Engine::Button> _button;
  Engine::Handle<Engine::RectTransform> Content;
  Engine::Handle<Engine::Text> Number;
  Engine::Handle<Engine::Image> Color;
  Engine::Handle<Engine::Image> Color2;
  Engine::Handle<Engine::Image> Overlay;
  /// Bound; the template decides its look, code leaves it alone.
  Engine::Handle<Engine::Image> Selected;
  Engine::Handle<Engine::Image> Outline;
  /// Its fill amount eases toward `TargetProgress` every frame.
  Engine::Handle<Engine::Image> Progress;
  Engine::Handle<Engine::Object> Done;
  /// The fill the progress overlay eases toward: the unpainted share, 1 − progress.
  float TargetProgress = 1;

  /// Binds the children and shows `color` as number `index` + 1; the object is named
  /// "IndexedColorButton_<index + 1>_<colour name>". A colour without a group is reported and thrown again.
  void Initialize(int index, std::shared_ptr<CreateElementPlonketColor> color);

  /// Position of the number among the painter's numbered colours; renumbering leaves it alone.
  int Index() const { return index_; }
  const std::shared_ptr<CreateElementPlonketColor>& PaintingColor() const { return color_; }

  /// The click event of the button. Listeners added in code belong to their owner.
  Engine::SceneEvent<>& OnClick();
  /// Clicks the button from code, exactly as a tap does, whether or not it can be tapped.
  void ForceSelection();

  /// The number is not complete: the button component is enabled.
  bool IsEnabled() const;
  /// Switch the button component, and with it the completed mark.
  void Disable();
  void Enable();
  /// Switch whether the button can be tapped, leaving it enabled.
  void Block();
  void Unblock();

  /// `TargetProgress` := 1 − `progress`; the overlay eases there.
  void SetProgress(float progress);
  /// The same, with the overlay there at once.
  void ForceProgress(float progress);
  /// The number shown becomes `index` + 1.
  void SetIndex(int index);

 protected:
  void Update() override;

 private:
  void Bind();

  int index_ = 0;
  std::shared_ptr<CreateElementPlonketColor> color_;
  bool bound_ = false;
};

}  // namespace Tessary
