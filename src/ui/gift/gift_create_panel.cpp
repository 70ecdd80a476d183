/*
 * Leads the user through wrapping a gift by switching child objects on and off; no variable holds
 * the current step. `Show` opens the box step, a pick reveals that step's next button, and the
 * ribbon's next button requests the link. The answer comes back through `CreateGiftCallback`,
 * which opens the share step or closes the panel. Routines blend the colours and hold back the
 * close button, and hiding the panel stops them. Both ways out, failure and cancel, reach
 * `BackToPlay`, which shows the rock again only for a panel opened from play.
 */
#include "ui/gift/gift_create_panel.h"

#include <exception>
#include <utility>

#include "ads/ad_manager.h"
#include "data/paintings/plonket_data.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "foundation/legacy/game_utils_random.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/app/app_manager.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "services/device/device_stand_in.h"
#include "services/remote_config/remote_config_helper.h"
#include "social/gifts/gift_handler.h"
#include "ui/notifications/notification_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {

namespace {

constexpr float ColorChangeSeconds = 0.35F;
constexpr float BusyCloseSeconds = 5;

// Drops the image's own transparency: a swatch of (0.2, 0.4, 0.6, 0.5) gives (0.2, 0.4, 0.6, 1).
Engine::Color Opaque(Engine::Color color) { return {color.r, color.g, color.b, 1}; }

// A child that `Awake` did not find leaves an empty handle, and switching it is skipped.
void ShowObject(const Engine::Handle<Engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void GiftCreatePanel::Describe(Engine::Fields<GiftCreatePanel>& fields) {
  fields.Field("defaultBoxColor", &GiftCreatePanel::defaultBoxColor)
      .Field("defaultRibbonColor", &GiftCreatePanel::defaultRibbonColor)
      .Operation("OnChangeBoxColorNext", &GiftCreatePanel::OnChangeBoxColorNext)
      .Operation("OnChangeRibbonColorNext", &GiftCreatePanel::OnChangeRibbonColorNext)
      .Operation("OnShare", &GiftCreatePanel::OnShare)
      .Operation("OnCancel", &GiftCreatePanel::OnCancel);
}

void GiftCreatePanel::Awake() {
  Engine::Object& root = GetObject();
  GiftCreateBusyPanel = GameUtils::DeepChild(root, "GiftCreateBusyPanel");
  BoxColorPanel = GameUtils::DeepChild(root, "BoxColorPanel");
  RibbonColorPanel = GameUtils::DeepChild(root, "RibbonColorPanel");
  GiftSharePanel = GameUtils::DeepChild(root, "GiftSharePanel");
  BoxColorNextButton = GameUtils::DeepChild(root, "BoxColorNextButton");
  RibbonColorNextButton = GameUtils::DeepChild(root, "RibbonColorNextButton");
  CloseGiftCreateBtn = GameUtils::DeepChild(root, "CloseGiftCreateBtn");
  Gift = GameUtils::DeepChild<Engine::Animator>(root, "Gift");
  PlonketIcon = GameUtils::DeepChild<Engine::RawImage>(root, "PlonketIcon");
}

void GiftCreatePanel::Start() {
  if (GiftHandler* handler = GiftHandler::Instance()) {
    // The handler's list can hold the callback longer than this panel exists, so it captures a
    // handle that can be tested, not a bare `this`.
    const Engine::Handle<GiftCreatePanel> self(this);
    handler->CreateGiftCallback.push_back([self](bool result) {
      if (self) self->CreateGiftCallback(result);
    });
  }
}

bool GiftCreatePanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void GiftCreatePanel::SetIsActive(bool active) {
  if (!active) {
    StopAllRoutines();
    if (GiftHandler* handler = GiftHandler::Instance()) handler->Stop();
  }
  GetObject().SetActive(active);
}

void GiftCreatePanel::Show(std::shared_ptr<PlonketData> data, bool opensFromPlay) {
  // All refusals come before the first change, so a refused call leaves the panel, the painting
  // session and the rock as they were.
  if (!data || !data->CanBeGifted()) {
    Platform::Log::Error("Unexpected Gift on Ungiftable Plonket.");
    return;
  }
  if (Services::DeviceStandIn::Instance().NetworkReachability() == "NotReachable") {
    NotificationPanel::ShowNotification(UiTexts::Get("No internet connection. Please connect."));
    return;
  }
  if (!Kelvorin::SDK::RemoteConfigHelper::IsInitialized) {
    NotificationPanel::ShowNotification(UiTexts::Get("Unable to send gift. Please try again later."));
    return;
  }
  fromPlay = opensFromPlay;
  if (fromPlay) {
    if (PlonketCreate* session = PlonketCreate::Instance()) session->OnFinalize(false);
    if (TessaryManager* manager = TessaryManager::Instance()) manager->HideRock();
  }
  SetIsActive(true);
  clickedShare = false;

  ClearSelection(BoxColorPanel);
  ClearSelection(RibbonColorPanel);
  // A duration of 0 sets the default without a blend. Only the drawing changes, not `boxColor` or
  // `ribbonColor`; the next buttons are hidden below until a pick, and the pick fills those in
  // before the link is requested.
  StartRoutine(ChangeColorCR(defaultBoxColor, "BoxImage", 0));
  StartRoutine(ChangeColorCR(defaultRibbonColor, "RibbonImage", 0));

  // `data` is empty after the move, so the lines below read the member.
  plonketData = std::move(data);
  if (PlonketIcon) PlonketIcon->SetTexture(plonketData->Icon());
  if (Gift) {
    Gift->GetObject().SetActive(true);
    Gift->SetTrigger("QuabbleDrop");
  }

  ShowObject(GiftCreateBusyPanel, false);
  ShowObject(BoxColorPanel, true);
  ShowObject(RibbonColorPanel, false);
  ShowObject(GiftSharePanel, false);
  ShowObject(BoxColorNextButton, false);
  ShowObject(RibbonColorNextButton, false);
  ShowObject(CloseGiftCreateBtn, true);

  AppManager::AnalyticsEvent("GiftCreateInit");
  AppManager::SetAnalyticsScreen("GiftCreate", "GiftCreate");
}

// Switches off the images of the direct children of "Colors" only. Those are the selection frames;
// the swatches one level deeper stay visible.
void GiftCreatePanel::ClearSelection(const Engine::Handle<Engine::Object>& list) {
  if (!list) return;
  Engine::Object* colors = GameUtils::DeepChild(*list, "Colors");
  if (!colors) return;
  for (Engine::Transform* entry : colors->GetTransform().Children())
    if (auto* frame = entry->GetObject().GetComponent<Engine::Image>()) frame->SetEnabled(false);
}

void GiftCreatePanel::PickColor(const Engine::Handle<Engine::Image>& image, bool ribbon) {
  if (!image) return;
  const Engine::Color color = Opaque(image->Color());
  (ribbon ? ribbonColor : boxColor) = color;
  // Every frame goes off before the picked one goes on, so the list shows one selection at a time,
  // also when the same colour is picked again.
  ClearSelection(ribbon ? RibbonColorPanel : BoxColorPanel);
  if (Engine::Transform* parent = image->GetObject().GetTransform().Parent())
    if (auto* frame = parent->GetObject().GetComponent<Engine::Image>()) frame->SetEnabled(true);
  StartRoutine(ChangeColorCR(color, ribbon ? "RibbonImage" : "BoxImage", ColorChangeSeconds));
  ShowObject(ribbon ? RibbonColorNextButton : BoxColorNextButton, true);
}

void GiftCreatePanel::OnChangeBoxColor(const Engine::Handle<Engine::Image>& image) { PickColor(image, false); }

void GiftCreatePanel::OnChangeRibbonColor(const Engine::Handle<Engine::Image>& image) { PickColor(image, true); }

// The colour and prefix are taken by value because the routine goes on after the caller has
// returned; references to the caller's temporaries would dangle at the first wait.
Engine::Routine GiftCreatePanel::ChangeColorCR(Engine::Color color, std::string prefix, float duration) {
  std::vector<Engine::Image*> images;
  // The "Top" names are searched first, so `images.front()` is a top image whenever one exists,
  // and its colour becomes the start of the blend.
  for (const std::string& name : {prefix + "Top", prefix + "Bottom"})
    for (Engine::Transform* node : GameUtils::FindDeepChildren(GetObject().GetTransform(), name))
      if (auto* image = node->GetObject().GetComponent<Engine::Image>()) images.push_back(image);
  if (images.empty()) co_return;
  if (duration <= 0) {
    for (Engine::Image* image : images) image->SetColor(color);
    co_return;
  }
  const Engine::Color from = images.front()->Color();
  // The first image stands for the whole set: if it already has the colour, as after picking the
  // same swatch twice, there is nothing to animate.
  if (from == color) co_return;
  const double start = Engine::Time::GameTime();
  while (true) {
    const double elapsed = Engine::Time::GameTime() - start;
    const Engine::Color blended = Engine::Lerp(from, color, static_cast<float>(elapsed / duration));
    for (Engine::Image* image : images) image->SetColor(blended);
    // Tested after the colours are written, so the frame that reaches the end still paints. With
    // 0.35 seconds, 0.07 elapsed gives a blend of 0.2, and the first frame at or past 0.35 is the
    // last.
    if (elapsed >= duration) co_return;
    co_await Engine::WaitForNextFrame{};
  }
}

void GiftCreatePanel::FireGift(const char* trigger) {
  if (Gift) Gift->SetTrigger(trigger);
}

void GiftCreatePanel::OnChangeBoxColorNext() {
  FireGift("CoverClose");
  ShowObject(BoxColorPanel, false);
  ShowObject(RibbonColorPanel, true);
}

void GiftCreatePanel::OnChangeRibbonColorNext() {
  ShowObject(RibbonColorPanel, false);
  ShowObject(GiftCreateBusyPanel, true);
  // Started before the request, so a failure below, which hides the panel, also stops this wait.
  StartRoutine(DelayedShowBusyClose());
  try {
    GiftHandler* handler = GiftHandler::Instance();
    // A missing handler is thrown so that it takes the same path as a failed request: notice, log
    // entry, then the callback with false.
    if (!handler) throw Engine::NullError("No gift handler");
    handler->CreateGiftDynamicLink(plonketData);
  } catch (const std::exception& error) {
    NotificationPanel::ShowNotification(UiTexts::Get("Unable to send gift. Please try again later."));
    Platform::Log::Error(error.what());
    CreateGiftCallback(false);
  }
}

// Keeps the user from closing during the first five seconds of the wait, then offers the way out
// even if the link is still pending. An earlier success shows the button sooner, and showing it
// again here changes nothing.
Engine::Routine GiftCreatePanel::DelayedShowBusyClose() {
  ShowObject(CloseGiftCreateBtn, false);
  co_await Engine::WaitForSeconds{BusyCloseSeconds};
  ShowObject(CloseGiftCreateBtn, true);
}

void GiftCreatePanel::CreateGiftCallback(bool result) {
  // An answer can arrive after the user has cancelled; acting on it would switch steps in a hidden
  // panel or bring the rock back a second time.
  if (!IsActive()) return;
  ShowObject(GiftCreateBusyPanel, false);
  ShowObject(CloseGiftCreateBtn, true);
  if (result) {
    ShowObject(GiftSharePanel, true);
    return;
  }
  // A failure closes directly, without the ad that `OnCancel` may ask for.
  SetIsActive(false);
  BackToPlay();
}

void GiftCreatePanel::OnShare(const std::string& type) {
  clickedShare = true;
  if (AppManager* app = AppManager::Instance()) app->OnShareRecording(type);
}

void GiftCreatePanel::OnCancel() {
  SetIsActive(false);
  PlonketUI::BusyPanelShow(true);
  bool asked = false;
  // `Show` sends this event each time it opens the panel. A count of 1 skips the ad, while 2 or
  // more asks for one.
  if (AppManager::GetEventCount("GiftCreateInit") > 1)
    if (AdManager* ads = AdManager::Instance()) {
      const Engine::Handle<GiftCreatePanel> self(this);
      // One handler serves all three outcomes passed to the ad call. The panel is already hidden
      // by then, so it tests only that the panel still exists.
      const auto close = [self] {
        if (self) self->CloseAfterAdHandler();
      };
      asked = ads->ShowIfAvailable(AdFlow::ShareDone, close, close, close);
    }
  // Without an ad under way no callback will come, so the closing steps run at once; otherwise the
  // busy panel would stay up.
  if (!asked) CloseAfterAdHandler();
}

void GiftCreatePanel::CloseAfterAdHandler() {
  // The rock returns while the busy panel still covers the view, and only then is the cover taken
  // off.
  BackToPlay();
  PlonketUI::BusyPanelHide();
}

void GiftCreatePanel::BackToPlay() {
  if (!fromPlay) return;
  if (TessaryManager* manager = TessaryManager::Instance()) manager->ShowCurrentRock();
}

Engine::Color GiftCreatePanel::GetRandomBoxColor(bool ribbon) {
  std::vector<Engine::Color>& cache = ribbon ? ribbonColors : boxColors;
  // The list is read once and then served from the cache, so later changes to the buttons are not
  // seen. A search that finds nothing leaves the cache empty and is repeated on the next call.
  if (cache.empty())
    if (const Engine::Handle<Engine::Object>& list = ribbon ? RibbonColorPanel : BoxColorPanel)
      if (Engine::Object* scroll = GameUtils::DeepChild(*list, "ColorScrollRect"))
        for (Engine::Button* button : scroll->GetComponentsInChildren<Engine::Button>(true))
          if (auto* image = button->GetObject().GetComponent<Engine::Image>()) cache.push_back(Opaque(image->Color()));
  return GameUtils::RandomItem(cache);
}

}  // namespace Tessary
