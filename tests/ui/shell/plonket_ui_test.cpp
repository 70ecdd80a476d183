/*
 * Builds a small canvas by hand for the tests and checks how PlonketUI finds its panels, closes
 * them on the first frame, and answers for busy state, popups, scale and modal panels. The fixture
 * makes the nodes but does not attach PlonketUI, so a test can still change the tree before Start
 * does so. Start fills the static references at once, while the closing waits for the next Frame;
 * many tests depend on which side of that frame they look. The later tests follow ModalPanel's
 * open and close events into the banner rule, the finger and the gift panel.
 */
#include "ui/shell/plonket_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/components/camera.h"
#include "engine/ui/image.h"
#include "foundation/legacy/game_utils_search.h"
#include "painting/capture/capture_viewer.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/create_ready_panel.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/gift/gift_create_panel.h"
#include "ui/gift/gift_receive_panel.h"
#include "ui/legacy/flash_panel.h"
#include "ui/notifications/notification_panel.h"
#include "ui/notifications/update_panel.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/rating/rate_popup.h"
#include "ui/screen_fixture.h"
#include "ui/share/share_image_panel.h"
#include "ui/shell/ignore_activation.h"
#include "ui/shell/modal_panel.h"

namespace Tessary::Testing {
namespace {

using Engine::Object;
using BannerUse = ModalPanel::BannerUseType;

/// The main canvas with every shared panel, some nested, some authored inactive.
class PlonketUITest : public ScreenTest {
 protected:
  // Node names are the keys by which the tests find these panels, so renaming one here breaks the
  // lookups. BusyPanel and UpdatePanel are inactive, which makes registration prove that it also
  // finds inactive nodes.
  void SetUp() override {
    ScreenTest::SetUp();
    root = &MakeScaledCanvas().GetObject();
    Engine::Transform& canvas = root->GetTransform();
    Engine::Transform& create = Node("CreateArea", canvas).GetTransform();
    Engine::Transform& popups = Node("Popups", canvas).GetTransform();
    // Two levels below the Popups container, so that ClosePopups can be seen to stop at the
    // container's direct children.
    popup = &Node("RepaintPopup", popups);
    Node("Inner", popup->GetTransform());
    Panel<CaptureViewer>("CaptureViewer", create);
    // The header requires its next button's two looks.
    Object& header = Node("CreateHeaderPanel", create);
    Object& next = Node("NextButton", header.GetTransform());
    Node("V-Image", next.GetTransform());
    Node("V-Image-Green", next.GetTransform());
    // Attached by hand after the children exist; Panel would attach the component before
    // NextButton was there.
    header.AddComponent<CreateHeaderPanel>();
    Panel<CreateReadyPanel>("CreateReadyPanel", create);
    Panel<NotificationPanel>("NotificationPanel", canvas);
    Node("CreateCancelPopup", popups);
    busy = &Node("BusyPanel", canvas, false);
    // The colour is set before PlonketUI is attached, since Start reads it from here into
    // BusyVisibleColor.
    busy->AddComponent<Engine::Image>().SetColor(authoredBusy);
    Object& finger = Panel<FingerPanel>("FingerPanel", canvas);
    pointer = &Node("FingerTarget", finger.GetTransform());
    Node("DebugiPhoneXBorder", canvas);
    Panel<UpdatePanel>("UpdatePanel", canvas, false);
    Panel<UndoRedoPanel>("UndoRedoPanel", create);
    Panel<ShareImagePanel>("ShareImagePanel", canvas);
    Panel<RatePopup>("RatePopup", popups);
    Panel<FlashPanel>("FlashPanel", canvas);
    Panel<GiftCreatePanel>("GiftCreatePanel", canvas);
    Panel<GiftReceivePanel>("GiftReceivePanel", canvas);
    Node("TopRewardBoxSlider", canvas);
  }

  // Attaches T at once and returns the node, not the component, so that a caller can hang children
  // under it, as the finger does.
  template <class T>
  Object& Panel(const std::string& name, Engine::Transform& parent, bool active = true) {
    Object& node = Node(name, parent, active);
    node.AddComponent<T>();
    return node;
  }

  // Call after the last change to the tree that registration should see.
  PlonketUI& Start() { return root->AddComponent<PlonketUI>(); }

