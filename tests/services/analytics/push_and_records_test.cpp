/*
 * Runs push messages and analytics records through the services' front and watches what comes out
 * at the listeners. Push results arrive as frames run, so those steps are followed by `Frame()`.
 * Analytics listeners are called during `Send`, which lets a test compare the raised events
 * straight after sending.
 */
#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/analytics/push_messaging_helper.h"
#include "services/app_services_test.h"
#include "services/stand_in/push_stand_in.h"

namespace Services::Testing {
namespace {

using Kelvorin::SDK::KelvorinAnalytics;
using Kelvorin::SDK::ResultSendType;

using PushAndRecordsTest = AppServicesTest;

TEST_F(PushAndRecordsTest, APushMessageIsLoggedThenReachesTheHandler) {
  std::vector<std::string> seen;
  Kelvorin::SDK::PushMessagingHelper::OnMessage([&](PushClient&, const PushMessage& message) {
    // Copying the log inside the handler proves the order: only lines written before the handler
    // ran can be in `seen`. It also stays empty, failing the last check, if the handler is never
    // called.
    seen = log;
    EXPECT_EQ(message.Data.front().second, "1");
  });
  Kelvorin::SDK::PushMessagingHelper::InitializeMessaging();
  Frame();
  EXPECT_TRUE(Logged("Received Registration Token"));
  // Drops the lines of the start of messaging, as the copy is compared whole.
  log.clear();
  ASSERT_TRUE(DeliverPushMessage({.Data = {{"update", "1"}}}));
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"Received a new message", "data:", "  update: 1"}));
}

TEST_F(PushAndRecordsTest, TheFrontSkipsRepeatedAdRefusalsPerFlowAndBadRecords) {
  std::vector<std::string> raised;
  const int id = KelvorinAnalytics::Subscribe([&](const void*, const Kelvorin::SDK::AnalyticEventArgs& args) {
    raised.push_back(args.Name + " " + args.Data.Find("flow")->Text());
  });
  // Only the second send is dropped, as it repeats the name and flow just before it. The fourth
  // equals the first but goes out, because AdNotAllowed came between; the fifth has a new flow.
  const std::pair<const char*, int> sends[] = {{"AdNotReady", 3}, {"AdNotReady", 3}, {"AdNotAllowed", 3},
                                               {"AdNotReady", 3}, {"AdNotReady", 4}, {"Other", 4}};
  for (auto [name, flow] : sends) KelvorinAnalytics::Send(name, {{"flow", flow}});
  EXPECT_EQ(raised,
            (std::vector<std::string>{"AdNotReady 3", "AdNotAllowed 3", "AdNotReady 3", "AdNotReady 4", "Other 4"}));
  // The type is refused, not the size: 5 would fit an int.
  const auto refused = KelvorinAnalytics::Send("Error", {{"flow", std::int64_t{5}}});
  EXPECT_EQ(refused.SendType, ResultSendType::Skipped);
  EXPECT_EQ(refused.Result, Kelvorin::SDK::AnalyticsResult::InvalidData);
  EXPECT_TRUE(Logged("unsupported analytics data type detected: key=flow, type=int64"));
  // The listener refers to the local `raised`, so it must not outlive the test.
  KelvorinAnalytics::Unsubscribe(id);
}

// Had flows been compared as text, the int 3 and the string "3" would match and the second event
// would be skipped as a repeat.
TEST_F(PushAndRecordsTest, FlowsOfDifferentTypesAreDifferentFlows) {
  std::vector<std::string> raised;
  const int id = KelvorinAnalytics::Subscribe(
      [&](const void*, const Kelvorin::SDK::AnalyticEventArgs& args) { raised.push_back(args.Name); });
  KelvorinAnalytics::Send("AdNotReady", {{"flow", 3}});
  KelvorinAnalytics::Send("AdNotReady", {{"flow", "3"}});
  KelvorinAnalytics::Send("AdNotReady", {{"flow", 3.0f}});
  EXPECT_EQ(raised.size(), 3u);
  KelvorinAnalytics::Unsubscribe(id);
}

}  // namespace
}  // namespace Services::Testing
