// Every rock of the catalogue painted to its end by taps, the locked ones as they open, until the game reports
// every collection complete.
#include <fstream>
#include <set>

#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

/// The rock ids of every collection in the shipped catalogue.
std::set<std::string> CatalogueRocks() {
  // The expected ids come from the content files in the source tree, not from the running game, so
  // a rock the menu drops shows up as a difference.
  const std::filesystem::path content = std::filesystem::path(TESSARY_SOURCE_DIR) / "content";
  const Json catalogue = Json::parse(std::ifstream(content / "data" / "rock_collections.json"));
  std::set<std::string> ids;
  for (const Json& path : catalogue["_themedCollections"]) {
    const Json collection = Json::parse(std::ifstream(content / path.get<std::string>()));
    // A rock listed in two collections counts once, which keeps the set's size equal to the number
    // of distinct rocks to paint.
    for (const Json& rock : collection["_rocks"]) ids.insert(rock["_prefabId"].get<std::string>());
  }
  return ids;
}

TEST_F(FlowTest, PaintingEveryRockOpensTheLockedOnesAndReportsAllRocksCompletedAtTheLast) {
  Launch();
  const std::set<std::string> catalogue = CatalogueRocks();
  std::set<std::string> menu;
  for (const Json& rock : Rocks()) menu.insert(rock["id"].get<std::string>());
  ASSERT_EQ(menu, catalogue) << "the menu shows the whole catalogue";

  std::set<std::string> painted;
  // A round adds one id: the assertion after the painting proves the rock is painted, so the next
  // round cannot choose it again and the loop ends. With three rocks the event must be absent at
  // 0, 1 and 2 painted and present at 3.
  while (painted.size() < catalogue.size()) {
    std::string next;
    int locked = 0;
    for (const Json& rock : Rocks()) {
      if (rock["painted"] == true) continue;
      locked += rock["locked"] == true;
      if (next.empty() && rock["locked"] == false) next = rock["id"];
    }
    // Must be fatal: with no open rock left, OpenRock would be given an empty id.
    ASSERT_FALSE(next.empty()) << locked << " locked rocks are left and none opened, after " << painted.size();
    EXPECT_TRUE(Events("CompletedAllRocks").empty()) << "reported with " << next << " still to paint";
    SCOPED_TRACE(next);

    OpenRock(next);
    ASSERT_GT(PaintByNumbersToTheEnd(true), 0);
    FinishAndReturnToMenu();
    ASSERT_EQ(Rock(next)["painted"], true) << "the menu shows the finished rock painted";
    painted.insert(next);
  }

  EXPECT_FALSE(Events("CompletedAllRocks").empty()) << "the last painting reports every collection complete";
  for (const Json& rock : Rocks()) EXPECT_EQ(rock["locked"], false) << rock["id"];
  EXPECT_EQ(PaintingFiles().size(), catalogue.size());
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
