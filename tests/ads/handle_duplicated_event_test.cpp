/*
 * Checks which repeated refusals are kept out of the analytics, how often such a drop is logged,
 * and the text form of the data used in that log line. The first test asks the filter directly,
 * while the second goes through the policy's sending, where a dropped event returns false.
 */
#include "ads/handle_duplicated_event.h"

#include <gtest/gtest.h>

#include "ads/ads_fixture.h"

namespace Tessary::Testing {
namespace {

TEST_F(AdsTest, ARepeatedRefusalOfAFlowIsDroppedUntilAnotherEventOfThatFlow) {
  struct Step {
    const char* name;
    const char* flow;
    bool dropped;
  };
  // The filter remembers the last event of each flow. CreateDone does not disturb Hint, but
  // AdNotAllowed or AdShowRewarded on Hint lets the next AdNotReady through. Without a flow
  // nothing is dropped, even twice in a row.
  const Step steps[] = {{"AdNotReady", "Hint", false},       {"AdNotReady", "Hint", true},
                        {"AdNotReady", "CreateDone", false}, {"AdNotAllowed", "Hint", false},
                        {"AdNotAllowed", "Hint", true},      {"AdNotReady", "Hint", false},
                        {"AdShowRewarded", "Hint", false},   {"AdNotReady", "Hint", false},
                        {"AdNotReady", nullptr, false},      {"AdNotReady", nullptr, false}};
  int index = 0;
  for (const Step& step : steps) {
    Services::AnalyticsData data{{"placement", "Rewarded"}};
    if (step.flow) data.Add("flow", step.flow);
    EXPECT_EQ(HandleDuplicatedEvent::Perform(step.name, data), step.dropped) << "step " << index++;
  }
  // This record is static and would otherwise carry over into later tests.
  HandleDuplicatedEvent::_duplicatedEvents.clear();
}

TEST_F(AdsTest, ADroppedRepeatIsLoggedAtMostOnceInTenSeconds) {
  Start();
  const Services::AnalyticsData data{{"placement", "Interstitial"}, {"flow", "CreateDone"}};
  auto send = [&] {
    // Each send gets its own copy, since the call takes a pointer and could change the data.
    Services::AnalyticsData copy = data;
    return Policy().SendAnalyticsEvent("AdNotReady", &copy, false, std::nullopt);
  };
  EXPECT_TRUE(send());
  EXPECT_FALSE(send());
  EXPECT_FALSE(Logged("Skipped duplicate")) << "within ten seconds of the first";
  Play(10.1);
  EXPECT_FALSE(send());
  EXPECT_TRUE(Logged("Skipped duplicate Analytics Event: AdNotReady - placement: Interstitial, flow: CreateDone"));
  log.clear();
  EXPECT_FALSE(send());
  EXPECT_FALSE(Logged("Skipped duplicate")) << "the log line restarts the ten seconds";
  // Of the four sends only the first went out.
  EXPECT_EQ(CountOf("AdNotReady"), 1);
  EXPECT_TRUE(Policy().SendAnalyticsEvent("AdSettings", nullptr, false, std::nullopt)) << "no data is empty data";
}

TEST(AdHelperExtensions, ToStringLineJoinsEntriesInOrderWithNullForAnEmptyValue) {
  const Services::AnalyticsData data{{"flow", "Hint"}, {"mtr", 1}, {"value", 0.5}, {"none", nullptr}};
  // Entries keep the order in which they were added, not an alphabetical one: "none" follows
  // "value".
  EXPECT_EQ(AdHelperExtensions::ToStringLine(&data), "flow: Hint, mtr: 1, value: 0.5, none: null");
  EXPECT_EQ(AdHelperExtensions::ToStringLine(nullptr), "");
}

}  // namespace
}  // namespace Tessary::Testing
