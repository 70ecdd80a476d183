// A gift whose rock is in the catalogue but cannot be built: the opening fails, and the gift says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/paintings/plonket_data.h"
#include "data/paintings/raw_deflate.h"
#include "engine/scene/scene_reader.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "social/gifts/gift_handler.h"
#include "social/gifts/gift_link.h"
#include "ui/gift/gift_receive_panel.h"
#include "ui/menu/menu_fixture.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

using GiftOpenFailureTest = MenuTest;

TEST_F(GiftOpenFailureTest, ARockThatCannotBeBuiltIsReportedAsAFailedOpeningNotAsAGift) {
  AddCollection("Forest", 3);
  Initialize();
  RockCollectionManager::SetCurrentSelection(RockSelection(Button("Forest0")));
  GiftHandler& handler = Engine::Object::Create("GiftHandler").AddComponent<GiftHandler>();
  Engine::Object& panelObject =
      Engine::SceneReader::ReadTemplate("templates/gift/gift_receive_panel", menu->GetTransform().Parent());
  GiftReceivePanel* panel = panelObject.GetComponent<GiftReceivePanel>();
  PlonketUI::GiftReceivePanel = panel;
  panelObject.SetActive(true);
  Frame();
  panelObject.SetActive(false);
  std::vector<bool> results;
  handler.ReceiveGiftCallback.push_back([&results](bool result) { results.push_back(result); });

  // A painting of a catalogued rock whose template this installation lacks.
  auto painting = PlonketData::New(true);
  painting->proto = "Forest2";
  painting->version = std::string(PlonketData::CurrentVersionFormat);
  painting->CreateUniqueId();
  const std::string json = painting->ToJson();
  const std::string payload = GameUtils::Base64UriSafeEncode(DeflateRaw(json + "|" + PlonketData::GetHashVal(json)));
  handler.ProcessReceivedGift(GiftLink::Build("https://tessary.example/gift?", {1, 1, 1, 1}, {0, 0, 0, 1}, payload));
  ASSERT_TRUE(panel->IsActive());
  panel->LoadGift();
  for (int frame = 0; frame < 8; ++frame) Frame();

  EXPECT_EQ(results, std::vector<bool>{false}) << "the gift did not open";
  EXPECT_FALSE(panel->IsActive()) << "no box opens over the menu";
  EXPECT_EQ(Toast(), "Unable to open gift");
  EXPECT_EQ(RockCollectionManager::CurrentSelection()->Name(), "Forest0") << "the player's selection stays";
  PlonketUI::GiftReceivePanel = nullptr;
}

}  // namespace
}  // namespace Tessary::Testing
