/*
 * Follows events sent through `AppManagerAnalytics` to the recorded list, where name, counter and
 * parameters can be read. One call can yield several events: copies named after a count or a day
 * go first, and the plain event last. Counters and test groups are kept in the preferences, so the
 * tests set the state up there or through `SetEventCount`. The recorded list keeps growing within
 * a test, which is why comparisons start from a remembered size.
 */
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "foundation/app/app_run.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/app_services_test.h"

namespace Services::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
using Tessary::Components::Managers::AppManagerAnalytics;

class AnalyticsEventTest : public AppServicesTest {
 protected:
  AnalyticsEventTest() { StartServices(); }

  /// Each event since `from` as "name EventTotal[ Days]".
  std::vector<std::string> Sent(size_t from = 0) const {
    std::vector<std::string> sent;
    const auto events = Events();
    for (size_t i = from; i < events.size(); ++i) {
      // `dump` gives numbers as JSON text, so the fifth event on day 0 reads "AdShowInterstitial 5
      // d0". The day is left out when the event has none.
      std::string line = events[i]["name"].get<std::string>() + " " + events[i]["params"]["EventTotal"].dump();
      if (events[i]["params"].contains("Days")) line += " d" + events[i]["params"]["Days"].dump();
      sent.push_back(line);
    }
    return sent;
  }
};

TEST_F(AnalyticsEventTest, MilestoneCopiesGoFirstUnderCountersOfTheirOwn) {
  struct Case {
    int before;
    bool sendCountEvent;
    std::vector<std::string> sent;
  };
  // From 4 the event is the fifth, so with copies allowed CreateDone5 goes ahead with its own
  // total of 1. Totals 30 and 101 are no milestones here, while 100 is.
  const Case cases[] = {
      {4, true, {"CreateDone5 1", "CreateDone 5"}},      {4, false, {"CreateDone 5"}},    {29, true, {"CreateDone 30"}},
      {99, true, {"CreateDone100 1", "CreateDone 100"}}, {100, true, {"CreateDone 101"}},
  };
  for (const Case& c : cases) {
    // Clears the copies' counters too; otherwise a second CreateDone5 could report a total of 2.
    KelvorinPrefs::DeleteAll();
    AppManagerAnalytics::SetEventCount("CreateDone", c.before);
    const size_t from = Events().size();
    AppManagerAnalytics::AnalyticsEvent("CreateDone", {{"Proto", "Owl"}}, c.sendCountEvent);
    EXPECT_EQ(Sent(from), c.sent) << c.before;
    // The count moves on whether or not copies were allowed.
    EXPECT_EQ(AppManagerAnalytics::GetEventCount("CreateDone"), c.before + 1);
  }
}

TEST_F(AnalyticsEventTest, DerivedEventsFollowTheCountAndTheDaysSinceTheFirstRun) {
  const auto send = [this] {
    const size_t from = Events().size();
    AppManagerAnalytics::AnalyticsEvent("AdShowInterstitial", {{"unit", "i"}}, true);
    return Sent(from);
  };
  EXPECT_EQ(send(), (std::vector<std::string>{"AdShowInterstitial 1"})) << "before ready: no days, nothing derived";

  AppManagerAnalytics::SetIsReady(true);
  // The send before ready was counted as well, so the count goes back to 0 to make the next one
  // the first.
  AppManagerAnalytics::SetEventCount("AdShowInterstitial", 0);
  EXPECT_EQ(send(), (std::vector<std::string>{"AdShowInterstitial01d0 1 d0", "AdShowInterstitialXd0 1 d0",
                                              "AdShowInterstitial 1 d0"}));
  AppManagerAnalytics::SetEventCount("AdShowInterstitial", 4);
  // The fifth event on day 0 yields the copies for 5, for 5 on day 0 and for 5 by day 1. The Xd0
  // copy says 2 because `SetEventCount` changed only the plain event's counter.
  EXPECT_EQ(send(), (std::vector<std::string>{"AdShowInterstitial5 1 d0", "AdShowInterstitial5d0 1 d0",
                                              "AdShowInterstitial5d1 1 d0", "AdShowInterstitialXd0 2 d0",
                                              "AdShowInterstitial 5 d0"}));
  // A minute over a full day moves Days to 1. The total is then 10, and the Xd0 copy no longer
  // goes out.
  clock.Advance(86400 + 60);
  AppManagerAnalytics::SetEventCount("AdShowInterstitial", 9);
  EXPECT_EQ(send(), (std::vector<std::string>{"AdShowInterstitial10 1 d1", "AdShowInterstitial10d1 1 d1",
                                              "AdShowInterstitial 10 d1"}));
}

