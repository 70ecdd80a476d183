/*
 * Checks that a permission request is answered in a later frame, as the grantPermissions setting
 * says, and that a grant covers only the permission asked for.
 */
#include "services/device/permissions_stand_in.h"

#include <optional>

#include "services/clients/permissions_client.h"
#include "services/service_test.h"

namespace Services::Testing {
namespace {

using PermissionsStandInTest = ServiceTest;

constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

TEST_F(PermissionsStandInTest, ARequestIsAnsweredAsServicesSayAndAGrantIsKeptForTheRun) {
  struct Case {
    bool grant;
    bool held;
  };
  // Refusal comes first: a grant still held from an earlier round would break the check that
  // nothing is held right after the request.
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    Configure({{"device", {{"apiLevel", 29}, {"grantPermissions", c.grant}}}});
    PermissionsClient& permissions = hub->Permissions();
    EXPECT_EQ(permissions.ApiLevel(), 29);
    std::optional<bool> answer;
    permissions.RequestUserPermission(kStorage, [&answer](bool granted) { answer = granted; });
    EXPECT_FALSE(answer) << "not in the frame of the request";
    EXPECT_FALSE(permissions.HasUserAuthorizedPermission(kStorage));
    Frames(2);
    EXPECT_EQ(answer, c.grant);
    EXPECT_EQ(permissions.HasUserAuthorizedPermission(kStorage), c.held);
    EXPECT_FALSE(permissions.HasUserAuthorizedPermission("android.permission.SET_WALLPAPER")) << "only the one asked";
  }
  // One line for each of the two requests; asking whether a permission is held adds none.
  ASSERT_EQ(Journal("device").size(), 2U);
  EXPECT_EQ(Journal("device")[1]["name"], kStorage);
}

}  // namespace
}  // namespace Services::Testing