  // Plain pointers into the scene, filled by SetUp; they own nothing.
  Object* root = nullptr;
  Object* popup = nullptr;
  Object* busy = nullptr;
  Object* pointer = nullptr;
  // Differs from transparent black in each channel, so the tinted and the transparent overlay
  // cannot be confused.
  const Engine::Color authoredBusy{0.2F, 0.1F, 0.05F, 0.6F};
};

TEST_F(PlonketUITest, RegistersEachSharedPanelByItsName) {
  Start();
  // Functions rather than values, because the references come in two kinds: some hold an object,
  // others a component whose object has to be fetched. The last field, MenuBoxSliderPanel, is the
  // one whose name differs from its node's.
  const std::pair<const char*, std::function<Object*()>> entries[] = {
      {"Popups", [] { return PlonketUI::Popups.Get(); }},
      {"CaptureViewer", [] { return &PlonketUI::CaptureViewer->GetObject(); }},
      {"CreateHeaderPanel", [] { return &PlonketUI::CreateHeaderPanel->GetObject(); }},
      {"CreateReadyPanel", [] { return &PlonketUI::CreateReadyPanel->GetObject(); }},
      {"NotificationPanel", [] { return &PlonketUI::NotificationPanel->GetObject(); }},
      {"CreateCancelPopup", [] { return PlonketUI::CreateCancelPopup.Get(); }},
      {"BusyPanel", [] { return PlonketUI::BusyPanel.Get(); }},
      {"FingerPanel", [] { return &PlonketUI::FingerPanel->GetObject(); }},
      {"DebugiPhoneXBorder", [] { return PlonketUI::DebugiPhoneXBorder.Get(); }},
      {"UpdatePanel", [] { return &PlonketUI::UpdatePanel->GetObject(); }},
      {"UndoRedoPanel", [] { return &PlonketUI::UndoRedoPanel->GetObject(); }},
      {"ShareImagePanel", [] { return &PlonketUI::ShareImagePanel->GetObject(); }},
      {"RatePopup", [] { return &PlonketUI::RatePopup->GetObject(); }},
      {"FlashPanel", [] { return &PlonketUI::FlashPanel->GetObject(); }},
      {"GiftCreatePanel", [] { return &PlonketUI::GiftCreatePanel->GetObject(); }},
      {"GiftReceivePanel", [] { return &PlonketUI::GiftReceivePanel->GetObject(); }},
      {"TopRewardBoxSlider", [] { return PlonketUI::MenuBoxSliderPanel.Get(); }},
  };
  for (const auto& [name, entry] : entries) {
    Object* found = entry();
    // Asserted, not expected, because the next line dereferences the object.
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->Name(), name);
  }
  EXPECT_EQ(PlonketUI::canvas.Get(), &root->GetTransform());
  EXPECT_EQ(PlonketUI::BusyVisibleColor, authoredBusy);
}

TEST_F(PlonketUITest, FirstFrameClosesEveryPanelButThePopupContainer) {
  Start();
  // Switched on after Start, so the check below passes only if the first frame turns it off.
  pointer->SetActive(true);
  Frame();
  // Looked up by name in the tree, so DeepChild has to find nodes that are inactive by now.
  // FingerPanel and TopRewardBoxSlider are not in the list; the test makes no claim about them.
  for (const char* name : {"CaptureViewer", "CreateHeaderPanel", "CreateReadyPanel", "NotificationPanel",
                           "CreateCancelPopup", "BusyPanel", "DebugiPhoneXBorder", "UpdatePanel", "UndoRedoPanel",
                           "ShareImagePanel", "RatePopup", "FlashPanel", "GiftCreatePanel", "GiftReceivePanel"})
    EXPECT_FALSE(GameUtils::DeepChild(*root, name)->ActiveSelf()) << name;
  EXPECT_TRUE(PlonketUI::Popups->ActiveSelf());
  // The notification panel's own static reference is set even though its object is closed by now.
  EXPECT_EQ(NotificationPanel::panel.Get(), &PlonketUI::NotificationPanel->GetObject());
  EXPECT_FALSE(pointer->ActiveSelf()) << "the finger starts off";
  // The message part runs only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(PlonketUITest, MissingPanelsAreNamedAndThePresentOnesStillClose) {
  Object::Destroy(*GameUtils::DeepChild(*root, "UpdatePanel"));
  Object::Destroy(*GameUtils::DeepChild(*root, "FlashPanel"));
  // A frame passes between the destructions and Start, so registration searches a tree without the
  // two panels.
  Frame();
  Start();
  EXPECT_FALSE(PlonketUI::UpdatePanel);
  Frame();
  EXPECT_FALSE(PlonketUI::GiftReceivePanel->IsActive()) << "panels after the missing ones close too";
  // One message has to name both panels, UpdatePanel before FlashPanel, and it has to be the last
  // one logged.
  const std::string& error = logged.back();
  EXPECT_NE(error.find("lacks the panels UpdatePanel, FlashPanel"), std::string::npos) << error;
}

TEST_F(PlonketUITest, ActivatesTheCanvasChildrenUnlessTheyIgnoreActivation) {
  Object& menu = Node("MenuPanel", root->GetTransform(), false);
  Object& debug = Node("DebugPanel", root->GetTransform(), false);
  debug.AddComponent<IgnoreActivation>();
  Object& nested = Node("AboutPanel", menu.GetTransform(), false);
  // No Frame follows, because the first frame would close BusyPanel again and hide that Start had
  // activated it. AboutPanel keeps its own inactive flag although its parent is now on.
  Start();
  EXPECT_TRUE(menu.ActiveSelf());
  EXPECT_TRUE(busy->ActiveSelf()) << "activated, then closed on the first frame";
  EXPECT_FALSE(debug.ActiveSelf());
  EXPECT_FALSE(nested.ActiveSelf()) << "only direct children";
}

TEST_F(PlonketUITest, BusyOverlayTintsOrTurnsTransparentAndOneHideEndsAllShows) {
  Start();
  Frame();
  auto* image = busy->GetComponent<Engine::Image>();
  PlonketUI::BusyPanelShow(true);
  EXPECT_TRUE(busy->ActiveSelf());
  EXPECT_EQ(image->Color(), authoredBusy);
  // A second show while the overlay is already up changes its colour: true gives BusyVisibleColor,
  // false gives fully transparent. The object stays active in both cases.
  PlonketUI::BusyPanelShow(false);
  EXPECT_TRUE(PlonketUI::IsBusy());
  EXPECT_EQ(image->Color(), (Engine::Color{0, 0, 0, 0})) << "blocks input without dimming";
  PlonketUI::BusyPanelShow(true);
  // Three shows have gone before this single hide. If shows were counted, two would remain and
  // IsBusy would still be true.
  PlonketUI::BusyPanelHide();
  EXPECT_FALSE(PlonketUI::IsBusy());
}

TEST_F(PlonketUITest, ClosePopupsDeactivatesTheContainersChildrenOnly) {
  Start();
  Frame();
  Object& inner = *GameUtils::DeepChild(*popup, "Inner");
  PlonketUI::ClosePopups();
  EXPECT_FALSE(popup->ActiveSelf());
  // ActiveSelf is the node's own flag, so Inner stays on though its parent is off, and shows again
  // once RepaintPopup is reopened.
  EXPECT_TRUE(inner.ActiveSelf());
  EXPECT_TRUE(PlonketUI::Popups->ActiveSelf());
}

TEST_F(PlonketUITest, ScaleFactorIsReferenceWidthOverScreenWidth) {
  // Set before Start, which computes the factor from the current screen: 540 / 1080 = 0.5.
  SetScreen(1080, 1920);
  Start();
  EXPECT_FLOAT_EQ(PlonketUI::canvasScaleFactor, 0.5F);
  SetScreen(1350, 2400);
  // After a later change of screen the factor is recomputed by this call: 540 / 1350 = 0.4.
  PlonketUI::CalcScaleFactor();
  EXPECT_FLOAT_EQ(PlonketUI::canvasScaleFactor, 0.4F);
}

TEST_F(PlonketUITest, CheckIfUIIsTrueForTheCanvasTreeOnly) {
  Start();
  // RepaintPopup is a grandchild of the canvas, so the check has to climb more than one parent.
  EXPECT_TRUE(PlonketUI::CheckIfUI(*popup));
  EXPECT_FALSE(PlonketUI::CheckIfUI(Object::Create("Rock")));
}

TEST_F(PlonketUITest, WorldToCanvasPutsTheViewportOnTheCanvasAroundItsCentre) {
  Start();
  EXPECT_EQ(PlonketUI::WorldToCanvas({1, 1, 10}), Engine::Vector2(0)) << "no camera";
  // Created after Start, and still found by the next conversion without another Start.
  auto& camera = Object::Create("Main Camera").AddComponent<Engine::Camera>();
  camera.Orthographic = true;
  camera.OrthographicSize = 5;
  // The view is 10 units tall and 5.625 wide; the canvas 540x960.
  const Engine::Vector2 atRightEdge = PlonketUI::WorldToCanvas({2.8125F, 0, 10});
  const Engine::Vector2 quarterDown = PlonketUI::WorldToCanvas({0, -2.5F, 10});
  EXPECT_NEAR(atRightEdge.x, 270, 1e-2);
  EXPECT_NEAR(atRightEdge.y, 0, 1e-2);
  EXPECT_NEAR(quarterDown.y, -240, 1e-2);
}

TEST_F(PlonketUITest, ModalPanelsRaiseTheirNameAsTheyOpenAndCloseAndSetTheBannerRule) {
  Start();
  Frame();
  std::vector<std::pair<std::string, BannerUse>> heard;
  // The banner rule is read inside the listeners to pin the moment: a panel already counts when
  // its open event is raised, and no longer counts when its close event is.
  ModalPanel::OnEnableAction.AddListener(
      [&](std::string name) { heard.emplace_back("open " + name, PlonketUI::ShouldModalHideBanner()); });
  ModalPanel::OnDisableAction.AddListener(
      [&](std::string name) { heard.emplace_back("close " + name, PlonketUI::ShouldModalHideBanner()); });
  Object& settings = Node("SettingsPanel", root->GetTransform(), false);
  // The node is still inactive, so adding the component raises nothing and the rule is in place
  // before the open event.
  settings.AddComponent<ModalPanel>().BannerUse = BannerUse::DisableBanner;
  settings.SetActive(true);
  EXPECT_TRUE(PlonketUI::IsModalPanelActive());
  settings.SetActive(false);
  EXPECT_FALSE(PlonketUI::IsModalPanelActive());
  const std::vector<std::pair<std::string, BannerUse>> expected = {{"open SettingsPanel", BannerUse::DisableBanner},
                                                                   {"close SettingsPanel", BannerUse::None}};
  // Compares the whole list, so a repeated or extra event fails too.
  EXPECT_EQ(heard, expected);
}

TEST_F(PlonketUITest, BannerRuleIsTheFirstActivePanelsThatIsNotNone) {
  struct Case {
    const char* name;
    // An empty rule leaves the component's own default, which the last case expects to be
    // HideBanner.
    std::vector<std::pair<std::optional<BannerUse>, bool>> panels;  // rule (none: as authored by default), active
    BannerUse expected;
  };
  const Case cases[] = {
      {"no panel", {}, BannerUse::None},
      {"only None", {{BannerUse::None, true}}, BannerUse::None},
      {"None, then DisableBanner",
       {{BannerUse::None, true}, {BannerUse::DisableBanner, true}},
       BannerUse::DisableBanner},
      {"an inactive HideBanner", {{BannerUse::HideBanner, false}}, BannerUse::None},
      {"first wins", {{BannerUse::DisableBanner, true}, {BannerUse::HideBanner, true}}, BannerUse::DisableBanner},
      {"default rule", {{std::nullopt, true}}, BannerUse::HideBanner},
  };
  Start();
  Frame();
  for (const Case& each : cases) {
    Object& holder = Node("Holder", root->GetTransform());
    // Panels are made in the listed order, which is the order they are searched in. In the third
    // case the first panel says None and is passed over, so the second one's DisableBanner is the
    // answer.
    for (const auto& [rule, active] : each.panels) {
      auto& panel = Node("Panel", holder.GetTransform(), active).AddComponent<ModalPanel>();
      if (rule) panel.BannerUse = *rule;
    }
    EXPECT_EQ(PlonketUI::ShouldModalHideBanner(), each.expected) << each.name;
    // Without this and the frame after it, a panel of this case could still be the first one found
    // in the next.
    Object::Destroy(holder);
    Frame();
  }
}

// Uses the plain screen fixture, so no PlonketUI is attached. The panel is active, yet the queries
// answer false and None instead of failing.
TEST_F(ScreenTest, WithoutTheCanvasNoModalPanelCounts) {
  Node("Lonely", MakeCanvas("Other").GetRectTransform()).AddComponent<ModalPanel>();
  EXPECT_FALSE(PlonketUI::IsModalPanelActive());
  EXPECT_EQ(PlonketUI::ShouldModalHideBanner(), BannerUse::None);
}

TEST_F(PlonketUITest, TheFingerGoesOffWhenAModalPanelOpens) {
  Start();
  Frame();
  // After the first frame, which would have turned it off by itself.
  pointer->SetActive(true);
  // The node is active, so adding the component already counts as opening, and the finger goes off
  // without another frame.
  Node("RatingPanel", root->GetTransform()).AddComponent<ModalPanel>();
  EXPECT_FALSE(pointer->ActiveSelf());
}

TEST_F(ScreenTest, GiftPanelClosesForOtherModalPanelsButNotForGatesOrTheUpdatePrompt) {
  // The second value says whether the gift panel stays open. The other object carries nothing but
  // a ModalPanel, so its name alone makes the difference; the gift panel's own name is among those
  // that keep it open.
  const std::pair<const char*, bool> opened[] = {
      {"UpdatePanel", true}, {"AppGatePanelEU", true}, {"GiftReceivePanel", true}, {"SettingsPanel", false}};
  Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
  for (const auto& [name, staysOpen] : opened) {
    // A new gift panel for each case, since one closed by an earlier case would spoil the next.
    auto& gift = Node("GiftReceivePanel", canvas).AddComponent<GiftReceivePanel>();
    Frame();
    Object& other = Node(name, canvas, false);
    other.AddComponent<ModalPanel>();
    other.SetActive(true);
    EXPECT_EQ(gift.IsActive(), staysOpen) << name;
    Object::Destroy(gift.GetObject());
    Object::Destroy(other);
    Frame();
  }
}

}  // namespace
}  // namespace Tessary::Testing
