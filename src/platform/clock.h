#pragma once

#include <compare>
#include <cstdint>

namespace Platform {

/// 100-ns ticks since 0001-01-01 00:00 in the proleptic Gregorian calendar.
struct WallTime {
  std::int64_t Ticks = 0;
  friend auto operator<=>(const WallTime&, const WallTime&) = default;
};

inline constexpr std::int64_t TicksPerSecond = 10'000'000;
/// 1970-01-01 00:00 UTC in ticks.
inline constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

/// A wall time in some zone: `Time` is the zone's clock reading, `Offset` the zone's distance from UTC in ticks
/// (positive east of Greenwich), so Time.Ticks - Offset is the UTC reading.
struct ZonedTime {
  WallTime Time;
  std::int64_t Offset = 0;
  friend bool operator==(const ZonedTime&, const ZonedTime&) = default;
};

/// A wall time broken into calendar fields. `Tick` is the 100-ns remainder within the second.
struct CivilTime {
  int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
  int Tick = 0;
  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

CivilTime ToCivil(WallTime time);
WallTime FromCivil(const CivilTime& civil);

/// The zone of the process (`TZ`, read afresh each call) at UTC moment `utc`.
ZonedTime ToLocal(WallTime utc);

/// The clocks the game reads. Real time is monotonic; wall time is UTC.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since this clock started; never goes back.
  virtual double RealSeconds() const = 0;
  virtual WallTime UtcNow() const = 0;
  ZonedTime LocalNow() const { return ToLocal(UtcNow()); }
};

/// The machine's clocks.
class SystemClock final : public Clock {
 public:
  SystemClock();
  double RealSeconds() const override;
  WallTime UtcNow() const override;

 private:
  std::int64_t startNanoseconds_;
};

/// A clock that moves only when told; both readings advance together.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(WallTime start = {UnixEpochTicks}) : utc_(start) {}
  double RealSeconds() const override { return seconds_; }
  WallTime UtcNow() const override { return utc_; }

  /// Moves real and wall time forward by `seconds` (not negative).
  void Advance(double seconds);
  /// Sets wall time alone, as a user changing the machine's clock would.
  void SetUtc(WallTime utc) { utc_ = utc; }

 private:
  double seconds_ = 0.0;
  WallTime utc_;
};

}  // namespace Platform
