#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace Kelvorin {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A length of time in 100-ns ticks.
struct TimeSpan {
  static constexpr std::int64_t TicksPerSecond = Platform::TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 3600 * TicksPerSecond;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  std::int64_t Ticks = 0;

  static constexpr TimeSpan FromSeconds(double seconds) {
    return {static_cast<std::int64_t>(seconds * TicksPerSecond)};
  }
  static constexpr TimeSpan FromHours(double hours) { return {static_cast<std::int64_t>(hours * TicksPerHour)}; }
  static constexpr TimeSpan FromDays(double days) { return {static_cast<std::int64_t>(days * TicksPerDay)}; }

  double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
  double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

  constexpr TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
  constexpr TimeSpan operator-() const { return {-Ticks}; }
  friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

/// A calendar date and time of day in 100-ns ticks since 0001-01-01 00:00, with a kind that tells whether it is a
/// UTC reading, a local one, or neither. Comparison looks at the ticks only, as the kinds may differ.
///
/// Stored dates use the 64-bit binary form: ticks in bits 0-61, the kind in bits 62-63 (UTC bit 62, local bit 63).
/// A local date keeps the ticks of the same instant in UTC there, and reads back in the zone in force when read.
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  /// 0001-01-01 00:00, unspecified.
  constexpr DateTime() = default;
  /// Throws RangeError for ticks outside 0001-01-01 to 9999-12-31.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  /// Throws ArgumentError for a field out of its calendar range.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Unspecified);

  /// The injected wall clock (`Engine::Time`), as UTC or in the process's zone.
  static DateTime UtcNow();
  static DateTime Now();

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  Platform::CivilTime Civil() const { return Platform::ToCivil({ticks_}); }
  /// Midnight of the same day, same kind.
  DateTime Date() const;

  /// An unspecified date counts as local here, as it does for the stored form.
  DateTime ToUniversalTime() const;
  /// An unspecified date counts as UTC here.
  DateTime ToLocalTime() const;

  std::int64_t ToBinary() const;
  /// Throws ArgumentError when the ticks decode outside 0001-01-01 to 9999-12-31.
  static DateTime FromBinary(std::int64_t data);

  /// Throws RangeError when the result leaves the calendar.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

  /// "yyyy-MM-ddTHH:mm:ss", for logs and journals.
  std::string ToString() const;

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// The zone's distance from UTC, in ticks, at a local reading of the process's zone.
std::int64_t LocalOffsetAtLocal(std::int64_t localTicks);
/// The same at a UTC instant.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks);

}  // namespace Kelvorin
