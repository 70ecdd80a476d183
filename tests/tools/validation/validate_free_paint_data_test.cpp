/*
 * Runs the free-paint clean-up on a painting with one area its rock does not know, once in each of
 * two game modes. In free paint the unknown area's paint is dropped and a file is written; in
 * paint by numbers the painting and the storage stay as they were. Painting and weights are built
 * anew for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/paintings/plonket_data.h"
#include "data/storage/persistent_data.h"
#include "engine/scene/scene_loader.h"
#include "game/tessary_manager.h"
#include "tools/validation/validate_free_paint_data.h"
#include "tools/validation/validation_fixture.h"

namespace Tessary::Testing {
namespace {

/// A free-paint painting of areas 1, 2 and 99 on a rock whose weights know areas 0, 1 and 2, with the shipped
/// catalogue in the scene for writing it.
class FreePaintCleanUpTest : public ValidationTest {
 protected:
  FreePaintCleanUpTest() {
    Engine::SceneLoader::InstantiateTemplate("templates/catalogue");
    painting->proto = "Owl";
    for (const int area : {1, 99, 2}) painting->SetColor(1, area, "basic2", {0.5F, 0.5F});
  }
  // The game mode is static and outlives the fixture, so it is put back for the tests that follow.
  ~FreePaintCleanUpTest() override { TessaryManager::SetGameMode(GameMode::PaintByNumbers); }

  std::vector<int> PaintedAreas() {
    std::vector<int> areas;
    for (const auto& [area, paint] : painting->GetPaintDic(1)) areas.push_back(area);
    return areas;
  }
  bool Saved() const { return !LoadPersistentData::AllRockFiles().empty(); }

  std::shared_ptr<PlonketData> painting = PlonketData::New();
  const std::unordered_map<int, float> weights{{0, 0.5F}, {1, 0.25F}, {2, 0.25F}};
};

TEST_F(FreePaintCleanUpTest, RemovesPaintsOfUnknownAreasAndSaves) {
  TessaryManager::SetGameMode(GameMode::FreePaint);
  ValidateFreePaintData::Perform(*painting, weights);
  EXPECT_EQ(PaintedAreas(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(Saved());
}

TEST_F(FreePaintCleanUpTest, LeavesAPaintByNumbersPaintingUntouchedAndUnsaved) {
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  ValidateFreePaintData::Perform(*painting, weights);
  // The order is that of the SetColor calls, so the paints must not have been reordered either.
  EXPECT_EQ(PaintedAreas(), (std::vector<int>{1, 99, 2}));
  EXPECT_FALSE(Saved());
}

}  // namespace
}  // namespace Tessary::Testing
