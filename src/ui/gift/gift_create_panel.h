#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Engine {
class Animator;
class Image;
class RawImage;
}  // namespace Engine

namespace Tessary {

class PlonketData;

/// Wraps a saved painting as a gift: a box colour, then a ribbon colour, a wait while the short link is made, then
/// its share.
///
/// Children found by name when it is created: "GiftCreateBusyPanel", "BoxColorPanel", "RibbonColorPanel",
/// "GiftSharePanel", "BoxColorNextButton", "RibbonColorNextButton", "CloseGiftCreateBtn", the box animator "Gift"
/// (triggers "QuabbleDrop" and "CoverClose") and "PlonketIcon". In each colour panel, "ColorScrollRect" holds the
/// colour buttons and "Colors" one entry per colour: the entry's image is its selection frame, and the button is
/// the frame's child image, which shows the colour. The box is drawn by the images named "BoxImageTop" and
/// "BoxImageBottom", the ribbon by "RibbonImageTop" and "RibbonImageBottom".
class GiftCreatePanel : public Engine::ComponentOf<GiftCreatePanel> {
 public:
  static void Describe(Engine::Fields<GiftCreatePanel>& fields);

  std::shared_ptr<PlonketData> plonketData;
  /// Shown when the panel opens.
  Engine::Color defaultBoxColor{0.96F, 0.83F, 0.74F, 1};
  Engine::Color defaultRibbonColor{0.88F, 0.48F, 0.37F, 1};

  Engine::Handle<Engine::Object> GiftCreateBusyPanel, BoxColorPanel, RibbonColorPanel, GiftSharePanel,
      BoxColorNextButton, RibbonColorNextButton, CloseGiftCreateBtn;
  Engine::Handle<Engine::Animator> Gift;
  Engine::Handle<Engine::RawImage> PlonketIcon;

  /// The panel was opened from the play view, which it goes back to.
  bool fromPlay = false;
  /// A share button was used since the panel opened.
  bool clickedShare = false;
  /// The colours picked, written into the link.
  Engine::Color boxColor{0, 1, 0, 1};
  Engine::Color ribbonColor{0, 1, 1, 1};
  /// Caches of `GetRandomBoxColor`.
  std::vector<Engine::Color> boxColors, ribbonColors;

  /// Whether the panel is shown.
  bool IsActive() const;
  /// Shows or hides the panel; hiding stops its own routines and all of the gift handler's.
  void SetIsActive(bool active);

  /// Opens gift creation for `data`; not for a painting that cannot be gifted, nor offline, nor before the remote
  /// configuration is ready. From the play view, the painting session ends and the rock is hidden.
  void Show(std::shared_ptr<PlonketData> data, bool fromPlay);

  /// A box colour button, passing its colour image.
  void OnChangeBoxColor(const Engine::Handle<Engine::Image>& image);
  void OnChangeBoxColorNext();
  /// A ribbon colour button, passing its colour image.
  void OnChangeRibbonColor(const Engine::Handle<Engine::Image>& image);
  /// Makes the link.
  void OnChangeRibbonColorNext();
  /// A share target button of the share step.
  void OnShare(const std::string& type);
  /// The close button.
  void OnCancel();
  /// The result of the link request; nothing while hidden.
  void CreateGiftCallback(bool result);

  /// A colour of the box list, or of the ribbon list; the clear colour for an empty list.
  Engine::Color GetRandomBoxColor(bool ribbon);

 protected:
  void Awake() override;
  /// Listens to the gift handler from its first frame on.
  void Start() override;

 private:
  /// Blends every image named `prefix` + "Top" or + "Bottom" from the top one's colour to `color` over `duration`
  /// seconds; at once for none.
  Engine::Routine ChangeColorCR(Engine::Color color, std::string prefix, float duration);
  Engine::Routine DelayedShowBusyClose();
  void PickColor(const Engine::Handle<Engine::Image>& image, bool ribbon);
  void ClearSelection(const Engine::Handle<Engine::Object>& list);
  void FireGift(const char* trigger);
  void BackToPlay();
  void CloseAfterAdHandler();
};

}  // namespace Tessary
