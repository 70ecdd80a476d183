// A gift whose rock is in the catalogue but cannot be built: the opening fails, and the gift says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogue/create_element.h"
#include "data/paintings/plonket_data.h"
#include "data/paintings/raw_deflate.h"
#include "data/storage/persistent_data.h"
#include "engine/scene/scene_reader.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "social/gifts/gift_handler.h"
#include "social/gifts/gift_link.h"
#include "ui/gift/gift_receive_panel.h"
#include "ui/menu/menu_fixture.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

/// The collection menu of rocks "Forest0" to "Forest2", none of which has a template here, with the gift handler
/// and the shipped receive panel; the player's last tap was on "Forest0".
class GiftOpenFailureTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    GetPersistentDataFileInfo::Use(&files, folder.Path());
    InitializePersistentDataDirectories::Perform();
    AddCollection("Forest", 3);
    Initialize();
    RockCollectionManager::SetCurrentSelection(RockSelection(Button("Forest0")));
    handler = &Engine::Object::Create("GiftHandler").AddComponent<GiftHandler>();
    Engine::Object& panelObject =
        Engine::SceneReader::ReadTemplate("templates/gift/gift_receive_panel", menu->GetTransform().Parent());
    panel = panelObject.GetComponent<GiftReceivePanel>();
    PlonketUI::GiftReceivePanel = panel;
    panelObject.SetActive(true);
    Frame();
    panelObject.SetActive(false);
    handler->ReceiveGiftCallback.push_back([this](bool result) { results.push_back(result); });
  }
  void TearDown() override {
    PlonketUI::GiftReceivePanel = nullptr;
    TessaryManager::SetCurrentRock(nullptr, nullptr);
    GetPersistentDataFileInfo::Use(nullptr, {});
    MenuTest::TearDown();
  }

  /// Receives and opens a gift of a painting of `rock`, and lets the loader run.
  void ReceiveAndOpen(const std::string& rock) {
    auto painting = PlonketData::New(true);
    painting->proto = rock;
    painting->version = std::string(PlonketData::CurrentVersionFormat);
    painting->CreateUniqueId();
    const std::string json = painting->ToJson();
    const std::string payload = GameUtils::Base64UriSafeEncode(DeflateRaw(json + "|" + PlonketData::GetHashVal(json)));
    handler->ProcessReceivedGift(GiftLink::Build("https://tessary.example/gift?", {1, 1, 1, 1}, {0, 0, 0, 1}, payload));
    ASSERT_TRUE(panel->IsActive());
    panel->LoadGift();
    for (int frame = 0; frame < 8; ++frame) Frame();
  }

  GiftHandler* handler = nullptr;
  GiftReceivePanel* panel = nullptr;
  std::vector<bool> results;
};

TEST_F(GiftOpenFailureTest, ARockThatCannotBeBuiltIsReportedAsAFailedOpeningNotAsAGift) {
  ReceiveAndOpen("Forest2");
  EXPECT_EQ(results, std::vector<bool>{false}) << "the gift did not open";
  EXPECT_FALSE(panel->IsActive()) << "no box opens over the menu";
  EXPECT_EQ(Toast(), "Unable to open gift");
  EXPECT_EQ(RockCollectionManager::CurrentSelection()->Name(), "Forest0") << "the player's selection stays";
}

TEST_F(GiftOpenFailureTest, APaintingInProgressIsSavedAndItsSessionEndedBeforeTheGiftTakesTheScreen) {
  std::shared_ptr<PlonketData> own = AddPainting("Forest0", true);
  CreateElement background(CreateElement::ElemType::background);
  background.name = "dusk";
  own->SetBackground(&background);
  TessaryManager::SetCurrentRock(&Engine::Object::Create("Forest0"), own);
  create->SetState(PlonketCreate::StateType::Paint);
  ASSERT_TRUE(own->IsDirty());

  ReceiveAndOpen("Forest2");
  EXPECT_FALSE(own->IsDirty()) << "saved before the gift was built";
  EXPECT_TRUE(files.ReadFile(own->GetPersistentPlonketPath()).Ok());
  EXPECT_EQ(create->State(), PlonketCreate::StateType::Off);
}

}  // namespace
}  // namespace Tessary::Testing
