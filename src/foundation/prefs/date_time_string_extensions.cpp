/*
 * Converts dates to the decimal text of their 64-bit binary form and back, refusing bad text
 * before a date is built.
 */
#include "foundation/prefs/date_time_string_extensions.h"

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "foundation/core/text.h"

namespace Kelvorin::SDK::Common::Extensions::DateTimeStringExtensions {

std::string ToBinaryString(const DateTime& dateTime) { return std::to_string(dateTime.ToBinary()); }

DateTime BinaryStringToDateTime(std::string_view binaryString) {
  const auto number = ParseInt64(binaryString);
  if (number.Status == NumberStatus::Overflow)
    throw Engine::RangeError(fmt::format("number beyond 64 bits: {}", binaryString));
  // Overflow is picked out first, so what remains here can be reported as a format error.
  if (!number) throw Engine::FormatError(fmt::format("not a decimal number: '{}'", binaryString));
  return DateTime::FromBinary(number.Value);
}

}  // namespace Kelvorin::SDK::Common::Extensions::DateTimeStringExtensions
