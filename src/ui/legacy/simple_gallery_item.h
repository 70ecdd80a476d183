#pragma once

#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "game/backgrounds/background_changer.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class RawImage;
class Text;
}  // namespace Engine

namespace Tessary {

class PlonketData;

/// An older gallery icon of a saved painting, over the layers of a background. A hidden item is an empty slot that
/// may offer a plus sign.
///
/// Children, bound by name when it is created: the canvas groups "BackCG", "FrontCG" (with a "Shadow" child),
/// "LabelHolder" and "CreatePlus", the raw image "Icon" and the text "LabelText". Its own button and animator (with
/// the triggers "Highlight" and "Idle") are the item's.
class SimpleGalleryItem : public Engine::ComponentOf<SimpleGalleryItem, BackgroundChanger> {
 public:
  static void Describe(Engine::Fields<SimpleGalleryItem>& fields);

  std::shared_ptr<Tessary::PlonketData> plonketData;
  Engine::Handle<Engine::Button> button;
  Engine::Handle<Engine::CanvasGroup> BackCG;
  Engine::Handle<Engine::CanvasGroup> FrontCG;
  Engine::Handle<Engine::CanvasGroup> LabelHolder;
  Engine::Handle<Engine::CanvasGroup> CreatePlus;
  Engine::Handle<Engine::RawImage> Icon;
  Engine::Handle<Engine::Text> LabelText;
  Engine::Handle<Engine::Animator> animator;
  bool hidden = false;

  const std::shared_ptr<Tessary::PlonketData>& PlonketData() const { return plonketData; }
  /// Shows the painting: its icon and label, the item named after its identity; the game's last created painting
  /// is highlighted once, and stops being the last created one.
  void SetPlonketData(std::shared_ptr<Tessary::PlonketData> data);
  /// An empty slot: front and back hidden, tappable and with the plus sign only when `showPlus`.
  void Hide(bool showPlus);
  /// The item's tap: opens its painting from the gallery; on an empty slot only reports the tap.
  void OpenPlonket();
  /// Opens gift creation for the painting.
  void SendGift();
  /// `xPush`, which is only ever set: moves the icon, the front's shadow and the plus sign sideways to `x`, and the
  /// label holder to half of it.
  void SetxPush(float x);

 protected:
  void Initialize() override;

 private:
  void Trigger(const char* name);
  Engine::Routine RestoreIconNextFrame();
};

}  // namespace Tessary