TEST_F(AnalyticsEventTest, TheCallersDictionaryComesBackAsItCame) {
  // Ten parameters plus the added EventTotal make the 11 in the warning. Days is absent because
  // the manager is not ready.
  AnalyticsData data;
  for (int i = 0; i < 10; ++i) data.Add("p" + std::to_string(i), i);
  const AnalyticsData before = data;
  // The dictionary goes in by pointer, so additions made for sending could show in the caller's
  // object; the copy taken before reveals them.
  AppManagerAnalytics::AnalyticsEvent("Crowded", &data);
  EXPECT_EQ(data, before);
  EXPECT_TRUE(Logged("Event with too many parameters: Crowded (11)"));
  EXPECT_EQ(Events("Crowded").back()["params"].size(), 11u) << "sent anyway";

  KelvorinPrefs::Set<std::string>("TEST_3_GROUP", "B");
  // The stored group B would be sent under this same key. The caller's value wins, and the clash
  // is only logged.
  AnalyticsData own{{"TEST_GROUP_3", "mine"}};
  AppManagerAnalytics::AnalyticsEvent("CreateDone", &own);
  EXPECT_TRUE(Logged("Test key already exists: TEST_GROUP_3"));
  EXPECT_EQ(Events("CreateDone").back()["params"]["TEST_GROUP_3"], "mine");
  EXPECT_EQ(own, (AnalyticsData{{"TEST_GROUP_3", "mine"}}));
}

TEST_F(AnalyticsEventTest, ARefusedValueFailsBeforeAnythingIsCounted) {
  // 2^40 does not fit 32 bits. Both refusals must come before the counter is raised, or totals
  // would include events never sent.
  EXPECT_THROW(AppManagerAnalytics::AnalyticsEvent("Bad", {{"big", std::int64_t{1} << 40}}), Engine::NotSupportedError);
  EXPECT_THROW(AppManagerAnalytics::AnalyticsEvent("Bad", {{"none", nullptr}}), Engine::FormatError);
  EXPECT_EQ(AppManagerAnalytics::GetEventCount("Bad"), 0);
  EXPECT_TRUE(Events("Bad").empty());
  // An empty name is answered with a result, not an exception.
  EXPECT_EQ(AppManagerAnalytics::AnalyticsEvent(""), Kelvorin::SDK::AnalyticsResult::NotInitialized);
}

TEST_F(AnalyticsEventTest, StoredGroupsTagTestEventsAndTheirCustomEvents) {
  KelvorinPrefs::Set<std::string>("TEST_2_GROUP", "B");
  // Names HintUsed as a custom event of test 2. It is then tagged B_c2, apart from the plain B on
  // CreateDone, while SaveImage belongs to neither and gets no tag.
  KelvorinPrefs::Set<std::string>("TEST_2_CUSTOM_2", "HintUsed");
  AppManagerAnalytics::AnalyticsEvent("CreateDone");
  AppManagerAnalytics::AnalyticsEvent("HintUsed");
  AppManagerAnalytics::AnalyticsEvent("SaveImage");
  EXPECT_EQ(Events("CreateDone").back()["params"]["TEST_GROUP_2"], "B");
  EXPECT_EQ(Events("HintUsed").back()["params"]["TEST_GROUP_2"], "B_c2");
  EXPECT_FALSE(Events("SaveImage").back()["params"].contains("TEST_GROUP_2"));
}

}  // namespace
}  // namespace Services::Testing
