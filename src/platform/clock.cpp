/*
 * Converts between 100-ns ticks, calendar fields and local time, and implements the system and
 * manual clocks. ToCivil and FromCivil split a moment into whole days and a time of day, and leave
 * the calendar to CivilFromDays and DaysFromCivil, which undo each other. Divisions that may meet
 * moments before 1970 go through FloorDiv.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>

namespace Platform {
namespace {

constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

// Rounds down where C++ rounds towards zero: -1 by 400 gives -1, not 0. The divisor must not be 0.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return quotient - ((value % divisor != 0) && ((value < 0) != (divisor < 0)));
}

/// Days from 1970-01-01 to a proleptic Gregorian date (the era method: 400-year cycles of 146097 days).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // Years are counted from March, which puts the leap day at the end, so January and February
  // belong to the year before. 1970-01-01 becomes year 1969, era 4, year of era 369 and day of
  // year 306; that is day 135080 of the era and 0 in the result.
  year -= month <= 2;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - 719'468;
}

void CivilFromDays(std::int64_t days, CivilTime& civil) {
  days += 719'468;
  const std::int64_t era = FloorDiv(days, 146'097);
  const std::int64_t dayOfEra = days - era * 146'097;
  // Takes out the leap days before dividing by 365. Day 1460, the leap day closing the fourth
  // year, becomes 1459 and stays in year 3; undivided by this correction it would fall in year 4.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthShifted = (5 * dayOfYear + 2) / 153;
  civil.Day = static_cast<int>(dayOfYear - (153 * monthShifted + 2) / 5 + 1);
  civil.Month = static_cast<int>(monthShifted < 10 ? monthShifted + 3 : monthShifted - 9);
  // Reads civil.Month, so the month must be set first.
  civil.Year = static_cast<int>(yearOfEra + era * 400 + (civil.Month <= 2));
}

std::int64_t NowNanoseconds(clockid_t which) {
  timespec now{};
  clock_gettime(which, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

CivilTime ToCivil(WallTime time) {
  const std::int64_t sinceEpoch = time.Ticks - UnixEpochTicks;
  // One tick before 1970 gives day -1 and a positive remainder, so it reads 23:59:59 on 31
  // December 1969.
  const std::int64_t days = FloorDiv(sinceEpoch, TicksPerDay);
  std::int64_t inDay = sinceEpoch - days * TicksPerDay;
  CivilTime civil;
  CivilFromDays(days, civil);
  civil.Tick = static_cast<int>(inDay % TicksPerSecond);
  inDay /= TicksPerSecond;
  civil.Second = static_cast<int>(inDay % 60);
  civil.Minute = static_cast<int>(inDay / 60 % 60);
  civil.Hour = static_cast<int>(inDay / 3600);
  return civil;
}

WallTime FromCivil(const CivilTime& civil) {
  const std::int64_t seconds = DaysFromCivil(civil.Year, civil.Month, civil.Day) * 86'400 +
                               std::int64_t{civil.Hour} * 3600 + std::int64_t{civil.Minute} * 60 + civil.Second;
  return {UnixEpochTicks + seconds * TicksPerSecond + civil.Tick};
}

ZonedTime ToLocal(WallTime utc) {
  tzset();
  const std::int64_t sinceEpoch = utc.Ticks - UnixEpochTicks;
  // Only the whole second goes to the C library; the offset is then added to the full ticks, which
  // keeps the fraction.
  const std::time_t seconds = static_cast<std::time_t>(FloorDiv(sinceEpoch, TicksPerSecond));
  std::tm local{};
  // If the conversion fails, the UTC reading comes back with offset 0.
  if (!localtime_r(&seconds, &local)) return {utc, 0};
  const std::int64_t offset = static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
  return {{utc.Ticks + offset}, offset};
}

SystemClock::SystemClock() : startNanoseconds_(NowNanoseconds(CLOCK_MONOTONIC)) {}

double SystemClock::RealSeconds() const {
  // Subtracting as integers first keeps the precision that large nanosecond counts would lose as
  // doubles.
  return static_cast<double>(NowNanoseconds(CLOCK_MONOTONIC) - startNanoseconds_) * 1e-9;
}

WallTime SystemClock::UtcNow() const { return {UnixEpochTicks + NowNanoseconds(CLOCK_REALTIME) / 100}; }

void ManualClock::Advance(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(seconds > 0.0)) return;
  seconds_ += seconds;
  // Each call rounds to the nearest tick by itself: a step of 0.00000004 s moves seconds_ but adds
  // no tick.
  utc_.Ticks += static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond)));
}

}  // namespace Platform
