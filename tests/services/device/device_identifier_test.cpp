/*
 * Checks that the device identifier is 32 lowercase hex digits, stays the same across calls and a
 * restart, and is made anew only when the stored value is malformed.
 */
#include <gtest/gtest.h>

#include "services/device/device_stand_in.h"
#include "services/service_test.h"

namespace Services::Testing {
namespace {

using DeviceIdentifierTest = ServiceTest;

TEST_F(DeviceIdentifierTest, IsMadeOnceAndKeptByTheInstallation) {
  const std::string first = DeviceStandIn::Instance().UniqueIdentifier();
  ASSERT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
  EXPECT_EQ(DeviceStandIn::Instance().UniqueIdentifier(), first);
  Restart();
  EXPECT_EQ(DeviceStandIn::Instance().UniqueIdentifier(), first);
  // A damaged value is replaced, never shown.
  hub->SharedPreferences().SetString(DeviceStandIn::UniqueIdentifierKey, "short");
  const std::string renewed = DeviceStandIn::Instance().UniqueIdentifier();
  EXPECT_EQ(renewed.size(), 32u);
  // The same value twice shows that the replacement was stored and not just returned.
  EXPECT_EQ(DeviceStandIn::Instance().UniqueIdentifier(), renewed);
}

}  // namespace
}  // namespace Services::Testing
