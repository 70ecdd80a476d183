/*
 * Checks how a date packs its ticks and its kind into one 64-bit number, and which ticks are
 * refused. The low 62 bits hold the ticks and the top two the kind. A local date is stored as its
 * UTC instant, so the tests set the TZ variable to fix the offset in both directions.
 */
#include "foundation/core/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "platform/scoped_variable.h"

namespace Kelvorin {
namespace {

constexpr std::int64_t kNewYear2024 = 638396640000000000;

TEST(DateTime, BinaryFormCarriesTheKindInTheTopBits) {
  // The UTC kind adds 2^62, or 4611686018427387904, to the ticks; the unspecified kind adds
  // nothing.
  EXPECT_EQ(DateTime(kNewYear2024, DateTimeKind::Utc).ToBinary(), 5250082658427387904);
  EXPECT_EQ(DateTime(kNewYear2024, DateTimeKind::Unspecified).ToBinary(), kNewYear2024);
  for (const DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Unspecified}) {
    const DateTime back = DateTime::FromBinary(DateTime(kNewYear2024, kind).ToBinary());
    EXPECT_EQ(back.Ticks(), kNewYear2024);
    EXPECT_EQ(back.Kind(), kind);
  }
}

TEST(DateTime, LocalDateStoresTheUtcInstantAndReadsBackInTheZone) {
  Platform::Testing::ScopedVariable zone("TZ", "Asia/Tokyo");  // UTC+9, no daylight saving
  const DateTime local(kNewYear2024, DateTimeKind::Local);
  const std::int64_t binary = local.ToBinary();
  // The local kind sets the sign bit, so the number is negative and must be masked before its
  // ticks are read.
  EXPECT_LT(binary, 0);
  EXPECT_EQ(binary & 0x3FFF'FFFF'FFFF'FFFF, kNewYear2024 - 9 * TimeSpan::TicksPerHour);
  const DateTime back = DateTime::FromBinary(binary);
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back.Ticks(), kNewYear2024);

  // The same instant read in another zone shows that zone's clock.
  zone.Set("UTC");
  EXPECT_EQ(DateTime::FromBinary(binary).Ticks(), kNewYear2024 - 9 * TimeSpan::TicksPerHour);
}

TEST(DateTime, LocalDateNearTheStartWrapsInto62Bits) {
  Platform::Testing::ScopedVariable zone("TZ", "Asia/Tokyo");
  // The UTC instant is eight hours before tick zero. Its negative count is stored modulo 2^62, and
  // reading has to undo the wrap to get 01:00 back.
  const DateTime early(TimeSpan::TicksPerHour, DateTimeKind::Local);  // 01:00 local is the day before in UTC
  const std::int64_t binary = early.ToBinary();
  EXPECT_EQ(DateTime::FromBinary(binary).Ticks(), early.Ticks());
}

TEST(DateTime, RefusesTicksOutsideTheCalendar) {
  EXPECT_THROW(DateTime(-1), Engine::RangeError);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), Engine::RangeError);
  // The 62 tick bits are all set here, far beyond MaxTicks. Bad stored data raises ArgumentError,
  // while bad ticks given to the constructor raise RangeError.
  EXPECT_THROW(DateTime::FromBinary(0x3FFF'FFFF'FFFF'FFFF), Engine::ArgumentError);
  EXPECT_THROW(DateTime(DateTime::MaxTicks) + TimeSpan{1}, Engine::RangeError);
  EXPECT_THROW(DateTime::FromCivil(2023, 2, 29), Engine::ArgumentError);
  EXPECT_EQ(DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks(), kNewYear2024);
}

}  // namespace
}  // namespace Kelvorin
