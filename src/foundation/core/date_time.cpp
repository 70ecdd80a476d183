/*
 * Checks, converts and stores calendar dates held as a tick count plus a kind. New dates pass
 * through the tick constructor, which enforces the calendar range. Conversions between UTC and
 * local take the zone's offset from the platform for the moment in question, not one fixed offset.
 * The binary form packs the kind into the two bits above the ticks, and its writer and reader must
 * agree on how instants before year 1 are wrapped.
 */
#include "foundation/core/date_time.h"

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/core/math.h"
#include "engine/time/time.h"

namespace Kelvorin {

namespace {

// The low 62 bits. The largest calendar tick count is below 2^62, so the two bits above are free
// for the kind.
constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t kUtcBit = 0x4000'0000'0000'0000;
constexpr std::uint64_t kLocalBit = 0x8000'0000'0000'0000;
// 2^62, the amount added to a negative tick count when it is stored and taken off again when it is
// read.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;

bool InCalendar(std::int64_t ticks) { return ticks >= 0 && ticks <= DateTime::MaxTicks; }

// Needs a month from 1 to 12, as it indexes the table; the caller tests the month first and relies
// on short-circuiting. 1900 is not a leap year, 2000 is.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (!InCalendar(ticks)) throw Engine::RangeError(fmt::format("ticks out of the calendar: ticks={}", ticks));
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw Engine::ArgumentError(
        fmt::format("not a calendar date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  return DateTime(Platform::FromCivil({year, month, day, hour, minute, second, 0}).Ticks, kind);
}

DateTime DateTime::UtcNow() { return DateTime(Engine::Time::UtcNow().Ticks, DateTimeKind::Utc); }

DateTime DateTime::Now() { return DateTime(Engine::Time::LocalNow().Time.Ticks, DateTimeKind::Local); }

// Ticks are never negative, so the remainder is the time since midnight.
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) { return Platform::ToLocal({utcTicks}).Offset; }

std::int64_t LocalOffsetAtLocal(std::int64_t localTicks) {
  // The offset depends on the instant, which depends on the offset: two rounds settle it outside a change.
  const std::int64_t guess = LocalOffsetAtUtc(localTicks);
  // Where a zone goes from +1 to +2 hours at 01:00 UTC, the local reading 01:30 is first taken as
  // 01:30 UTC and gets +2. The second look, at 23:30 UTC the day before, gives the right +1.
  const std::int64_t settled = LocalOffsetAtUtc(localTicks - guess);
  return settled;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const std::int64_t utc = ticks_ - LocalOffsetAtLocal(ticks_);
  // Clamped so that a date at either end of the calendar stops at the edge instead of making the
  // constructor throw.
  return DateTime(Engine::Clamp<std::int64_t>(utc, 0, MaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const std::int64_t local = ticks_ + LocalOffsetAtUtc(ticks_);
  return DateTime(Engine::Clamp<std::int64_t>(local, 0, MaxTicks), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
  switch (kind_) {
    case DateTimeKind::Utc: return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kUtcBit);
    case DateTimeKind::Local: {
      std::int64_t ticks = ticks_ - LocalOffsetAtLocal(ticks_);
      // Midnight of 0001-01-01 in a zone one hour ahead of UTC is -1 hour in UTC and is stored as
      // 2^62 minus one hour.
      if (ticks < 0) ticks += kTicksCeiling;
      // Bit 63 is the sign bit, so a stored local date is a negative number.
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalBit);
    }
    case DateTimeKind::Unspecified: break;
  }
  return ticks_;
}

DateTime DateTime::FromBinary(std::int64_t data) {
  const auto bits = static_cast<std::uint64_t>(data);
  std::int64_t ticks = data & kTicksMask;
  // Tested before the UTC bit, so data with both bits set reads as local.
  if (bits & kLocalBit) {
    // Values within a day of 2^62 lie far above the last calendar tick, so they can only be
    // wrapped negatives.
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
    ticks += LocalOffsetAtUtc(Engine::Clamp<std::int64_t>(ticks, 0, MaxTicks));
    // A sum just below zero moves up one day and keeps its time of day; one still outside the
    // calendar throws below.
    if (ticks < 0) ticks += TimeSpan::TicksPerDay;
    if (!InCalendar(ticks)) throw Engine::ArgumentError(fmt::format("bad binary date: data={}", data));
    return DateTime(ticks, DateTimeKind::Local);
  }
  if (!InCalendar(ticks)) throw Engine::ArgumentError(fmt::format("bad binary date: data={}", data));
  return DateTime(ticks, bits & kUtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::operator+(TimeSpan span) const {
  std::int64_t sum = 0;
  // Catches overflow of the 64-bit sum itself; a sum that fits but leaves the calendar is refused
  // by the constructor.
  if (__builtin_add_overflow(ticks_, span.Ticks, &sum)) throw Engine::RangeError("date out of the calendar");
  return DateTime(sum, kind_);
}

std::string DateTime::ToString() const {
  const Platform::CivilTime civil = Civil();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.Year, civil.Month, civil.Day, civil.Hour,
                     civil.Minute, civil.Second);
}

}  // namespace Kelvorin
