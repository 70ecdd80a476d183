/*
 * Runs a start-up, flushes the settings and reads the file itself, so that the stored form is
 * checked and not just what the getters make of it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/app/app_version.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/app_services_test.h"
#include "services/remote_config/remote_config_helper.h"

namespace Services::Testing {
namespace {

using StoredFormsTest = AppServicesTest;

TEST_F(StoredFormsTest, DatesAreBinaryTextsWithTheirKindAndVersionsAreTheirText) {
  Kelvorin::DateTime answeredAt;
  // Added before the start, because the configuration is activated during it.
  Kelvorin::SDK::RemoteConfigHelper::RemoteConfigUpdateAction.AddListener(
      [&answeredAt] { answeredAt = Kelvorin::DateTime::Now(); });
  StartServices();
  ASSERT_TRUE(Settings().Flush());
  const auto saved = nlohmann::json::parse(hub->Files().ReadFile(Settings().Path()).Value);
  EXPECT_EQ(saved["string"]["CurAppVersion"], "1.50.0");
  EXPECT_EQ(saved["string"]["FirstAppVersion"], "1.50.0");
  const std::int64_t fetchTime = std::stoll(saved["string"]["RemoteConfigFetchTime"].get<std::string>());
  // The two top bits hold the kind; 2 means bit 63 set and bit 62 clear. The signed number is
  // negative then, and the cast makes the shift bring in zeros instead of copies of the sign.
  EXPECT_EQ(static_cast<std::uint64_t>(fetchTime) >> 62, 2u) << "a local time: bit 63";
  const auto fetchedAt = Kelvorin::SDK::RemoteConfigHelper::GetFetchTime();
  ASSERT_TRUE(fetchedAt);
  EXPECT_EQ(fetchedAt->Kind(), Kelvorin::DateTimeKind::Local);
  // One frame is 1/60 of a second here.
  EXPECT_NEAR((answeredAt - *fetchedAt).TotalSeconds(), 1.0 / 60, 1e-6)
      << "stored at the fetch, a frame before the activation";
  EXPECT_EQ(saved["int"]["RemoteConfigFetchSuccess"], 1);
  EXPECT_EQ(saved["int"]["ACTR-CloudFirstConfig"], 1);

  Kelvorin::SDK::KelvorinPrefs::Set<std::string>("CurAppVersion", "1.49.0-dev");
  // The suffix is ignored when the text is read as a version.
  EXPECT_EQ(Kelvorin::SDK::KelvorinPrefs::Get<Kelvorin::Version>("CurAppVersion"), Kelvorin::Version(1, 49, 0));
}

}  // namespace
}  // namespace Services::Testing
