/*
 * Covers collections of rocks: matching categories, lock state and its events, the order of
 * collections, and the rule that opens a locked last rock. Small collections are built by hand,
 * with rock ids made from the collection's key and an index. The order comes from a remote text,
 * fed in through a hook, while unlocking depends on what the preferences and the library say has
 * been painted. The last tests deal with rocks that lack an id or a template.
 */
#include <gmock/gmock.h>

#include "data/data_fixture.h"
#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/rocks/collections_ordering.h"
#include "data/rocks/load_resource.h"
#include "data/rocks/themed_rock_collection.h"
#include "data/settings/game_settings.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Rock ids are the key followed by the index, so Collection("Forest", 3) holds Forest0 to Forest2.
// Tests rely on this when they name a rock in a painting or an expectation.
std::shared_ptr<ThemedRockCollection> Collection(const std::string& key, int rocks = 0) {
  auto collection = std::make_shared<ThemedRockCollection>();
  collection->OrderKey = key;
  for (int i = 0; i < rocks; ++i) {
    auto rock = std::make_shared<RockData>();
    rock->_prefabId = key + std::to_string(i);
    collection->_rocks.push_back(rock);
  }
  return collection;
}

std::vector<std::string> Keys(const std::vector<std::shared_ptr<ThemedRockCollection>>& collections) {
  std::vector<std::string> keys;
  for (const auto& collection : collections) keys.push_back(collection->OrderKey);
  return keys;
}

class RockCollectionTest : public DataTest {
 protected:
  void RemoteOrder(std::string order) {
    // The order is captured by value, because the hook is called after this function has returned.
    // Other keys get their fallback, so only the ordering is affected.
    DataHooks::Installed().RemoteString = [order](std::string_view key, std::string_view fallback) {
      return key == CollectionsOrdering::RemoteOrderingNewKey ? order : std::string(fallback);
    };
  }
};

TEST_F(RockCollectionTest, CategoriesMatchTrimmedAndLowerCased) {
  auto collection = Collection("Forest");
  collection->Categories = " Animals , Birds,night";
  // Spaces are trimmed from the stored list but not from the question, which is why " birds"
  // fails. Case is ignored on both sides, "all" matches although it is not listed, and part of a
  // name does not count.
  const std::pair<const char*, bool> cases[] = {{"animals", true}, {"BIRDS", true},   {"Night", true}, {"All", true},
                                                {"all", true},     {" birds", false}, {"bird", false}};
  for (auto [category, matches] : cases) EXPECT_EQ(collection->ContainsCategory(category), matches) << category;
  // The list is split once and then kept, so a new text after the first question has no effect.
  collection->Categories = "later";
  EXPECT_TRUE(collection->ContainsCategory("birds"));
}

TEST_F(RockCollectionTest, RocksByIndexAndLockEvents) {
  auto collection = Collection("Forest", 3);
  // An index outside the range gives null instead of an error, on both ends.
  EXPECT_EQ(collection->GetData(-1), nullptr);
  EXPECT_EQ(collection->GetData(3), nullptr);
  EXPECT_EQ(collection->GetData(2)->PrefabId(), "Forest2");

  RockData& rock = *collection->GetData(0);
  std::vector<RockLockState> raised;
  rock.LockStateChanged.AddListener([&](RockLockChanged change) {
    EXPECT_EQ(change.Sender, &rock);
    raised.push_back(change.LockState);
  });
  // Rocks start unlocked. Setting the state a rock already has returns false and tells no
  // listener.
  EXPECT_FALSE(rock.SetLock(RockLockState::Unlocked));
  EXPECT_TRUE(rock.SetLock(RockLockState::Locked));
  EXPECT_TRUE(rock.IsLocked());
  EXPECT_FALSE(rock.SetLock(RockLockState::Locked));
  EXPECT_THAT(raised, ElementsAre(RockLockState::Locked));
  // SetLockState changes the state silently, in contrast to SetLock; the list of raised events
  // stays at one.
  rock.SetLockState(RockLockState::Unlocked);
  EXPECT_THAT(raised, ElementsAre(RockLockState::Locked));
  int iconChanges = 0;
  rock.PaintedIconChanged.AddListener([&](const RockData*) { ++iconChanges; });
  // The icon event is raised even for null, so listeners must be ready for a rock without an icon.
  rock.SetPaintedIcon(nullptr);
  EXPECT_EQ(iconChanges, 1);
}

