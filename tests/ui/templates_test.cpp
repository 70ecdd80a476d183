/*
 * Reads shipped interface templates and checks that their node names, components and animations
 * fit the code that drives them. SetUp prepares the content, a canvas and an interface object with
 * a palette; a test then reads a template under that canvas, works its component and inspects
 * named nodes through Part. App id and assets are global state, so TearDown resets both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/catalogue/create_element_color_group.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_reader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/app/app_id.h"
#include "foundation/legacy/game_utils_search.h"
#include "support/source_tree.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/notifications/notification_panel.h"
#include "ui/notifications/store_page.h"
#include "ui/notifications/update_panel.h"
#include "ui/palette/color_category_tab.h"
#include "ui/palette/create_element_button.h"
#include "ui/palette/element_name_panel.h"
#include "ui/screen_fixture.h"
#include "ui/shell/modal_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {
namespace {

using Engine::Object;

/// The shipped content and every component type it may name; templates are made under a main canvas, next to a
/// create area whose palette takes the clicks.
class TemplateTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Has to come before the first Read, which takes its template from this content.
    UseShippedContent();
    Kelvorin::SDK::GameApp::Data::AppId::Reset();
    canvas = &MakeScaledCanvas().GetRectTransform();
    Object& ui = Object::Create("Interface");
    // Wired from the inside out: the create area needs the palette, and the interface needs the
    // create area. Presses in the tests reach the palette this way.
    palette = &ui.AddComponent<ColorPalette>();
    ui.AddComponent<CreateArea>().ColorPalette = palette;
    ui.AddComponent<TessaryUI>().Create = ui.GetComponent<CreateArea>();
  }
  void TearDown() override {
    Kelvorin::SDK::GameApp::Data::AppId::Reset();
    Engine::Assets::Reset();
    ScreenTest::TearDown();
  }

  // Needs the canvas from SetUp, which becomes the parent of the new object.
  Object& Read(const std::string& path) { return Engine::SceneReader::ReadTemplate(path, canvas); }

  // The named node has to exist and carry a T, as the result is a reference.
  template <class T>
  static T& Part(Object& root, const char* name) {
    Object* node = GameUtils::DeepChild(root, name);
    EXPECT_NE(node, nullptr) << name;
    return *node->GetComponent<T>();
  }

  Engine::Transform* canvas = nullptr;
  ColorPalette* palette = nullptr;
};

TEST_F(TemplateTest, SharedPanelsAreNamedForTheInterfaceRoot) {
  // All three are read before PlonketUI is attached, because it looks its panels up by name at
  // that moment.
  Read("templates/ui/toast");
  Object& busy = Read("templates/ui/busy_overlay");
  Read("templates/ui/update_panel");
  canvas->GetObject().AddComponent<PlonketUI>();
  EXPECT_EQ(PlonketUI::NotificationPanel->Name(), "NotificationPanel");
  EXPECT_EQ(PlonketUI::BusyPanel.Get(), &busy);
  EXPECT_EQ(PlonketUI::UpdatePanel->Name(), "UpdatePanel");
  // A lower bound, so the tint may change as long as the overlay still visibly dims.
  EXPECT_GT(PlonketUI::BusyVisibleColor.a, 0.2F) << "the overlay dims when shown";
  EXPECT_NE(busy.GetComponent<Engine::Button>(), nullptr) << "a button the ad policy can take over";
}

TEST_F(TemplateTest, ToastFadesInWithItsMessageAndHidesItselfWhenItsAnimationEnds) {
  Object& toast = Read("templates/ui/toast");
  // Called by hand, as no PlonketUI runs here and the static ShowNotification is given no panel to
  // work on.
  toast.GetComponent<NotificationPanel>()->Init();
  NotificationPanel::ShowNotification("Saved to your gallery");
  EXPECT_EQ(Part<Engine::Text>(toast, "Message").Content(), "Saved to your gallery");
  EXPECT_FALSE(GameUtils::DeepChild(toast, "Image")->ActiveSelf()) << "no picture";
  auto* group = toast.GetComponent<Engine::CanvasGroup>();
  // After one second the toast is fully faded in; after three more, four in all, it has switched
  // its own object off.
  Advance(1);
  EXPECT_NEAR(group->Alpha(), 1, 1e-3);
  EXPECT_FALSE(group->BlocksRaycasts()) << "a toast never takes a touch";
  Advance(3);
  EXPECT_FALSE(toast.ActiveSelf());
}

TEST_F(TemplateTest, ColourButtonShowsTheColourSelectsAndPaintsWithIt) {
  Object& root = Read("templates/ui/color_button");
  auto& button = *root.GetComponent<CreateElementButton>();
  // Two different colours, so that a swap of Image and Image2 would be noticed.
  auto color = std::make_shared<CreateElementPlonketColor>();
  color->name = "coral";
  color->color = {0.9F, 0.4F, 0.3F, 1};
  color->color2 = {1, 1, 1, 1};
  button.SetElementData(color);
  EXPECT_EQ(Part<Engine::Image>(root, "Image").Color(), color->color);
  EXPECT_EQ(Part<Engine::Image>(root, "Image2").Color(), color->color2);
  // The animator needs a frame to enter its first state; the change to Chosen is given a full
  // second.
  Frame();
  EXPECT_EQ(button.Animator()->CurrentStateInfo().Name, "Appear");
  button.SetSelected(true);
  Advance(1);
  EXPECT_TRUE(button.selected());
  EXPECT_EQ(button.Animator()->CurrentStateInfo().Name, "Chosen");
  root.GetComponent<Engine::Button>()->Press();
  // Compares shared pointers: the palette holds this very element, not an equal copy.
  EXPECT_EQ(ColorPalette::Color, color);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(TemplateTest, CategoryTabHighlightsWhenSelectedAndSelectsItsCategory) {
  Object& root = Read("templates/ui/category_tab");
  auto& tab = *root.GetComponent<ColorCategoryTab>();
  auto category = std::make_shared<CreateElementColorCategory>();
  category->buttonLabel = "Shine";
  tab.SetCategory(category);
  EXPECT_EQ(tab.CategoryLabel->Content(), "Shine");
  // The category was given no icon, so the icon's object is switched off.
  EXPECT_FALSE(tab.CategoryIcon->GetObject().ActiveSelf());
  // Lets the tab settle unselected first, so that the rise of On from 0 to 1 comes from
  // SetSelected.
  Advance(0.5);
  EXPECT_NEAR(Part<Engine::Image>(root, "On").Color().a, 0, 1e-3);
  tab.SetSelected(true);
  Advance(0.5);
  EXPECT_NEAR(Part<Engine::Image>(root, "On").Color().a, 1, 1e-2);
  EXPECT_NEAR(tab.CategoryLabel->Color().r, 1, 1e-2) << "a light label on the accent";
  root.GetComponent<Engine::Button>()->Press();
  // The press reaches the palette that SetUp wired to the create area.
  EXPECT_EQ(palette->CurrentCategory(), category);
}

TEST_F(TemplateTest, NameLabelStartsTransparentAndShowsAName) {
  Object& root = Read("templates/ui/element_name_label");
  auto& label = *root.GetComponent<ElementNamePanel>();
  // Transparent as read, so no label is seen before the first Show.
  EXPECT_FLOAT_EQ(label.alpha(), 0);
  auto element = std::make_shared<CreateElementPlonketColor>();
  element->buttonLabel = "Golden glitter";
  EXPECT_TRUE(label.Show(element, true));
  Advance(0.5);
  EXPECT_FLOAT_EQ(label.alpha(), 1);
  EXPECT_EQ(label.Text->Content(), "Golden glitter");
}

TEST_F(TemplateTest, UpdatePromptIsAModalPanelWhoseButtonsReachTheStoreAndClose) {
  std::vector<std::string> opened, announced;
  // Replaces the real opener, so a press records the address instead of leaving the app; true
  // reports that the page opened.
  StorePage::Opener = [&](std::string_view address) {
    opened.emplace_back(address);
    return true;
  };
  Object& root = Read("templates/ui/update_panel");
  auto& prompt = *root.GetComponent<UpdatePanel>();
  EXPECT_EQ(root.GetComponent<ModalPanel>()->BannerUse, ModalPanel::BannerUseType::HideBanner);
  // Closed before the listener is added, so that Show is a real opening and the list holds exactly
  // one name.
  prompt.SetIsActive(false);
  ModalPanel::OnEnableAction.AddListener([&](std::string name) { announced.push_back(name); });
  prompt.Show(false);
  EXPECT_EQ(announced, std::vector<std::string>{"UpdatePanel"});
  EXPECT_EQ(prompt.Message->Content(), UpdatePanel::DefaultMessage);
  Part<Engine::Button>(root, "Action").Press();
  // One press opens the store once and also closes the prompt.
  EXPECT_EQ(opened.size(), 1U);
  EXPECT_FALSE(prompt.IsActive());
  // Shown again because the action button closed it; otherwise the check on CloseBtn would pass
  // without the button doing anything.
  prompt.Show(false);
  Part<Engine::Button>(root, "CloseBtn").Press();
  EXPECT_FALSE(prompt.IsActive());
}

}  // namespace
}  // namespace Tessary::Testing
