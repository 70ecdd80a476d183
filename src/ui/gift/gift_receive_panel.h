#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Kelvorin {
class AnimationUtils;
}

namespace Tessary {

/// The panel that offers a received gift: a closed box in the sender's colours with an open button, then a wait
/// while the painting loads, then the box opening over the painting in the play view.
///
/// Children found by name when it is created: "GiftReceivePopup" (the closed box), "LoadingPanel" and "OpenBoxPanel"
/// (the opening, whose animation ends by disabling it through its `AnimationUtils`). Every node named
/// "BoxImageTop"/"BoxImageBottom" takes the box colour and "RibbonImageTop"/"RibbonImageBottom" the ribbon colour.
class GiftReceivePanel : public Engine::ComponentOf<GiftReceivePanel> {
 public:
  static void Describe(Engine::Fields<GiftReceivePanel>& fields);

  Engine::Handle<Engine::Object> GiftReceivePopup;
  Engine::Handle<Engine::Object> LoadingPanel;
  Engine::Handle<Kelvorin::AnimationUtils> OpenBoxPanel;
  /// The popup shows a received link.
  bool fromLink = true;
  /// The gift creation panel was open when the popup opened.
  bool backToPlayMode = false;

  /// Whether the panel is shown.
  bool IsActive() const;
  /// Shows or hides the panel; hiding stops its own routines and all of the gift handler's. A received gift whose
  /// box still waits over the bare painting opens as its tap would, since its play view has no way on until then.
  void SetIsActive(bool active);

  /// Offers a gift: nothing when the popup already shows; not over a forced update prompt.
  void Show(Engine::Color boxColor, Engine::Color ribbonColor, bool fromLink);
  /// The open button: starts the handler's loading and shows the wait.
  void LoadGift();
  /// The handler's answer to the loading; nothing while hidden.
  void ReceiveGiftCallback(bool result);
  /// The box in the open-box panel: plays the opening and shows the gift's rock.
  void OnBoxTap();
  /// The opening's end: hides the panel.
  void OnBoxOpened();
  /// The popup's close button: the gift is left unopened.
  void Close();

  /// Told when a modal panel opens: hides this panel unless the one opening is this panel itself, a gate panel
  /// (its name contains "GatePanel") or the update prompt ("UpdatePanel").
  void Hide(const std::string& panelName);

 protected:
  void Awake() override;
  /// Listens to the gift handler and to modal panels from its first frame on.
  void Start() override;
  void OnDestroy() override;

 private:
  /// A loaded gift lies in the play view under its closed box, without the play menu.
  bool boxWaiting_ = false;

  /// Shows the waiting gift's rock with its play menu, as the box's tap does.
  void PopTheGift();

  void Paint(const char* top, const char* bottom, Engine::Color color);
};

}  // namespace Tessary
