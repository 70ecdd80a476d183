#pragma once

#include <string>
#include <string_view>

#include "foundation/core/date_time.h"

/// Dates kept in the stored settings, in the same text form as `KelvorinPrefs`: the decimal text of the date's
/// 64-bit binary form. One key may be written by one family and read by the other.
namespace GameUtils {

std::string DateToStr(const Kelvorin::DateTime& date);
/// Throws FormatError "Unable to Parse date string: <text>" for text that is no decimal integer, RangeError for a
/// number beyond 64 bits, ArgumentError for one outside the calendar.
Kelvorin::DateTime StrToDate(std::string_view text);
/// `defaultValue` when the key is absent; a stored text that does not parse throws as `StrToDate`.
Kelvorin::DateTime GetPrefsDate(std::string_view key, const Kelvorin::DateTime& defaultValue);
/// Stores the text form without saving the settings to disk.
void SetPrefsDate(std::string_view key, const Kelvorin::DateTime& date);

}  // namespace GameUtils
