/*
 * Sets up the main canvas in two steps and serves its shared state to the rest of the interface.
 * `Awake` stores the canvas and scaler and fills the static handles by name; `Start` closes what
 * was found, so it relies on `Awake` having run. The static functions read those handles and fall
 * back to doing nothing, or to a neutral value, while one is empty. `SetIPhoneXDebug` works on the
 * instance instead, because it keeps the last screen size there and starts a routine.
 */
#include "ui/shell/plonket_ui.h"

#include <string>

#include "engine/core/failure.h"
#include "engine/render/components/camera.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/collections/screen_utils.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/game_utils_search.h"
#include "painting/capture/capture_viewer.h"
#include "platform/log.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/create_ready_panel.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/gift/gift_create_panel.h"
#include "ui/gift/gift_receive_panel.h"
#include "ui/layout/safe_area_resizers.h"
#include "ui/legacy/flash_panel.h"
#include "ui/notifications/notification_panel.h"
#include "ui/notifications/update_panel.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/rating/rate_popup.h"
#include "ui/share/share_image_panel.h"
#include "ui/shell/ignore_activation.h"

namespace Tessary {
namespace {

using Kelvorin::SDK::Utilities::ScreenUtils::GetScreenSize;

/// The named child's object, or its component of the handle's type.
template <class T>
void Register(Engine::Handle<T>& entry, Engine::Object& root, std::string_view name) {
  if constexpr (std::is_same_v<T, Engine::Object>) {
    entry = GameUtils::DeepChild(root, name);
  } else {
    entry = GameUtils::DeepChild<T>(root, name);
  }
  // A miss is only a warning at this point. `Start` turns it into an error for the panels it
  // closes, which leaves out `Popups` and `MenuBoxSliderPanel`.
  if (!entry) Platform::Log::Warning("PlonketUI: the canvas has no panel named " + std::string(name));
}

/// The active modal panels below the canvas, in hierarchy order.
std::vector<ModalPanel*> ActiveModalPanels() {
  Engine::RectTransform* root = PlonketUI::canvas.Get();
  if (!root) return {};
  // Searched afresh on every call, so no list has to be kept in step as panels open and close.
  return root->GetObject().GetComponentsInChildren<ModalPanel>();
}

}  // namespace

void PlonketUI::Describe(Engine::Fields<PlonketUI>&) {}

void PlonketUI::Awake() {
  Engine::Object& root = GetObject();
  // Yields null when the transform is no `RectTransform`; the functions that need the canvas then
  // take their early return.
  canvas = dynamic_cast<Engine::RectTransform*>(&GetTransform());
  canvasScaler = root.GetComponent<Engine::CanvasScaler>();
  // Needs `canvasScaler`, so it has to follow the assignment above.
  CalcScaleFactor();

  // Walks a copy of the child list, so code that runs on activation may add or move children
  // without disturbing the loop.
  for (Engine::Transform* child : std::vector(GetTransform().Children()))
    if (!child->GetObject().GetComponent<IgnoreActivation>()) child->GetObject().SetActive(true);

  Register(Popups, root, "Popups");
  Register(CaptureViewer, root, "CaptureViewer");
  Register(CreateHeaderPanel, root, "CreateHeaderPanel");
  Register(CreateReadyPanel, root, "CreateReadyPanel");
  Register(NotificationPanel, root, "NotificationPanel");
  Register(CreateCancelPopup, root, "CreateCancelPopup");
  Register(BusyPanel, root, "BusyPanel");
  Register(FingerPanel, root, "FingerPanel");
  Register(DebugiPhoneXBorder, root, "DebugiPhoneXBorder");
  Register(UpdatePanel, root, "UpdatePanel");
  Register(UndoRedoPanel, root, "UndoRedoPanel");
  Register(ShareImagePanel, root, "ShareImagePanel");
  Register(RatePopup, root, "RatePopup");
  Register(FlashPanel, root, "FlashPanel");
  Register(GiftCreatePanel, root, "GiftCreatePanel");
  Register(GiftReceivePanel, root, "GiftReceivePanel");
  Register(MenuBoxSliderPanel, root, "TopRewardBoxSlider");

  // The authored colour has to be read before the first `BusyPanelShow(false)`, which overwrites
  // the image's colour with full transparency.
  if (Engine::Object* busy = BusyPanel.Get())
    if (const auto* image = busy->GetComponent<Engine::Image>()) BusyVisibleColor = image->Color();
}

void PlonketUI::Start() {
  std::string missing;
  // Gathers missing names instead of stopping at the first, so the remaining panels still get
  // closed. With `UpdatePanel` and `RatePopup` empty, `missing` ends as "UpdatePanel, RatePopup".
  const auto close = [&missing](auto& entry, std::string_view name, auto&& action) {
    if (auto* found = entry.Get()) {
      action(*found);
    } else {
      missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
  };
  const auto deactivate = [](auto& component) { component.GetObject().SetActive(false); };
  const auto setInactive = [](auto& panel) { panel.SetIsActive(false); };
  close(CaptureViewer, "CaptureViewer", deactivate);
  close(CreateHeaderPanel, "CreateHeaderPanel", setInactive);
  close(CreateReadyPanel, "CreateReadyPanel", setInactive);
  close(NotificationPanel, "NotificationPanel", [](Tessary::NotificationPanel& toast) { toast.Init(); });
  close(CreateCancelPopup, "CreateCancelPopup", [](Engine::Object& popup) { popup.SetActive(false); });
  close(FingerPanel, "FingerPanel", [](Tessary::FingerPanel& finger) { finger.Init(); });
  close(DebugiPhoneXBorder, "DebugiPhoneXBorder", [](Engine::Object& border) { border.SetActive(false); });
  close(UpdatePanel, "UpdatePanel", setInactive);
  close(BusyPanel, "BusyPanel", [](Engine::Object&) { BusyPanelHide(); });
  close(UndoRedoPanel, "UndoRedoPanel", setInactive);
  close(ShareImagePanel, "ShareImagePanel", setInactive);
  close(RatePopup, "RatePopup", setInactive);
  close(FlashPanel, "FlashPanel", [](Tessary::FlashPanel& flash) { flash.Hide(true); });
  close(GiftCreatePanel, "GiftCreatePanel", setInactive);
  close(GiftReceivePanel, "GiftReceivePanel", setInactive);
  // Thrown last, when every panel that was found is already in its closed state.
  if (!missing.empty()) throw Engine::NullError("PlonketUI: the canvas \"" + Name() + "\" lacks the panels " + missing);
}

void PlonketUI::BusyPanelShow(bool isVisible) {
  Platform::Log::Info(std::string("ShowingBusyPanel: isVisible=") + (isVisible ? "True" : "False"));
  Engine::Object* panel = BusyPanel.Get();
  if (!panel) return;
  // The colour is set on every show because an earlier transparent show leaves alpha 0 in the
  // image. An overlay without an image is still activated below.
  if (auto* image = panel->GetComponent<Engine::Image>())
    image->SetColor(isVisible ? BusyVisibleColor : Engine::Color{0, 0, 0, 0});
  panel->SetActive(true);
}

void PlonketUI::BusyPanelHide() {
  if (Engine::Object* panel = BusyPanel.Get()) panel->SetActive(false);
}

// Also true after `BusyPanelShow(false)`, whose overlay is invisible but active.
bool PlonketUI::IsBusy() {
  const Engine::Object* panel = BusyPanel.Get();
  return panel && panel->ActiveSelf();
}

void PlonketUI::ClosePopups() {
  Engine::Object* popups = Popups.Get();
  if (!popups) return;
  // "Popups" itself stays active, so a pop-up can later be opened by activating just its own
  // object. The copy keeps the loop valid if a closing pop-up changes the list.
  for (Engine::Transform* child : std::vector(popups->GetTransform().Children())) child->GetObject().SetActive(false);
}

bool PlonketUI::IsModalPanelActive() { return !ActiveModalPanels().empty(); }

ModalPanel::BannerUseType PlonketUI::ShouldModalHideBanner() {
  // Panels with the rule `None` are passed over rather than ending the search: for `None`,
  // `DisableBanner`, `HideBanner` in hierarchy order the result is `DisableBanner`.
  for (const ModalPanel* panel : ActiveModalPanels())
    if (panel->BannerUse != ModalPanel::BannerUseType::None) return panel->BannerUse;
  return ModalPanel::BannerUseType::None;
}

void PlonketUI::ResizePanels() {
  Engine::RectTransform* root = canvas.Get();
  if (!root) return;
  for (ResizeBySafeAreaTop* resizer : root->GetObject().GetComponentsInChildren<ResizeBySafeAreaTop>()) resizer->Fix();
  for (ResizeBySafeAreaBottom* resizer : root->GetObject().GetComponentsInChildren<ResizeBySafeAreaBottom>())
    resizer->Fix();
}

bool PlonketUI::CheckIfUI(const Engine::Object& object) {
  Engine::RectTransform* root = canvas.Get();
  // Compares topmost transforms, so an object beside the canvas under a common root counts as
  // well.
  return root && object.GetTransform().Root() == root->Root();
}

Engine::Vector2 PlonketUI::WorldToCanvas(Engine::Vector3 worldPosition) {
  Engine::RectTransform* root = canvas.Get();
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!root || !camera) return Engine::Vector2(0);
  const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
  const Engine::Vector2 pixels = camera->PixelSize();
  const Engine::Vector2 size = root->Rect().Size();
  // Scales pixels to the canvas size, then shifts the origin from the corner to the centre. On a
  // 1000x2000 camera and a 500x1000 canvas, screen point (750, 500) gives 375 - 250 = 125 and 250
  // - 500 = -250.
  return {screen.x / pixels.x * size.x - size.x * 0.5F, screen.y / pixels.y * size.y - size.y * 0.5F};
}

void PlonketUI::CalcScaleFactor() {
  const Engine::CanvasScaler* scaler = canvasScaler.Get();
  const float width = GetScreenSize().x;
  // The width check prevents a division by zero; when it fails, the previous factor stays,
  // initially 1. A reference width of 1080 on a 1440 pixel wide screen gives 0.75.
  if (scaler && width > 0) canvasScaleFactor = scaler->ReferenceResolution().x / width;
}

void PlonketUI::SetIPhoneXDebug() {
  if (!Kelvorin::EditorMode::IsInsideEditor()) return;
  const Engine::Vector2 size = GetScreenSize();
  const std::array<int, 2> screen{static_cast<int>(size.x), static_cast<int>(size.y)};
  // Makes repeated calls cheap: without it each call would start another routine. `resolution`
  // begins as 0x0, so the first real size gets through.
  if (screen == resolution) return;
  resolution = screen;
  const bool notch = screen == std::array<int, 2>{1125, 2436};
  if (Engine::Object* border = DebugiPhoneXBorder.Get()) border->SetActive(notch);
  // Both flags are written before the routine reaches `ResizePanels`, so its `Fix` calls see the
  // new setting. Any other size clears them again.
  ResizeBySafeAreaTop::DEBUG = notch;
  ResizeBySafeAreaBottom::DEBUG = notch;
  StartRoutine(ResizePanelNextFrame());
}

Engine::Routine PlonketUI::ResizePanelNextFrame() {
  // Puts the `Fix` calls in the frame after the size change was noticed.
  co_await Engine::WaitForNextFrame{};
  ResizePanels();
}

}  // namespace Tessary
