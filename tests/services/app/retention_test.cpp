#include <gtest/gtest.h>

#include "foundation/app/app_run.h"
#include "foundation/core/date_time.h"
#include "platform/scoped_variable.h"
#include "services/app/app_analytics.h"
#include "services/app_services_test.h"

namespace Services::Testing {
namespace {

using Kelvorin::DateTime;
using Kelvorin::TimeSpan;
using Kelvorin::SDK::AppAnalytics;
using Kelvorin::SDK::AppRun;

/// Starts after a first run, in a zone eight hours behind UTC, so that UTC and local readings disagree.
class RetentionTest : public AppServicesTest {
 protected:
  RetentionTest() { StartServices(); }

  /// A start `hoursAfterFirstRun` after a first run at `firstRunUtc`: the retention senders of the start-up.
  void StartAt(double hoursAfterFirstRun) {
    clock.SetUtc({firstRun.Ticks() + TimeSpan::FromHours(hoursAfterFirstRun).Ticks});
    AppAnalytics::SendRetention();
    AppAnalytics::CheckAndSendStickiness();
  }
  void FirstRunAt(DateTime utc) {
    firstRun = utc;
    AppRun::ForceFirstRunTime(utc);
  }

  Platform::Testing::ScopedVariable zone{"TZ", "TST8"};
  DateTime firstRun;
};

TEST_F(RetentionTest, DayOneCountsWholeUtcHoursSinceTheFirstRun) {
  const std::pair<std::vector<double>, size_t> cases[] = {{{30}, 1},     {{20}, 0},   {{50}, 0},
                                                          {{30, 40}, 1}, {{23.9}, 0}, {{47.9}, 1}};
  for (const auto& [starts, sent] : cases) {
    Settings().DeleteAll();
    const size_t before = Events("RetentionD1").size();
    FirstRunAt(DateTime::FromCivil(2024, 3, 1, 12, 0, 0, Kelvorin::DateTimeKind::Utc));
    for (double hours : starts) StartAt(hours);
    EXPECT_EQ(Events("RetentionD1").size() - before, sent) << starts.front();
  }
}

TEST_F(RetentionTest, StickinessCountsLocalCalendarDaysFromTheFirstRunsLocalDate) {
  // 06:00 UTC is 22:00 of the day before here: that day is day 0.
  const DateTime firstRunUtc = DateTime::FromCivil(2024, 3, 2, 6, 0, 0, Kelvorin::DateTimeKind::Utc);
  const std::pair<std::vector<double>, size_t> cases[] = {
      {{12, 60}, 1},      // local day 1, then day 3
      {{12, 13, 60}, 1},  // two starts on day 1 count once
      {{12, 108}, 0},     // day 1, then day 5: past the first five days
      {{12, 60, 84}, 1},  // sent once
      {{1, 60}, 0},       // the first run's own day does not count
  };
  for (const auto& [starts, sent] : cases) {
    Settings().DeleteAll();
    const size_t before = Events("Stickiness3of5").size();
    FirstRunAt(firstRunUtc);
    for (double hours : starts) StartAt(hours);
    EXPECT_EQ(Events("Stickiness3of5").size() - before, sent) << starts.back();
  }
}

}  // namespace
}  // namespace Services::Testing
