// The candidates the play menu suggests from.
#include <gmock/gmock.h>

#include "ui/menu/menu_fixture.h"
#include "ui/play/generate_available_play_area_rocks.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> Ids(const SuggestionRockCollection::Entries& entries) {
  std::vector<std::string> ids;
  for (const PlayAreaRockButtonInitData& entry : entries) ids.push_back(entry.Data()->PrefabId());
  return ids;
}

using SuggestionCandidatesTest = MenuTest;

TEST_F(SuggestionCandidatesTest, DoneRocksAndLockedOnesAreLeftOutAndAFreshUnlockIsListedApart) {
  AddCollection("Forest", 6);
  AddCollection("Lake", 6);
  Kelvorin::SDK::KelvorinPrefs::Set<int>("LockedRockLocation", 4);
  AddPainting("Forest0", /*pbn=*/true, /*done=*/true);
  // Done in free paint, started again by numbers: the free-paint painting decides.
  AddPainting("Forest1", /*pbn=*/false, /*done=*/true);
  AddPainting("Forest1", /*pbn=*/true);
  // Done by numbers, started again freely: the free-paint painting decides.
  AddPainting("Forest2", /*pbn=*/true, /*done=*/true);
  AddPainting("Forest2", /*pbn=*/false);
  AddPainting("Lake3", /*pbn=*/true);
  Initialize();
  RockCollectionManager::SetCurrentSelection(RockSelection(Button("Forest0")));
  // This painting opened the forest's lock; its menu button shows it until the menu reveals it.
  Button("Forest4").Rock->SetLock(RockLockState::Unlocked);

  const SuggestionRockCollection candidates = GenerateAvailablePlayAreaRocks::Perform();
  EXPECT_THAT(Ids(candidates.UnlockedInFrame), ElementsAre("Forest4"));
  EXPECT_TRUE(candidates.UnlockedInFrame[0].WasUnlocked);
  EXPECT_THAT(Ids(candidates.FromSameCollection), ElementsAre("Forest2", "Forest3", "Forest5"));
  EXPECT_THAT(Ids(candidates.FromOtherCollections), ElementsAre("Lake0", "Lake1", "Lake2", "Lake3", "Lake5"))
      << "the lake's locked rock is no candidate";
}

}  // namespace
}  // namespace Tessary::Testing
