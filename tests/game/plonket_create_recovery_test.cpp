/*
 * Runs a recovery from a stored session and checks that it selects the rock named in the saved
 * record. The test stores a state, a time and a record, as TryRecover needs a painting state, a
 * recent time and the painting itself.
 */
#include <gtest/gtest.h>

#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "foundation/legacy/game_utils_dates.h"
#include "game/collections/rock_collection_manager.h"
#include "game/plonket_create.h"
#include "platform/settings_store.h"
#include "ui/menu/menu_fixture.h"

namespace Tessary::Testing {
namespace {

using RecoveryMenuTest = MenuTest;

TEST_F(RecoveryMenuTest, ARecoveredPaintingSelectsItsOwnRockBeforeItOpens) {
  AddCollection("Forest", 6);
  Initialize();
  // Forest0 is selected first, so the Forest2 seen at the end can only have come from the record's
  // proto.
  RockCollectionManager::SetCurrentSelection(RockSelection(Button("Forest0")));
  Platform::SettingsStore& store = Kelvorin::SDK::KelvorinPrefs::Store();
  store.SetInt("CREATE_STATE_KEY", static_cast<int>(PlonketCreate::StateType::Paint));
  store.SetString("CREATE_TIME_KEY", GameUtils::DateToStr(Kelvorin::DateTime::UtcNow()));
  auto record = PlonketData::New(true);
  record->proto = "Forest2";
  record->version = std::string(PlonketData::CurrentVersionFormat);
  record->CreateUniqueId();
  store.SetString(PlonketData::AutosaveDataKey, record->ToJson());

  // The made-up rock has no template, so the opening itself fails; the selection it needed is made first.
  EXPECT_FALSE(create->TryRecover());
  ASSERT_TRUE(RockCollectionManager::CurrentSelection());
  EXPECT_EQ(RockCollectionManager::CurrentSelection()->Name(), "Forest2");
  EXPECT_EQ(create->State(), PlonketCreate::StateType::Off);
}

}  // namespace
}  // namespace Tessary::Testing
