/*
 * Checks how a saved paint-by-numbers painting is brought into line with a rock whose number lists
 * have changed. Both tests start from the same four-area painting, run
 * ValidateIndexedColoring::Perform on it and look at the entries left, the files saved and the
 * version mark kept in the preferences. The mark decides whether a rock is checked again, so the
 * order of the calls within a test matters.
 */
#include "painting/painter/validate_indexed_coloring.h"

#include <gtest/gtest.h>

#include "data/rocks/rock_data.h"
#include "data/storage/persistent_data.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/rock_indexed_color_version.h"
#include "painting/painting_fixture.h"

namespace Tessary {
namespace {

using Kelvorin::SDK::KelvorinPrefs;

/// The rock "Pebble" after an update: area 7 moved to the number of basic2, the number of basic1 is gone, basic3
/// keeps area 2 only.
class ValidateIndexedColoringTest : public Testing::PaintingTest {
 protected:
  // The base set-up chooses free paint, so the paint-by-numbers mode has to be set after it.
  void SetUp() override {
    PaintingTest::SetUp();
    MakeCatalogue();
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    rock._prefabId = "Pebble";
    painter.SetIndexedData(
        std::make_shared<IndexedColoringData>(IndexedColoringData{{{"basic2", {7, 8}}, {"basic3", {2}}}}));
  }

  /// Saved before the update: 7 under the old number, 2 as it is, 5 and 9 on areas no number lists now.
  std::shared_ptr<PlonketData> SavedPainting() {
    return NewPainting("Pebble", {{7, "basic1"}, {2, "basic3"}, {5, "basic3"}, {9, "basic4"}}, true);
  }
  // Reads slot 1, the one NewPainting writes to, into an ordered map that can be compared in one
  // go.
  static std::map<int, std::string> Entries(PlonketData& painting) {
    std::map<int, std::string> entries;
    for (const auto& [area, entry] : painting.GetPaintDic(1)) entries[area] = entry->colorID;
    return entries;
  }
  std::size_t SavedFiles() { return files.ListFolder(GetPersistentDataFileInfo::RocksDirectory()).Value.size(); }

  RockData rock;
  MeshPainter painter;
};

TEST_F(ValidateIndexedColoringTest, RenamesMovedAreasDropsLostOnesAndSavesOncePerVersion) {
  auto painting = SavedPainting();
  ValidateIndexedColoring::Perform(rock, painter, *painting);
  // Area 7 takes the colour whose number lists it now, area 2 keeps its own, and areas 5 and 9 go
  // because no number lists them.
  EXPECT_EQ(Entries(*painting), (std::map<int, std::string>{{7, "basic2"}, {2, "basic3"}}));
  EXPECT_EQ(SavedFiles(), 1U);
  // This is the application version that the base fixture sets.
  EXPECT_EQ(RockIndexedColorVersion::GetVersion("Pebble"), Kelvorin::Version(2, 4, 0));

  // A fresh, unrepaired copy: its four entries stay because the first call has already marked the
  // rock for this version.
  auto later = SavedPainting();
  ValidateIndexedColoring::Perform(rock, painter, *later);
  EXPECT_EQ(Entries(*later).size(), 4U) << "the same version checks a rock once";
}

TEST_F(ValidateIndexedColoringTest, LeavesAnyOtherPaintingAloneWithoutUsingTheMark) {
  // Each case changes one property of a painting that would otherwise be repaired, so a failure
  // points to that condition.
  const std::pair<const char*, void (*)(PlonketData&)> others[] = {
      {"a received gift", [](PlonketData& p) { p.isGift = true; }},
      {"a free painting", [](PlonketData& p) { p.isPBN = false; }},
      {"a painting of another rock", [](PlonketData& p) { p.proto = "Boulder"; }}};
  for (auto [what, make] : others) {
    auto painting = SavedPainting();
    make(*painting);
    ValidateIndexedColoring::Perform(rock, painter, *painting);
    EXPECT_EQ(Entries(*painting).size(), 4U) << what;
    EXPECT_FALSE(KelvorinPrefs::Contains(RockIndexedColorVersion::GetKey("Pebble"))) << what;
  }
  EXPECT_EQ(SavedFiles(), 0U);

  // The skipped paintings left no mark behind, so this one goes from four entries to two.
  auto own = SavedPainting();
  ValidateIndexedColoring::Perform(rock, painter, *own);
  EXPECT_EQ(Entries(*own).size(), 2U) << "the player's own painting is still repaired in this version";
}

}  // namespace
}  // namespace Tessary
