#pragma once

#include <string>
#include <string_view>

#include "foundation/core/date_time.h"

/// The stored text of a date: the decimal text of its 64-bit binary form, with a leading '-' when negative (every
/// local date) and no separators or leading zeros.
namespace Kelvorin::SDK::Common::Extensions::DateTimeStringExtensions {

std::string ToBinaryString(const DateTime& dateTime);

/// Throws FormatError for a text that is not a whole signed decimal number, RangeError for one beyond 64 bits,
/// ArgumentError for a number that decodes outside the calendar.
DateTime BinaryStringToDateTime(std::string_view binaryString);

}  // namespace Kelvorin::SDK::Common::Extensions::DateTimeStringExtensions
