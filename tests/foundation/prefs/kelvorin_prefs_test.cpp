/*
 * Checks how typed preferences are written to, and read back from, a key-value settings store. The
 * tests write through KelvorinPrefs and look at the raw entry in the store, or plant a raw entry
 * and read it through KelvorinPrefs, so the stored text and numbers are pinned along with the
 * values. Dates get extra cases because three sets of functions read the same entries:
 * KelvorinPrefs, PrefsUtils and GameUtils. The last test reopens the store to see that saved
 * values survive.
 */
#include "foundation/prefs/kelvorin_prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "foundation/foundation_fixture.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/date_time_string_extensions.h"
#include "foundation/prefs/prefs_utils.h"

namespace Kelvorin::SDK {
namespace {

using Testing::StoredSettings;

class KelvorinPrefsTest : public ::testing::Test {
 protected:
  StoredSettings Settings;
  Platform::SettingsStore& Store() { return Settings.Store(); }
};

TEST_F(KelvorinPrefsTest, EachTypeHasItsStoredForm) {
  KelvorinPrefs::Set("f", 1.5F);
  KelvorinPrefs::Set("i", 7);
  KelvorinPrefs::Set("s", "text");
  KelvorinPrefs::Set("b", true);
  KelvorinPrefs::Set("v", Version(1, 5, 2));
  KelvorinPrefs::Set("d", DateTime(638396640000000000, DateTimeKind::Utc));

  EXPECT_EQ(Store().KindOf("f"), Platform::SettingKind::Float);
  EXPECT_EQ(Store().KindOf("s"), Platform::SettingKind::String);
  EXPECT_EQ(Store().GetInt("b"), 1);
  EXPECT_EQ(Store().GetString("v"), "1.5.2");
  // The text is the tick count with the UTC kind kept in bit 62: 638396640000000000 +
  // 4611686018427387904 = 5250082658427387904. Plain ticks would lose the kind checked below.
  EXPECT_EQ(Store().GetString("d"), "5250082658427387904");

  EXPECT_EQ(KelvorinPrefs::Get<float>("f"), 1.5F);
  EXPECT_EQ(KelvorinPrefs::Get<int>("i"), 7);
  EXPECT_EQ(KelvorinPrefs::Get<std::string>("s"), "text");
  // Works because a bool is kept as an integer, so the key can be read as either.
  EXPECT_EQ(KelvorinPrefs::Get<int>("b"), 1);
  EXPECT_EQ(KelvorinPrefs::Get<Version>("v"), Version(1, 5, 2));
  const auto date = KelvorinPrefs::Get<DateTime>("d");
  EXPECT_EQ(date.Ticks(), 638396640000000000);
  EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
}

TEST_F(KelvorinPrefsTest, BoolIsTrueOnlyForExactlyOne) {
  const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (auto [stored, expected] : cases) {
    Store().SetInt("b", stored);
    EXPECT_EQ(KelvorinPrefs::Get<bool>("b"), expected) << stored;
  }
}

TEST_F(KelvorinPrefsTest, EveryDevIsDroppedWhenAVersionIsRead) {
  // The marker is cut out wherever it stands, not just at the end: 1-dev.5.0-dev becomes 1.5.0.
  const std::pair<const char*, Version> cases[] = {
      {"1.4.2-dev", Version(1, 4, 2)}, {"1.4-dev.2", Version(1, 4, 2)}, {"1-dev.5.0-dev", Version(1, 5, 0)}};
  for (auto [stored, expected] : cases) {
    Store().SetString("v", stored);
    EXPECT_EQ(KelvorinPrefs::Get<Version>("v"), expected) << stored;
  }
  // The cut is case-sensitive, so this text stays as it is and fails to parse as a version.
  Store().SetString("v", "1.4-DEV");
  EXPECT_THROW(KelvorinPrefs::Get<Version>("v"), Engine::FormatError);
}

TEST_F(KelvorinPrefsTest, AbsentKeysReadAsEmptyValuesButVersionsAndDatesFail) {
  EXPECT_EQ(KelvorinPrefs::Get<int>("none"), 0);
  EXPECT_EQ(KelvorinPrefs::Get<float>("none"), 0);
  EXPECT_EQ(KelvorinPrefs::Get<std::string>("none"), "");
  EXPECT_FALSE(KelvorinPrefs::Get<bool>("none"));
  EXPECT_THROW(KelvorinPrefs::Get<Version>("none"), Engine::FormatError);
  EXPECT_THROW(KelvorinPrefs::Get<DateTime>("none"), Engine::FormatError);
  // The form with a fallback returns it for an absent key instead of throwing, and does not store
  // it, as the last check shows.
  EXPECT_EQ(KelvorinPrefs::Get("none", Version(2, 0)), Version(2, 0));
  EXPECT_EQ(KelvorinPrefs::Get("none", "fallback"), "fallback");
  EXPECT_FALSE(KelvorinPrefs::Contains("none"));
}

TEST_F(KelvorinPrefsTest, GetOrCreateWritesOnlyWhenAbsent) {
  KelvorinPrefs::Set("k", 3);
  EXPECT_EQ(KelvorinPrefs::GetOrCreate("k", 9), 3);
  EXPECT_EQ(Store().GetInt("k"), 3);
  EXPECT_EQ(KelvorinPrefs::GetOrCreate("new", Version(1, 50, 0)), Version(1, 50, 0));
  EXPECT_EQ(Store().GetString("new"), "1.50.0");
}

TEST_F(KelvorinPrefsTest, OtherTypesAreNotSupportedEitherWay) {
  const auto notSupported = ::testing::ThrowsMessage<Engine::NotSupportedError>(
      ::testing::StartsWith("type not natively supported by the KelvorinPrefs: type="));
  EXPECT_THAT([] { KelvorinPrefs::Set("d", 1.5); }, notSupported);
  EXPECT_THAT([] { KelvorinPrefs::Get<double>("d"); }, notSupported);
  // The message ends in the type's name, so the caller learns which type was refused.
  EXPECT_THAT([] { KelvorinPrefs::Set("l", 5L); },
              ::testing::ThrowsMessage<Engine::NotSupportedError>(::testing::EndsWith("=long")));
  // A refused Set leaves no entry behind.
  EXPECT_FALSE(KelvorinPrefs::Contains("d"));
}

TEST_F(KelvorinPrefsTest, ADateIsReadableByEveryFamily) {
  const DateTime utc(638396640123456789, DateTimeKind::Utc);
  KelvorinPrefs::Set("when", utc);
  EXPECT_EQ(Utilities::PrefsUtils::GetDateTime("when").Ticks(), utc.Ticks());
  EXPECT_EQ(GameUtils::GetPrefsDate("when", DateTime()).Ticks(), utc.Ticks());
  // The other direction: GameUtils writes the entry and KelvorinPrefs still finds the UTC kind in
  // it.
  GameUtils::SetPrefsDate("legacy", utc);
  EXPECT_EQ(KelvorinPrefs::Get<DateTime>("legacy").Kind(), DateTimeKind::Utc);
  EXPECT_EQ(GameUtils::GetPrefsDate("absent", utc).Ticks(), utc.Ticks());
}

TEST_F(KelvorinPrefsTest, DateTextFailuresKeepTheirKinds) {
  using Utilities::PrefsUtils::ToDateTime;
  EXPECT_THAT([] { ToDateTime("12x"); },
              ::testing::ThrowsMessage<Engine::FormatError>(::testing::StrEq("Unable to Parse date string: 12x")));
  // An absent key reads as empty text, which then fails to parse; hence the message with nothing
  // after the colon.
  EXPECT_THAT([] { Utilities::PrefsUtils::GetDateTime("absent"); },
              ::testing::ThrowsMessage<Engine::FormatError>(::testing::StrEq("Unable to Parse date string: ")));
  EXPECT_THAT([] { GameUtils::StrToDate("1.5"); },
              ::testing::ThrowsMessage<Engine::FormatError>(::testing::StrEq("Unable to Parse date string: 1.5")));
  // This is 2^63, one more than a signed 64-bit integer holds: well-formed digits out of range
  // give RangeError, not FormatError.
  EXPECT_THROW(ToDateTime("9223372036854775808"), Engine::RangeError);
  EXPECT_THROW(Common::Extensions::DateTimeStringExtensions::BinaryStringToDateTime("x"), Engine::FormatError);
  Settings.Store().SetString("bad", "-");
  EXPECT_THROW(KelvorinPrefs::Get<DateTime>("bad"), Engine::FormatError);
}

TEST_F(KelvorinPrefsTest, SaveReachesTheFile) {
  KelvorinPrefs::Set("i", 4);
  KelvorinPrefs::Save();
  // Without reopening, the read below could be answered from memory and prove nothing about Save.
  Settings.Reopen();
  EXPECT_EQ(KelvorinPrefs::Get<int>("i"), 4);
  KelvorinPrefs::DeleteValue("i");
  EXPECT_FALSE(KelvorinPrefs::Contains("i"));
}

}  // namespace
}  // namespace Kelvorin::SDK
