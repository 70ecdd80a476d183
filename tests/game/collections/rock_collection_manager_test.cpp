/*
 * Follows a rock from the catalogue to the moment it is handed over for painting. Initialize
 * orders the collections, indexes their rocks by id and locks one rock in each collection that is
 * long enough, so catalogue, prefs and remote values have to be set before it runs. Tapping a
 * button then makes that rock the current selection, and an open rock is stored in the prefs and
 * passed to the RockSelected listeners. Finished paintings are reported through
 * PaintingCompleteFinished, on which the lock is judged again.
 */
#include <gmock/gmock.h>

#include "engine/core/failure.h"
#include "engine/ui/controls/button.h"
#include "game/collections/rock_collection_manager.h"
#include "services/app/app_manager_analytics.h"
#include "ui/menu/menu_fixture.h"
#include "ui/menu/menu_focus.h"
#include "ui/menu/select_mode_popup.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Records what RockSelected hands over, so a test can tell a rock that was merely selected from
// one that was opened.
class RockCollectionManagerTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    manager->RockSelected.AddListener(*manager, [this](RockSelection selection) { handedOver.push_back(selection); });
  }

  void Tap(const std::string& rock) { Button(rock).ButtonControl()->Press(); }

 public:
  using MenuTest::AddPainting;

 protected:
  static int Unlocks() { return Components::Managers::AppManagerAnalytics::GetEventCount("RockUnlocked"); }

  std::vector<RockSelection> handedOver;
};

// Reads the divider texts in panel order, so one comparison covers both the order of the
// collections and their counts.
std::vector<std::string> Titles(const RockCollectionMenu& menu) {
  std::vector<std::string> titles;
  for (const RockCollectionPanel* panel : menu.Panels()) titles.push_back(panel->DividerText->Content());
  return titles;
}

TEST_F(RockCollectionManagerTest, CollectionsFollowTheRemoteOrderAndAreLookedUpByRock) {
  const auto forest = AddCollection("Forest", 2);
  const auto ocean = AddCollection("Ocean", 2);
  const auto lake = AddCollection("Lake", 1);
  order = "Lake,Forest";
  int initialized = 0;
  manager->Initialized.AddListener(*manager, [&] { ++initialized; });
  Initialize();

  // A collection the remote order leaves out follows, in catalogue order.
  EXPECT_THAT(manager->Collections(), ElementsAre(lake, forest, ocean));
  EXPECT_THAT(Titles(*menu), ElementsAre("Lake (0/1)", "Forest (0/2)", "Ocean (0/2)"));
  EXPECT_EQ(menu->AllButtons().size(), 5U);
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_EQ(initialized, 1);

  EXPECT_EQ(manager->GetRockFromPrefabId("Ocean1"), ocean->Rocks()[1]);
  EXPECT_EQ(manager->GetCollectionFromRock(ocean->Rocks()[1]), ocean);
  EXPECT_EQ(manager->FindSourceCollection(*forest->Rocks()[0]), forest);
  // EXPECT_THROW would compare only the type. Here the text is compared too, and ADD_FAILURE
  // reports a call that returns normally.
  try {
    manager->GetRockFromPrefabId("Whale");
    ADD_FAILURE();
  } catch (const Engine::ArgumentError& failure) {
    EXPECT_STREQ(failure.what(), "GetCollectionRockFromPrefabId - Missing prefabId: Whale");
  }
  // A rock made on the spot belongs to no collection, and the lookup throws instead of returning
  // null.
  EXPECT_THROW(manager->GetCollectionFromRock(std::make_shared<RockData>()), Engine::ArgumentError);
}

TEST_F(RockCollectionManagerTest, DuplicateRockIdLeavesTheManagerUninitialised) {
  AddCollection("Forest", 2);
  // Ids must be unique across collections, not just within one: Ocean's only rock takes the id of
  // Forest's second.
  AddCollection("Ocean", 1)->_rocks[0]->_prefabId = "Forest1";
  int initialized = 0;
  manager->Initialized.AddListener(*manager, [&] { ++initialized; });
  try {
    // Initialize throws before it marks the manager ready or raises its event, so listeners never
    // hear of a half-built catalogue.
    manager->Initialize();
    ADD_FAILURE();
  } catch (const Engine::ArgumentError& failure) {
    EXPECT_STREQ(failure.what(), "Duplicate rock PrefabId: Forest1");
  }
  EXPECT_FALSE(manager->IsInitialized());
  EXPECT_EQ(initialized, 0);
}

