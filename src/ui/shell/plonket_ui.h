#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "ui/shell/modal_panel.h"

namespace Engine {
class CanvasScaler;
class RectTransform;
}  // namespace Engine

namespace Tessary {

class CaptureViewer;
class CreateHeaderPanel;
class CreateReadyPanel;
class NotificationPanel;
class FingerPanel;
class UpdatePanel;
class UndoRedoPanel;
class ShareImagePanel;
class RatePopup;
class FlashPanel;
class GiftCreatePanel;
class GiftReceivePanel;

/// The root of the main interface, on the object "Canvas". When created it registers the shared panels it finds
/// below the canvas by object name, so that any part of the game reaches them through these statics; it also owns
/// the busy overlay, closing the pop-ups, the banner rule of open modal panels and the re-layout of the safe-area
/// resizers.
///
/// Creation: keeps the canvas and its scaler, computes `canvasScaleFactor`, activates every direct child of the
/// canvas that has no `IgnoreActivation`, fills the registry and reads the busy overlay's colour. First frame: puts
/// the registered panels into their closed state; a panel that is missing is skipped there and then reported.
class PlonketUI : public Engine::ComponentOf<PlonketUI> {
 public:
  static void Describe(Engine::Fields<PlonketUI>& fields);

  static inline Engine::Handle<Engine::RectTransform> canvas;
  static inline Engine::Handle<Engine::CanvasScaler> canvasScaler;
  /// The scaler's reference width over the screen width in pixels: from screen pixels to canvas units.
  static inline float canvasScaleFactor = 1;
  /// The busy overlay's colour as authored, read from its image at creation.
  static inline Engine::Color BusyVisibleColor{0, 0, 0, 0.5F};
  /// Tab of the older tabbed gallery; nothing writes it.
  static inline int currentTab = 0;
  /// The last screen size the notch preview saw.
  std::array<int, 2> resolution{0, 0};

  // The registry. An entry whose child was not found stays empty.
  static inline Engine::Handle<Engine::Object> Popups;
  static inline Engine::Handle<Tessary::CaptureViewer> CaptureViewer;
  static inline Engine::Handle<Tessary::CreateHeaderPanel> CreateHeaderPanel;
  static inline Engine::Handle<Tessary::CreateReadyPanel> CreateReadyPanel;
  static inline Engine::Handle<Tessary::NotificationPanel> NotificationPanel;
  static inline Engine::Handle<Engine::Object> CreateCancelPopup;
  /// The full-screen input blocker: an image, and a button whose click the ad policy may take over.
  static inline Engine::Handle<Engine::Object> BusyPanel;
  static inline Engine::Handle<Tessary::FingerPanel> FingerPanel;
  static inline Engine::Handle<Engine::Object> DebugiPhoneXBorder;
  static inline Engine::Handle<Tessary::UpdatePanel> UpdatePanel;
  static inline Engine::Handle<Tessary::UndoRedoPanel> UndoRedoPanel;
  static inline Engine::Handle<Tessary::ShareImagePanel> ShareImagePanel;
  static inline Engine::Handle<Tessary::RatePopup> RatePopup;
  static inline Engine::Handle<Tessary::FlashPanel> FlashPanel;
  static inline Engine::Handle<Tessary::GiftCreatePanel> GiftCreatePanel;
  static inline Engine::Handle<Tessary::GiftReceivePanel> GiftReceivePanel;
  /// "TopRewardBoxSlider"; filled and never read.
  static inline Engine::Handle<Engine::Object> MenuBoxSliderPanel;

  // Tab numbers of the older gallery widgets, fixed by the painted-rocks mode the game always runs in.
  static constexpr int ProtoSelectionTab = 0;
  static constexpr int QuestTab = 1;
  static constexpr int SimpleGalleryTab = -99;
  static constexpr int DefaultTab = 99;
  static int CurrentTab() { return currentTab; }

  /// Logs "ShowingBusyPanel: isVisible=True|False", tints the overlay with `BusyVisibleColor` (or makes it fully
  /// transparent, blocking input without dimming) and shows it. Calls are not counted.
  static void BusyPanelShow(bool isVisible);
  /// One hide ends any number of shows.
  static void BusyPanelHide();
  static bool IsBusy();

  /// Deactivates every direct child of "Popups".
  static void ClosePopups();
  /// Whether a `ModalPanel` sits on an active object below the canvas; false before the canvas is known.
  static bool IsModalPanelActive();
  /// The `BannerUse` of the first active modal panel, in hierarchy order, whose rule is not `None`; `None` when
  /// there is none or before the canvas is known.
  static ModalPanel::BannerUseType ShouldModalHideBanner();
  /// `Fix` on every active top safe-area resizer below the canvas, then on every bottom one.
  static void ResizePanels();
  /// Whether `object` belongs to the tree the canvas is in.
  static bool CheckIfUI(const Engine::Object& object);
  /// The main camera's viewport point of `worldPosition` in canvas units, the canvas centre at the origin. Zero
  /// without a canvas or a main camera.
  static Engine::Vector2 WorldToCanvas(Engine::Vector3 worldPosition);
  /// Recomputes `canvasScaleFactor`.
  static void CalcScaleFactor();

  /// Notch preview of the content tool: on a new screen size, shows the notch outline exactly on a 1125x2436 screen,
  /// makes the safe-area resizers pretend that screen's insets, and re-lays them out one frame later. Nothing in the
  /// game itself.
  void SetIPhoneXDebug();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine ResizePanelNextFrame();
};

}  // namespace Tessary