TEST_F(RockCollectionTest, RemoteOrderPlacesNamedCollectionsFirst) {
  GameRockCollections catalogue;
  catalogue._themedCollections = {Collection("Forest"), Collection("Fantasy"), Collection("Ocean"), Collection("Lake")};
  struct Case {
    const char* Remote;
    CollectionsOrdering::NotInRemoteHandling Handling;
    std::vector<std::string> Order;
  };
  using H = CollectionsOrdering::NotInRemoteHandling;
  // Names are split at commas without trimming, so " Forest" is unknown: Ignore then yields Ocean
  // alone, while Append adds Forest back in catalogue order. Repeated names count once. An empty
  // remote text gives the whole catalogue, even with Ignore.
  const Case cases[] = {
      {"Ocean,Forest", H::Append, {"Ocean", "Forest", "Fantasy", "Lake"}},
      {"Ocean,Forest", H::Ignore, {"Ocean", "Forest"}},
      {"Ocean, Forest", H::Append, {"Ocean", "Forest", "Fantasy", "Lake"}},
      {"Ocean, Forest", H::Ignore, {"Ocean"}},
      {"", H::Ignore, {"Forest", "Fantasy", "Ocean", "Lake"}},
      {"Lake,Ocean,Lake,Ocean", H::Append, {"Lake", "Ocean", "Forest", "Fantasy"}},
      {"Lake,Ocean,Lake", H::Ignore, {"Lake", "Ocean"}},
      {"Mountains", H::Append, {"Forest", "Fantasy", "Ocean", "Lake"}},
  };
  for (const Case& c : cases) {
    RemoteOrder(c.Remote);
    // Starts as Local so that the check below can see Initialize switch it to FromRemote, which it
    // does for every row.
    CollectionsOrdering ordering{.Ordering = CollectionsOrdering::OrderingType::Local, .HandleNotInRemote = c.Handling};
    EXPECT_THAT(Keys(ordering.Initialize(catalogue)), ElementsAreArray(c.Order)) << c.Remote;
    EXPECT_EQ(ordering.Ordering, CollectionsOrdering::OrderingType::FromRemote);
  }
  // The second blank after the equals sign belongs to the untrimmed name.
  EXPECT_TRUE(Logged("collection from remote is missing in game: name= Forest"));
  EXPECT_TRUE(Logged("collection from remote is missing in game: name=Mountains"));
}

TEST_F(RockCollectionTest, TheLockedRockOpensOnceTheOthersArePainted) {
  GameSettings::GetLockedRockLocation();
  auto five = Collection("Forest", 5);
  // With five rocks the target is the last one, index 4; the other four have to be painted to open
  // it.
  five->GetLockTarget()->SetLock(RockLockState::Locked);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(five->TryUnlockLastLocation(), nullptr) << i;
    // The locked rock is not counted: with i of the other four painted the progress is i / 4, and
    // nothing opens before the fourth.
    EXPECT_FLOAT_EQ(five->GetUnlockingProgress(), static_cast<float>(i) / 4);
    RockCreateState::SetCreatedOnce(five->GetData(i)->PrefabId());
  }
  // The previous progress is one rock back, 3 / 4. Complete progress counts all five rocks, hence
  // 4 / 5.
  EXPECT_FLOAT_EQ(five->GetPrevUnlockingProgress(), 0.75F);
  EXPECT_FLOAT_EQ(five->GetCompleteProgress(), 0.8F);
  EXPECT_EQ(five->TryUnlockLastLocation(), five->GetData(4));
  EXPECT_FALSE(five->GetData(4)->IsLocked());
  EXPECT_EQ(Kelvorin::SDK::KelvorinPrefs::Get<int>("Forest_LockedLocation"), -1);
  // The rock is open by now, so a second call has nothing to unlock and returns null.
  EXPECT_EQ(five->TryUnlockLastLocation(), nullptr);

  auto four = Collection("Lake", 4);
  // Four rocks are too few for a locked one. There is no target then, yet the check whether the
  // last rock should open says yes.
  EXPECT_EQ(four->GetLockTarget(), nullptr);
  EXPECT_TRUE(four->CheckShouldUnlockLastRock());

  auto painted = Collection("Ocean", 5);
  painted->GetLockTarget()->SetLock(RockLockState::Locked);
  auto& library = MakeLibrary();
  library.Initialize();
  // The painting is of the locked rock itself. Having it in the library opens the rock, although
  // none of the other four has been painted.
  auto painting = NewPainting("Ocean4", {});
  painting->CreateUniqueId();
  library.Add(painting);
  EXPECT_EQ(painted->TryUnlockLastLocation(), painted->GetData(4));
}

TEST_F(RockCollectionTest, AllRocksSkipsThoseWithoutAnId) {
  GameRockCollections catalogue;
  catalogue._themedCollections = {Collection("A", 2), Collection("B", 1)};
  // Empties the id of A1, which must then be left out while A0 and B0 keep their order.
  catalogue._themedCollections[0]->_rocks[1]->_prefabId = "";
  std::vector<std::string> ids;
  for (const auto& rock : RockCollectionExtensions::GetAllRocks(catalogue)) ids.push_back(rock->PrefabId());
  EXPECT_THAT(ids, ElementsAre("A0", "B0"));
}

TEST_F(RockCollectionTest, AMissingRockTemplateStopsWithItsPath) {
  try {
    LoadResource::RockPrefab("NoSuchRock");
    ADD_FAILURE();
  } catch (const Engine::NullError& error) {
    EXPECT_STREQ(error.what(), "failed to load rock prefab: resource=rocks/NoSuchRock");
  }
  // A name that leads out of the resource folder ends in the same error as an unknown one.
  EXPECT_THROW(LoadResource::RockPrefab("../../etc"), Engine::NullError);
  EXPECT_EQ(GetResourcePath::Rocks::Prefab("Owl"), "rocks/Owl");
}

}  // namespace
}  // namespace Tessary::Testing