TEST_F(RockCollectionManagerTest, OneRockAtTheStoredPlaceOfEveryLongEnoughCollectionIsLocked) {
  const auto forest = AddCollection("Forest", 4);
  const auto lake = AddCollection("Lake", 2);
  // The remote place counts from one and the stored place from zero, so 3 is kept as 2 and locks
  // the third rock. Lake has two rocks and no index 2, so nothing in it is locked.
  remote["LockedRockLocation"] = 3;
  Initialize();

  EXPECT_EQ(KelvorinPrefs::Get<int>("LockedRockLocation"), 2);
  std::vector<bool> locks;
  for (const auto& rock : forest->Rocks()) locks.push_back(rock->IsLocked());
  EXPECT_THAT(locks, ElementsAre(false, false, true, false));
  for (const auto& rock : lake->Rocks()) EXPECT_FALSE(rock->IsLocked()) << rock->PrefabId();
  EXPECT_TRUE(Shown(Button("Forest2").IconLocked.Get()));
  EXPECT_FALSE(Shown(Button("Forest2").IconDefault.Get()));
}

TEST_F(RockCollectionManagerTest, StoredLockPlaceOutlivesALaterRemoteValue) {
  const auto forest = AddCollection("Forest", 4);
  // The stored value is already an index. The remote 3 would lock index 2, but a place once stored
  // wins, so the locked rock does not move for a player who has one.
  KelvorinPrefs::Set<int>("LockedRockLocation", 1);
  remote["LockedRockLocation"] = 3;
  Initialize();
  EXPECT_TRUE(forest->Rocks()[1]->IsLocked());
  EXPECT_FALSE(forest->Rocks()[2]->IsLocked());
}

TEST_F(RockCollectionManagerTest, LockedRockOpensAtStartOnceItsRuleWasMet) {
  // The lambdas receive the fixture by its base type, through which the test's own class could not
  // call a protected member. That is why the fixture makes AddPainting public.
  const std::pair<const char*, std::function<void(RockCollectionManagerTest&)>> cases[] = {
      {"its own painting", [](RockCollectionManagerTest& test) { test.AddPainting("Forest4", true); }},
      {"completed once", [](RockCollectionManagerTest&) { RockCreateState::SetCreatedOnce("Forest4"); }},
      {"five others completed", [](RockCollectionManagerTest&) {
         for (const char* rock : {"Forest0", "Forest1", "Forest2", "Forest3", "Forest5"})
           RockCreateState::SetCreatedOnce(rock);
       }}};
  for (const auto& [label, prepare] : cases) {
    // Every case needs empty prefs and a new manager. Tearing down first ends the SetUp already
    // run, and the last SetUp is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    const auto forest = AddCollection("Forest", 6);
    prepare(*this);
    Initialize();
    EXPECT_FALSE(forest->Rocks()[4]->IsLocked()) << label;
  }
}

TEST_F(RockCollectionManagerTest, FinishedPaintingsOpenTheLockedRockWhenTheFifthRockIsDone) {
  const auto forest = AddCollection("Forest", 6);
  Initialize();
  const auto& locked = forest->Rocks()[4];
  ASSERT_TRUE(locked->IsLocked());

  // The completion is recorded before the event is raised, since the manager counts completed
  // rocks when it hears the event. Forest3 is left out here, and the order of painting does not
  // matter.
  for (const char* rock : {"Forest5", "Forest0", "Forest2", "Forest1"}) {
    Tap(rock);
    RockCreateState::SetCreatedOnce(rock);
    create->PaintingCompleteFinished.Invoke(PlonketCreate::PaintingType::Create);
  }
  EXPECT_TRUE(locked->IsLocked());
  // Four of the five other rocks are done, which gives 4 / 5 = 0.8; the locked rock itself is not
  // counted.
  EXPECT_FLOAT_EQ(forest->GetUnlockingProgress(), 0.8F);
  EXPECT_EQ(Unlocks(), 0);

  Tap("Forest3");
  RockCreateState::SetCreatedOnce("Forest3");
  // An edit that finishes opens the lock just as a new painting does.
  create->PaintingCompleteFinished.Invoke(PlonketCreate::PaintingType::Edit);
  EXPECT_FALSE(locked->IsLocked());
  EXPECT_EQ(Unlocks(), 1);

  // An open rock stays open; nothing is sent twice.
  create->PaintingCompleteFinished.Invoke(PlonketCreate::PaintingType::Create);
  EXPECT_EQ(Unlocks(), 1);
}

TEST_F(RockCollectionManagerTest, LockedRockAnswersWithItsNoticeOnly) {
  const auto forest = AddCollection("Forest", 6);
  Initialize();
  Tap("Forest4");

  // A locked rock still becomes the current selection, so having a selection does not mean that
  // the rock may be painted. What is withheld is the stored key and the hand-over.
  ASSERT_TRUE(RockCollectionManager::CurrentSelection());
  EXPECT_EQ(RockCollectionManager::GetCurrentSelection().Rock, forest->Rocks()[4]);
  EXPECT_EQ(Toast(), "Paint all other rocks in this area to unlock");
  EXPECT_FALSE(KelvorinPrefs::Contains(LastSelectedRockKey));
  EXPECT_TRUE(handedOver.empty());
}

