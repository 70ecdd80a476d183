/*
 * Drives the painting library over a folder of empty files whose names carry all their metadata,
 * and checks which record each lookup returns. The usual path is to lay down files, call
 * Initialize to scan them, then query the lists and the per-rock lookups, or change them through
 * Add and Remove. Preferences, the premade list and a remote setting steer the choice where
 * several records qualify.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_fixture.h"
#include "data/library/plonket_library.h"
#include "data/storage/persistent_data.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class PlonketLibraryTest : public DataTest {
 protected:
  // Initialize is left to the tests, because the scan must come after the files it is meant to
  // find have been laid down.
  void SetUp() override {
    DataTest::SetUp();
    MakeCatalogue({"basic"}, 2);
    library = &MakeLibrary();
  }

  /// Lays down an empty painting file named by these fields; the library never opens it.
  std::string File(const std::string& key, const std::string& rock, bool pbn, bool gift = false, bool quest = false) {
    // The key is set before CreateFilename so that the name carries it. A smaller key means a
    // newer painting: "1000000000" is listed ahead of "2000000000".
    auto data = PlonketData::New(true);
    data->CreateUniqueId();
    data->timestamp = key;
    data->proto = rock;
    data->isPBN = pbn;
    data->isGift = gift;
    data->isQuest = quest;
    const std::string name = data->CreateFilename();
    WriteRock(name + ".tsy", "");
    return name;
  }

  // The text is the raw content of the premade list: a JSON object, then optionally a bar and the
  // zero-based index of the default entry. Initialize must run afterwards to pick it up.
  void Premades(const std::string& text) {
    const auto root = folder / "content";
    std::filesystem::create_directories(root / "PlonketData");
    std::ofstream(root / "PlonketData/PremadeData.txt") << text;
    Engine::Assets::SetRoot(root);
  }

  // The rock name is part of the uuid, so entries for different rocks have different identities.
  static std::string Premade(const std::string& rock) {
    return R"({"uuid":"premade-)" + rock + R"(-0000000000","proto":")" + rock + R"(","isPremade":true})";
  }

  // Premade records come from the list and not from a saved file, so they are told apart by rock
  // instead of by file name.
  std::vector<std::string> Names(const std::vector<std::shared_ptr<PlonketData>>& list) {
    std::vector<std::string> names;
    for (const auto& data : list) names.push_back(data->isPremade ? data->proto : data->Filename);
    return names;
  }

  PlonketLibrary* library = nullptr;
};

// The older free painting of "owl" is left out of the list, while the by-numbers one keeps its own
// place although its key is larger than the newest. With both modes present, GetDataByName returns
// the free painting.
TEST_F(PlonketLibraryTest, NewestFileOfEachRockAndModeWinsAndOlderOnesStayOnDisk) {
  const std::string older = File("2000000000", "owl", false);
  const std::string newer = File("1000000000", "owl", false);
  const std::string byNumbers = File("1500000000", "owl", true);
  library->Initialize();
  EXPECT_THAT(Names(library->allPlonkets), ElementsAre(newer, byNumbers));
  EXPECT_EQ(library->GetFreePaintDataByName("owl")->Filename, newer);
  EXPECT_EQ(library->GetPBNDataByName("owl")->Filename, byNumbers);
  EXPECT_EQ(library->GetDataByName("owl")->Filename, newer);
  EXPECT_THAT(RockFiles(), SizeIs(3));
}

// The gift and the quest painting have smaller keys than the player's own ones, so they would win
// both lookups if they competed for the rock. They still count in the full list, which gives four.
TEST_F(PlonketLibraryTest, GiftsAndQuestPaintingsTakeNoRocksPlace) {
  const std::string gift = File("1000000000", "owl", false, true);
  const std::string quest = File("1100000000", "owl", true, false, true);
  const std::string own = File("2000000000", "owl", false);
  const std::string ownByNumbers = File("2100000000", "owl", true);
  library->Initialize();
  EXPECT_THAT(Names(library->giftPlonkets), ElementsAre(gift));
  EXPECT_THAT(Names(library->questPlonkets), ElementsAre(quest));
  EXPECT_EQ(library->GetDataByName("owl")->Filename, own);
  EXPECT_EQ(library->GetPBNDataByName("owl")->Filename, ownByNumbers);
  EXPECT_THAT(library->allPlonkets, SizeIs(4));
}

TEST_F(PlonketLibraryTest, StartingOpensNoPaintingFile) {
  std::vector<std::string> names;
  // Keys rise with the index, so creation order is also the expected list order. Each painting has
  // its own rock, so none displaces another, and the modes alternate.
  for (int i = 0; i < 40; ++i) names.push_back(File(std::to_string(1000000000 + i), "rock" + std::to_string(i), i % 2));
  WriteRock("notes.txt", "");
  WriteRock("x.tsy.tmp", "");
  // Both faults stay armed because Once is false, so opening or reading any painting during the
  // scan would fail. The two stray files must be passed over: neither name ends in ".tsy".
  files.InjectFault({.Operation = Platform::FileOperation::Open, .Once = false});
  files.InjectFault({.Operation = Platform::FileOperation::Read, .Once = false});
  library->Initialize();
  EXPECT_THAT(Names(library->allPlonkets), testing::ElementsAreArray(names));
  EXPECT_THAT(Problems(), IsEmpty());
  for (const auto& data : library->allPlonkets) EXPECT_TRUE(data->RequiresLoading());
}

// The first name has an empty rock field and the second one that is not Base64. Both stay in the
// full list, and the second still counts as a gift because its gift flag is read before the bad
// field.
TEST_F(PlonketLibraryTest, ANameWithoutRockIdIsListedInNoRockMap) {
  WriteRock("__user_1$1-0-1$AAAAAAAAAAAAAAAAAAAAAA$0$0$$$0@.tsy", "");
  WriteRock("__gift_2$1-0-1$BBBBBBBBBBBBBBBBBBBBBB$1$0$$c*==$0@.tsy", "");
  library->Initialize();
  EXPECT_THAT(library->allPlonkets, SizeIs(2));
  EXPECT_THAT(library->giftPlonkets, SizeIs(1));
  EXPECT_TRUE(library->PBNPlonketsByProto.empty());
  EXPECT_TRUE(library->freePaintPlonketsByProto.empty());
}

TEST_F(PlonketLibraryTest, LastOpenModeChoosesTheEntryWithFallback) {
  File("1000000000", "owl", true);
  File("1000000001", "fox", true);
  File("1000000002", "fox", false);
  library->Initialize();
  using Kelvorin::SDK::KelvorinPrefs;
  struct Case {
    const char* Rock;
    std::optional<int> LastOpen;
    bool ByNumbers;
  };
  // A stored 1 asks for the free painting, while 0 and even 7 ask for the by-numbers one; with
  // nothing stored the free one is preferred. "owl" exists by numbers alone, so asking for its
  // free painting falls back to that record.
  const Case cases[] = {{"owl", 1, true}, {"owl", std::nullopt, true}, {"fox", 1, false}, {"fox", 0, true},
                        {"fox", 7, true}, {"fox", std::nullopt, false}};
  for (const Case& c : cases) {
    const std::string key = std::string("LastOpen") + c.Rock;
    // The key has to be deleted, not just left alone, since an earlier case for the same rock has
    // stored a value: "fox" goes from 7 to unset.
    if (c.LastOpen)
      KelvorinPrefs::Set<int>(key, *c.LastOpen);
    else
      KelvorinPrefs::DeleteValue(key);
    const auto last = library->GetLastDataByName(c.Rock);
    ASSERT_NE(last, nullptr) << c.Rock;
    EXPECT_EQ(last->isPBN, c.ByNumbers) << c.Rock << " " << c.LastOpen.value_or(-1);
  }
  EXPECT_EQ(library->GetLastDataByName("bear"), nullptr);
}

TEST_F(PlonketLibraryTest, AddingByIdentity) {
  File("1000000000", "owl", false);
  File("1000000001", "fox", false, true);
  library->Initialize();
  const auto listedOwl = library->GetFreePaintDataByName("owl");
  const auto listedGift = library->giftPlonkets.front();

  // Each flag is set on its own through a member pointer, so any one of them must be enough for
  // Add to refuse the painting.
  for (auto flag : {&PlonketData::isGuide, &PlonketData::isPreview, &PlonketData::isLevel}) {
    auto refused = NewPainting("bear", {});
    (*refused).*flag = true;
    EXPECT_FALSE(library->Add(refused));
  }
  EXPECT_THAT(library->allPlonkets, SizeIs(2));

  // A gift with a known uuid takes over the listed record's slot, although Add returns false
  // because nothing new was listed.
  auto giftAgain = PlonketData::New(true);
  giftAgain->uuid = listedGift->uuid;
  giftAgain->isGift = true;
  EXPECT_FALSE(library->Add(giftAgain));
  EXPECT_EQ(library->giftPlonkets.front(), giftAgain);
  EXPECT_TRUE(library->Contains(*giftAgain));

  // For an own painting with a known uuid Add returns true, even when repeated, while the rock
  // lookup keeps the record it already held.
  auto owlAgain = PlonketData::New(true);
  owlAgain->uuid = listedOwl->uuid;
  owlAgain->proto = "owl";
  EXPECT_TRUE(library->Add(owlAgain));
  EXPECT_EQ(library->GetFreePaintDataByName("owl"), listedOwl);
  EXPECT_TRUE(library->Add(owlAgain));

  auto bear = NewPainting("bear", {});
  bear->CreateUniqueId();
  EXPECT_TRUE(library->Add(bear));
  // A new painting goes to the front. The final count of three, for owl, fox and bear, shows that
  // the repeated additions left no duplicates.
  EXPECT_EQ(library->allPlonkets.front(), bear);
  EXPECT_EQ(library->GetDataByName("bear"), bear);
  EXPECT_THAT(library->allPlonkets, SizeIs(3));
}

TEST_F(PlonketLibraryTest, RemovingDropsARockEntryOnlyWhenItHoldsThatRecord) {
  File("1000000000", "owl", false);
  library->Initialize();
  const auto listed = library->GetFreePaintDataByName("owl");
  // This record shares the rock but has its own uuid and was never added. Removing it must leave
  // the listed painting's entry in place, so a matching rock name is not enough.
  auto other = PlonketData::New(true);
  other->proto = "owl";
  other->CreateUniqueId();
  library->Remove(other);
  EXPECT_EQ(library->GetFreePaintDataByName("owl"), listed);
  library->Remove(listed);
  EXPECT_EQ(library->GetFreePaintDataByName("owl"), nullptr);
  EXPECT_THAT(library->allPlonkets, IsEmpty());
}

TEST_F(PlonketLibraryTest, PremadeListFollowsTheSavedFilesAndNamesTheDefault) {
  const std::string own = File("1000000000", "owl", false);
  // The index after the bar counts from zero, so 1 names "b". Premades follow the saved files in
  // the full list and have no entry in the rock lookup.
  Premades(R"({"list":[)" + Premade("a") + "," + Premade("b") + "," + Premade("c") + "]}|1");
  library->Initialize();
  EXPECT_THAT(Names(library->allPlonkets), ElementsAre(own, "a", "b", "c"));
  EXPECT_THAT(Names(library->premadePlonkets), ElementsAre("a", "b", "c"));
  EXPECT_EQ(library->defaultPlonket->proto, "b");
  EXPECT_TRUE(library->GetDataByName("a") == nullptr);

  // Returning the fallback leaves the file's choice standing. Any other key gets 0, which would
  // move the default to "a" and expose a lookup under the wrong name. A remote 2 then picks "c".
  DataHooks::Installed().RemoteInt = [](std::string_view key, int fallback) {
    return key == "DefaultPlonket" ? fallback : 0;
  };
  DataHooks::RemoteConfigUpdateAction().Invoke();
  EXPECT_EQ(library->defaultPlonket->proto, "b");
  DataHooks::Installed().RemoteInt = [](std::string_view, int) { return 2; };
  DataHooks::RemoteConfigUpdateAction().Invoke();
  EXPECT_EQ(library->defaultPlonket->proto, "c");
}

TEST_F(PlonketLibraryTest, PremadeDefaultFallsBackToTheFirst) {
  // The cases are a missing index, an index of 7 in a list of one, and a valid-looking 0 for an
  // empty list, where no default can exist.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"list":[)" + Premade("a") + "," + Premade("b") + "]}",
       "Couldn't parse default plonket. Using the first premade."},
      {R"({"list":[)" + Premade("a") + "]}|7", "Couldn't parse default plonket. Using the first premade."},
      {R"({"list":[]}|0)", "No premade Plonkets. Can't set default Plonket."}};
  for (const auto& [text, line] : cases) {
    Premades(text);
    problems.clear();
    // The same library is initialized again in each round, so the default of the round before must
    // be cleared or it could hide a missing assignment.
    library->defaultPlonket = nullptr;
    library->Initialize();
    EXPECT_TRUE(Logged(line)) << text;
    EXPECT_EQ(library->defaultPlonket ? library->defaultPlonket->proto : "",
              library->premadePlonkets.empty() ? "" : "a");
  }
}

TEST_F(PlonketLibraryTest, InstanceIsFoundAmongTheScenesObjects) {
  EXPECT_EQ(PlonketLibrary::Instance(), library);
  // Destroy takes effect at the flush, so the flush must come before checking that no instance is
  // left.
  Engine::Object::Destroy(library->GetObject());
  Engine::SceneManager::FlushDestroyed();
  EXPECT_EQ(PlonketLibrary::Instance(), nullptr);
  auto& next = MakeLibrary();
  EXPECT_EQ(PlonketLibrary::Instance(), &next);
}

}  // namespace
}  // namespace Tessary::Testing
