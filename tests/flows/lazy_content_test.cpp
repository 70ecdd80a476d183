// The collection menu shows icons only: a rock's mesh, reference image and numbering are read when it is opened.
#include <algorithm>
#include <set>

#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

class LazyContentTest : public FlowTest {
 protected:
  /// The rocks whose own baked resources are in the asset cache now.
  std::set<std::string> RocksLoaded() {
    std::set<std::string> loaded;
    const Json assets = Do("assets")["assets"];
    for (const Json& rock : Rocks()) {
      const std::string folder = "rocks/" + rock["id"].get<std::string>() + "/";
      for (const Json& path : assets)
        if (path.get<std::string>().starts_with(folder)) loaded.insert(rock["id"]);
    }
    return loaded;
  }
};

TEST_F(LazyContentTest, TheMenuLoadsNoRockUntilItIsOpenedAlsoAfterARestartWithAPaintingKept) {
  Launch();
  ASSERT_FALSE(Rocks().empty());
  EXPECT_EQ(RocksLoaded(), std::set<std::string>{}) << "the first menu";

  const std::string painted = FreshRock();
  OpenRock(painted);
  const Json assets = Do("assets")["assets"];
  for (const char* file : {"mesh.bin", "reference.png"})
    EXPECT_NE(std::find(assets.begin(), assets.end(), "rocks/" + painted + "/" + file), assets.end())
        << "the open rock's " << file << " is in the cache";
  EXPECT_EQ(RocksLoaded(), std::set<std::string>{painted}) << "the open rock alone";
  PaintByNumbersToTheEnd(true);
  FinishAndReturnToMenu();

  // The kept painting's icon shows in the menu, and its last-opened mark is set: neither brings its rock back.
  Restart();
  ASSERT_EQ(Rock(painted)["painted"], true);
  EXPECT_EQ(RocksLoaded(), std::set<std::string>{}) << "the menu after a restart";
  const std::string next = FreshRock();
  OpenRock(next);
  EXPECT_EQ(RocksLoaded(), std::set<std::string>{next});
  Quit();
}

}  // namespace
}  // namespace Flows
