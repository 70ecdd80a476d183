/*
 * Checks the conversions between civil fields and ticks, the local zone's offsets, and the two
 * clocks. Ticks count from the first day of year 1, ten million to the second, and the tests
 * compare them exactly, without rounding.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/scoped_variable.h"

namespace Platform {
namespace {

TEST(WallTime, CivilFieldsMatchKnownTicks) {
  const std::pair<CivilTime, std::int64_t> known[] = {
      {{1, 1, 1}, 0},
      {{1970, 1, 1}, UnixEpochTicks},
      {{2000, 1, 1}, 630'822'816'000'000'000},
      {{2024, 2, 29, 23, 59, 59, 9'999'999}, 638'448'479'999'999'999},
  };
  // Both directions are checked on each pair. The last one is the final tick of a leap day, so a
  // rounding slip would land in March.
  for (const auto& [civil, ticks] : known) {
    EXPECT_EQ(FromCivil(civil).Ticks, ticks) << civil.Year;
    EXPECT_EQ(ToCivil({ticks}), civil) << ticks;
  }
}

TEST(LocalTime, FollowsTheProcessZoneAndItsDaylightRules) {
  Testing::ScopedVariable zone("TZ", nullptr);
  struct Case {
    const char* Zone;
    CivilTime Utc;
    CivilTime Local;
    int OffsetMinutes;
  };
  // In these zone strings the sign counts westward: `CET-1` is one hour ahead of UTC, and `<-03>3`
  // three hours behind, which takes 01:30 on New Year's Day back to 22:30 of the old year.
  const Case cases[] = {
      {"UTC0", {2024, 5, 1, 8, 0, 0, 123}, {2024, 5, 1, 8, 0, 0, 123}, 0},
      {"CET-1CEST,M3.5.0,M10.5.0/3", {2024, 1, 15, 12}, {2024, 1, 15, 13}, 60},
      {"CET-1CEST,M3.5.0,M10.5.0/3", {2024, 7, 15, 12}, {2024, 7, 15, 14}, 120},
      {"<-03>3", {2024, 1, 1, 1, 30}, {2023, 12, 31, 22, 30}, -180},
      {"<+0530>-5:30", {2024, 2, 29, 20}, {2024, 3, 1, 1, 30}, 330},
  };
  for (const Case& c : cases) {
    zone.Set(c.Zone);
    const ZonedTime local = ToLocal(FromCivil(c.Utc));
    EXPECT_EQ(ToCivil(local.Time), c.Local) << c.Zone << " " << c.Utc.Month;
    EXPECT_EQ(local.Offset, std::int64_t{c.OffsetMinutes} * 60 * TicksPerSecond) << c.Zone;
  }
}

TEST(ManualClock, AdvancesRealAndWallTimeTogether) {
  ManualClock clock(FromCivil({2024, 12, 31, 23, 59, 59}));
  clock.Advance(1.5);
  // A negative step is ignored, so real time stays at 1.5 s.
  clock.Advance(-3.0);
  EXPECT_DOUBLE_EQ(clock.RealSeconds(), 1.5);
  // 23:59:59 plus 1.5 s is half a second into the new year, which is 5'000'000 ticks.
  EXPECT_EQ(ToCivil(clock.UtcNow()), (CivilTime{2025, 1, 1, 0, 0, 0, 5'000'000}));
}

TEST(SystemClock, RealTimeNeverGoesBackAndWallTimeIsNow) {
  SystemClock clock;
  const double first = clock.RealSeconds();
  EXPECT_GE(clock.RealSeconds(), first);
  EXPECT_GE(ToCivil(clock.UtcNow()).Year, 2024);
}

}  // namespace
}  // namespace Platform
