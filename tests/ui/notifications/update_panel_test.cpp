/*
 * Puts the update prompt on a hand-built canvas and checks its wording, its close button and what
 * a tap on the store button does. The fixture replaces the opener that store pages go through with
 * one that records each address and reports success, so a test can compare what would have been
 * opened. The content root and the app ids are static state, so teardown resets both. The last
 * test checks the address alone and needs no fixture.
 */
#include "ui/notifications/update_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/ui/text.h"
#include "foundation/app/app_id.h"
#include "support/source_tree.h"
#include "ui/notifications/store_page.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Object;

/// The prompt with its "Message" and "CloseBtn", hidden as at start; store pages open into `opened`, with the
/// shipped store ids.
class UpdatePanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Engine::Assets::SetRoot(Testing::SourceTree() / "content");
    Kelvorin::SDK::GameApp::Data::AppId::Reset();
    StorePage::Opener = [this](std::string_view address) {
      opened.emplace_back(address);
      return true;
    };
    Object& root = Node("UpdatePanel", MakeCanvas().GetRectTransform());
    Node("Message", root.GetTransform()).AddComponent<Engine::Text>();
    close = &Node("CloseBtn", root.GetTransform());
    panel = &root.AddComponent<UpdatePanel>();
    panel->SetIsActive(false);
  }
  void TearDown() override {
    Kelvorin::SDK::GameApp::Data::AppId::Reset();
    Engine::Assets::Reset();
    ScreenTest::TearDown();
  }

  UpdatePanel* panel = nullptr;
  Object* close = nullptr;
  std::vector<std::string> opened;
};

const char* const kStorePage = "https://play.google.com/store/apps/details?id=app.tessary.painting";

TEST_F(UpdatePanelTest, PlainPromptShowsTheDefaultPhraseAndTheStoreButtonClosesIt) {
  panel->Show(false);
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(panel->Message->Content(), "Update now for the latest features and newest plonkets!");
  EXPECT_TRUE(close->ActiveSelf());
  panel->OnUpdateClick();
  EXPECT_EQ(opened, std::vector<std::string>{kStorePage});
  EXPECT_FALSE(panel->IsActive());
}

TEST_F(UpdatePanelTest, OnceForcedThePromptStaysForcedAndOpen) {
  panel->Show(true, "A gift needs a newer version.");
  EXPECT_FALSE(close->ActiveSelf());
  // A later plain Show does not lift the force, but it still replaces the message. The empty
  // string counts as a given message, so the default phrase does not come back.
  panel->Show(false, "");
  EXPECT_TRUE(panel->Forced());
  EXPECT_FALSE(close->ActiveSelf());
  EXPECT_EQ(panel->Message->Content(), "") << "an empty message is a message";
  // The same click that closes a plain prompt opens the store here and leaves the forced panel
  // standing.
  panel->OnUpdateClick();
  EXPECT_EQ(opened.size(), 1U);
  EXPECT_TRUE(panel->IsActive());
}

TEST(StorePage, AddressIsTheAndroidPackagesPage) {
  Kelvorin::SDK::GameApp::Data::AppId ids{.Android = "app.tessary.painting", .iOS = "123"};
  EXPECT_EQ(StorePage::Address(ids), kStorePage);
  // The iOS id is still set at this point, so the empty address shows that it is not used as a
  // fallback.
  ids.Android.clear();
  EXPECT_EQ(StorePage::Address(ids), "");
}

}  // namespace
}  // namespace Tessary::Testing
