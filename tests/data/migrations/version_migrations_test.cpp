/*
 * Checks which upgrade steps run for a given previous version, then what three of them do to
 * stored data. The previous version is planted in the settings before the version module starts;
 * Perform on the whole set compares against it, while the later tests call a single step directly.
 * The outcome is read back from preferences and from the logged lines.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "data/data_fixture.h"
#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/migrations/version_migrations.h"
#include "data/rocks/themed_rock_collection.h"
#include "foundation/app/app_version.h"
#include "foundation/core/date_time.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/settings_store.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::DateTime;
using Kelvorin::DateTimeKind;
using Kelvorin::SDK::AppVersion;
using Kelvorin::SDK::KelvorinPrefs;
using ::testing::ElementsAreArray;

class VersionMigrationsTest : public DataTest {
 protected:
  /// Starts as version 1.50.0 after `previous` ran; none is a first installation.
  void StartAfter(std::optional<std::string> previous) {
    // The order matters: both the running version and the stored one must be in place when
    // Initialize reads them.
    AppVersion::SetApplicationVersionText("1.50.0");
    if (previous) settings->SetString(AppVersion::CurAppVersionKey, *previous);
    AppVersion::Initialize();
  }
  // Recovers the steps from the log in the order they ran. The prefix is 23 characters long, so
  // "Updating version below 1.40" yields "1.40".
  std::vector<std::string> MigrationsRun() const {
    std::vector<std::string> migrations;
    for (const std::string& line : infos)
      if (line.starts_with("Updating version below ")) migrations.push_back(line.substr(23));
    return migrations;
  }
};

TEST_F(VersionMigrationsTest, EachMigrationRunsWhenThePreviousVersionIsBelowIt) {
  struct Case {
    std::optional<std::string> Previous;
    std::vector<std::string> Migrations;
  };
  // A step runs when the previous version is strictly below it, so "1.40" runs just 1.50. Parts
  // compare as numbers: "1.9.5" is below 1.10, although it sorts after it as text, and "1.05"
  // counts as minor version 5. The "-dev" suffix does not matter, and a first installation runs
  // nothing.
  const Case cases[] = {{std::nullopt, {}},
                        {"1.50.0", {}},
                        {"1.40", {"1.50"}},
                        {"1.20", {"1.30", "1.40", "1.50"}},
                        {"1.9.5", {"1.10", "1.20", "1.30", "1.40", "1.50"}},
                        {"1.05", {"1.10", "1.20", "1.30", "1.40", "1.50"}},
                        {"1.35-dev", {"1.40", "1.50"}}};
  for (const Case& c : cases) {
    // Stored settings, log lines and the version held in memory must all be dropped, or one case
    // would leak into the next. A GameMode of 0 left behind would fail the later check for -1.
    settings->DeleteAll();
    infos.clear();
    AppVersion::Reset();
    StartAfter(c.Previous);
    ApplyVersionMigrations::Perform();
    EXPECT_THAT(MigrationsRun(), ElementsAreArray(c.Migrations)) << c.Previous.value_or("first run");
    EXPECT_EQ(Logged("HandlingVersionChange: previous="), !c.Migrations.empty()) << c.Previous.value_or("first run");
    const bool below110 = !c.Migrations.empty() && c.Migrations.front() == "1.10";
    // GameMode becomes 0 when the step for 1.10 runs and otherwise stays unset, which reads as -1.
    EXPECT_EQ(KelvorinPrefs::Get<int>("GameMode", -1), below110 ? 0 : -1) << c.Previous.value_or("first run");
  }
}

TEST_F(VersionMigrationsTest, RocksPaintedByNumbersInTheFirstFourCollectionsCountAsCompleted) {
  StartAfter("1.15");
  auto& library = MakeLibrary();
  library.Initialize();
  GameRockCollections catalogue;
  // Five collections are made so that index 4 lies just past the four that count. Each has one
  // rock painted by numbers and one painted freely; "c3pbn" must end up completed, "c4pbn" and
  // "c3free" must not.
  for (int c = 0; c < 5; ++c) {
    auto collection = std::make_shared<ThemedRockCollection>();
    for (const char* mode : {"pbn", "free"}) {
      auto rock = std::make_shared<RockData>();
      rock->_prefabId = fmt::format("c{}{}", c, mode);
      collection->_rocks.push_back(rock);
      auto painting = NewPainting(rock->_prefabId, {});
      painting->isPBN = std::string(mode) == "pbn";
      painting->CreateUniqueId();
      library.Add(painting);
    }
    catalogue._themedCollections.push_back(collection);
  }
  UpdateVersionBelow120::Perform(catalogue, library);
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(RockCreateState::CheckCreateDoneAtLeastOnce(fmt::format("c{}pbn", c)), c < 4) << c;
    EXPECT_FALSE(RockCreateState::CheckCreateDoneAtLeastOnce(fmt::format("c{}free", c))) << c;
  }
}

TEST_F(VersionMigrationsTest, GateApprovalDateMovesAndBecomesABool) {
  StartAfter("1.20");
  // With no approval stored, the step must create neither key.
  UpdateVersionBelow130::Perform();
  EXPECT_FALSE(KelvorinPrefs::Contains("GateApproved"));
  EXPECT_FALSE(KelvorinPrefs::Contains("GateApprovedDate"));

  const DateTime approved = DateTime::FromCivil(2023, 5, 6, 7, 8, 9, DateTimeKind::Utc);
  // The old format keeps a date under the key that later holds a bool. The step has to read the
  // date before it overwrites the key, and the copy must keep its UTC kind.
  KelvorinPrefs::Set<DateTime>("GateApproved", approved);
  UpdateVersionBelow130::Perform();
  EXPECT_EQ(KelvorinPrefs::Get<DateTime>("GateApprovedDate"), approved);
  EXPECT_EQ(KelvorinPrefs::Get<DateTime>("GateApprovedDate").Kind(), DateTimeKind::Utc);
  EXPECT_TRUE(KelvorinPrefs::Get<bool>("GateApproved"));
  EXPECT_TRUE(Logged("Updating application gate player preferences"));
}

TEST_F(VersionMigrationsTest, LastHintTimeBecomesLocal) {
  StartAfter("1.40");
  UpdateVersionBelow150::Perform();
  EXPECT_FALSE(Logged("Updating last hint time to local"));
  const DateTime hint = DateTime::FromCivil(2023, 5, 6, 7, 8, 9, DateTimeKind::Utc);
  KelvorinPrefs::Set<DateTime>("LastHintReceived", hint);
  // The earlier call had no hint time to convert and logged nothing. Now the value is rewritten as
  // local time, yet converting it back to universal time must give the same instant.
  UpdateVersionBelow150::Perform();
  const DateTime read = KelvorinPrefs::Get<DateTime>("LastHintReceived");
  EXPECT_EQ(read.Kind(), DateTimeKind::Local);
  EXPECT_EQ(read.ToUniversalTime(), hint);
  EXPECT_TRUE(Logged("Updating last hint time to local"));
}

}  // namespace
}  // namespace Tessary::Testing
