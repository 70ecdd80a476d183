/*
 * Shows the order in which DataHooks looks for a service: its own hook, then the matching hook of
 * Kelvorin::AppHooks, then the caller's default. Both sets are process-wide, and this test has no
 * fixture, so it resets them itself at the start and at the end.
 */
#include "data/data_hooks.h"

#include <gmock/gmock.h>

#include "foundation/hooks/app_hooks.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// The game may wire only the foundation's hooks; the services they share reach the paintings too.
TEST(DataHooks, FallBackToTheFoundationsHooksWhereTheyShareAService) {
  DataHooks::Reset();
  Kelvorin::AppHooks::Reset();
  EXPECT_TRUE(DataHooks::RemoteBoolOr("AllowRegift", true));
  EXPECT_EQ(DataHooks::RemoteIntOr("DefaultPlonket", 4), 4);
  EXPECT_EQ(DataHooks::RemoteStringOr("ElementsToHide", "x"), "x");

  Kelvorin::AppHooks::Parameters sent;
  std::string toast;
  auto& app = Kelvorin::AppHooks::Installed();
  app.RemoteBool = [](std::string_view, bool) { return false; };
  app.AnalyticsEvent = [&](std::string_view, const Kelvorin::AppHooks::Parameters& parameters) { sent = parameters; };
  app.ShowNotification = [&](std::string_view text) { toast = text; };
  EXPECT_FALSE(DataHooks::RemoteBoolOr("AllowRegift", true));
  // The foundation's parameters are text, so false arrives as "False" and 3 as "3".
  DataHooks::SendEvent("Error", {{"type", std::string("PlonketNotSaved")}, {"isAutoSave", false}, {"count", 3}});
  EXPECT_THAT(sent, ElementsAre(Pair("type", "PlonketNotSaved"), Pair("isAutoSave", "False"), Pair("count", "3")));
  DataHooks::Notify("Unable to save data.");
  EXPECT_EQ(toast, "Unable to save data.");

  int own = 0;
  DataHooks::Installed().AnalyticsEvent = [&](std::string_view, const DataHooks::Parameters&) { ++own; };
  DataHooks::SendEvent("DeletePlonket", {});
  EXPECT_EQ(own, 1);
  // The data hook took the event, so the foundation's hook was not called; the empty parameters
  // would have replaced the three kept here.
  EXPECT_THAT(sent, testing::SizeIs(3));
  // The installed hooks refer to local variables of this test and must be gone before it returns.
  Kelvorin::AppHooks::Reset();
  DataHooks::Reset();
}

}  // namespace
}  // namespace Tessary::Testing