TEST_F(RockCollectionManagerTest, OpenRockIsStoredAndHandedOverOnce) {
  // With nothing selected this getter throws, whereas CurrentSelection can be tested as a
  // condition. The check has to come before the first tap.
  EXPECT_THROW(RockCollectionManager::GetCurrentSelection(), Engine::NullError);
  const auto forest = AddCollection("Forest", 3);
  Initialize();
  Tap("Forest1");

  ASSERT_EQ(handedOver.size(), 1U);
  EXPECT_EQ(handedOver[0].Rock, forest->Rocks()[1]);
  EXPECT_EQ(handedOver[0].Collection, forest);
  EXPECT_EQ(handedOver[0].Button.Get(), &Button("Forest1"));
  EXPECT_EQ(KelvorinPrefs::Get<std::string>(LastSelectedRockKey), "Forest1");
  EXPECT_EQ(manager->CurrentRock(), forest->Rocks()[1]);
  EXPECT_EQ(Toast(), "");
}

TEST_F(RockCollectionManagerTest, SavedPaintingDecidesTheMode) {
  AddCollection("Forest", 3);
  AddPainting("Forest0", /*pbn=*/false);
  AddPainting("Forest1", /*pbn=*/true);
  remote["ModeSelectionActive"] = 1;
  Engine::Object& popup = Node("SelectModePopup", ui->GetTransform(), false);
  popup.AddComponent<SelectModePopup>();
  ui->SelectModePopup = &popup;
  Initialize();

  const std::pair<const char*, GameMode> cases[] = {{"Forest0", GameMode::FreePaint},
                                                    {"Forest1", GameMode::PaintByNumbers}};
  for (auto [rock, mode] : cases) {
    // The mode is first set to the opposite of the expected one, so a tap that left it alone would
    // fail.
    TessaryManager::SetGameMode(mode == GameMode::FreePaint ? GameMode::PaintByNumbers : GameMode::FreePaint);
    Tap(rock);
    EXPECT_EQ(TessaryManager::GameMode(), mode) << rock;
    EXPECT_FALSE(popup.ActiveSelf()) << rock;
  }
  EXPECT_EQ(handedOver.size(), 2U);
}

TEST_F(RockCollectionManagerTest, ModePopupHoldsTheChoiceUntilAnswered) {
  AddCollection("Forest", 3);
  remote["ModeSelectionActive"] = 1;
  Engine::Object& popupObject = Node("SelectModePopup", ui->GetTransform(), false);
  SelectModePopup& popup = popupObject.AddComponent<SelectModePopup>();
  ui->SelectModePopup = &popupObject;
  Initialize();

  // A new player's first rock opens in the default mode without asking.
  Tap("Forest1");
  EXPECT_FALSE(popupObject.ActiveSelf()) << "no question before onboarding is done";
  ASSERT_EQ(handedOver.size(), 1U);
  // Clears the traces of the first rock, so the later checks on the list and the stored key
  // concern the popup alone. The created count then marks onboarding as done, which lets the popup
  // appear.
  handedOver.clear();
  KelvorinPrefs::DeleteValue(LastSelectedRockKey);
  KelvorinPrefs::Set<int>("TotalRocksCreated", 1);

  Tap("Forest0");
  EXPECT_TRUE(popupObject.ActiveSelf());
  Advance(0.5);
  // Cancelling drops the choice: the rock is neither stored nor handed over, even after time has
  // passed for a late answer.
  popup.ModeSelected(SelectedMode::Cancelled);
  Advance(0.1);
  EXPECT_TRUE(handedOver.empty()) << "the popup took the listeners away";
  EXPECT_FALSE(KelvorinPrefs::Contains(LastSelectedRockKey));

  Tap("Forest2");
  EXPECT_TRUE(popupObject.ActiveSelf());
  Frame();
  // The answer sets the mode up, whose manager then listens; here the test's listener stands for it.
  manager->RockSelected.AddListener(*manager, [this](RockSelection selection) { handedOver.push_back(selection); });
  // The waiting choice goes through only now, and it is the rock tapped last, Forest2, not the
  // cancelled Forest0.
  popup.ModeSelected(SelectedMode::FreePaint);
  Advance(0.1);
  ASSERT_EQ(handedOver.size(), 1U);
  EXPECT_EQ(handedOver[0].Name(), "Forest2");
  EXPECT_EQ(TessaryManager::GameMode(), GameMode::FreePaint);
  EXPECT_EQ(KelvorinPrefs::Get<std::string>(LastSelectedRockKey), "Forest2");
}

TEST_F(RockCollectionManagerTest, CategoryBarShowsOnlyWhenTheRemoteModeAsks) {
  AddCollection("Forest", 1);
  Initialize();
  // The menu is hidden and shown in each round so that it takes up the new remote value. The
  // closing 0 proves that a bar once shown is hidden again.
  for (int mode : {0, 1, 0}) {
    remote["MenuCategoriesMode"] = mode;
    menu->Hide();
    menu->Show();
    EXPECT_EQ(menu->Header.Categories->ActiveSelf(), mode > 0) << mode;
  }
}

}  // namespace
}  // namespace Tessary::Testing
