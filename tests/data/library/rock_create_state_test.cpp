/*
 * Follows the completion status of a painting and of its rock through preferences. Completing a
 * painting stores a status under its uuid and a lasting mark under the rock's name, and the query
 * by rock goes through the library to the last opened painting.
 */
#include <gmock/gmock.h>

#include "data/data_fixture.h"
#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/rocks/rock_data.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;

class RockCreateStateTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    rock._prefabId = "Owl";
    painting = PlonketData::New(true);
    painting->uuid = "AAAAAAAAAAAAAAAAAAAAAA";
    painting->proto = "Owl";
    // The hook captures the fixture, so a test changes the answer by setting the flag before it
    // calls SetCreateDone.
    DataHooks::Installed().IsCurrentRockFullyPainted = [this] { return fully; };
  }
  RockData rock;
  std::shared_ptr<PlonketData> painting;
  bool fully = false;
};

TEST_F(RockCreateStateTest, FullyPaintedOnceStaysSoUntilDeleted) {
  const std::string key = "AAAAAAAAAAAAAAAAAAAAAA_CreateStatus";
  EXPECT_FALSE(RockCreateState::CheckCreateDone(*painting));
  // The default of -1 shows that the check itself stored a 0 for a painting that had no status.
  EXPECT_EQ(KelvorinPrefs::Get<int>(key, -1), 0);
  // Completing with areas left stores 2 and completing with every area painted stores 1. The last
  // round has areas left again but keeps 1.
  const std::pair<bool, int> completions[] = {{false, 2}, {true, 1}, {false, 1}};
  for (auto [everyArea, status] : completions) {
    fully = everyArea;
    RockCreateState::SetCreateDone(rock, *painting);
    EXPECT_EQ(KelvorinPrefs::Get<int>(key), status) << everyArea;
    EXPECT_TRUE(RockCreateState::CheckCreateDone(*painting));
  }
  EXPECT_TRUE(RockCreateState::CheckCreateDoneAtLeastOnce("Owl"));
  RockCreateState::ResetCreateDone(*painting);
  EXPECT_FALSE(RockCreateState::CheckCreateDone(*painting));
  // Resetting clears the painting's own status, while the rock's mark survives.
  EXPECT_TRUE(RockCreateState::CheckCreateDoneAtLeastOnce("Owl"));
  EXPECT_TRUE(Logged("SettingCreateDone: AAAAAAAAAAAAAAAAAAAAAA"));
  EXPECT_TRUE(Logged("ResettingCreateDone: AAAAAAAAAAAAAAAAAAAAAA"));
}

TEST_F(RockCreateStateTest, ARocksFullPaintFollowsItsLastOpenedPainting) {
  // No library has been made yet, so the query must answer false without one.
  EXPECT_FALSE(RockCreateState::CheckCreateDoneFullyPainted(rock));
  auto& library = MakeLibrary();
  library.Initialize();
  painting->isPBN = true;
  library.Add(painting);
  // The preference asks for a free painting, but the rock has just a by-numbers one, so the query
  // reaches it through the library's fallback.
  KelvorinPrefs::Set<int>("LastOpenOwl", PlonketLibrary::LAST_IS_FREE_PAINT);
  EXPECT_FALSE(RockCreateState::CheckCreateDoneFullyPainted(rock));
  fully = true;
  RockCreateState::SetCreateDone(rock, *painting);
  EXPECT_TRUE(RockCreateState::CheckCreateDoneFullyPainted(rock));
  EXPECT_EQ(KelvorinPrefs::Get<int>("Owl_CompletedOnceAtLeast"), 1);
}

}  // namespace
}  // namespace Tessary::Testing
