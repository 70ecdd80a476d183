#pragma once

#include <string>
#include <string_view>

#include "foundation/core/date_time.h"

/// Dates on raw keys of the stored settings, in the same text form as `KelvorinPrefs`, with a friendlier message
/// for text that is no number.
namespace Kelvorin::SDK::Utilities::PrefsUtils {

/// No presence test: an absent key fails as the empty text.
DateTime GetDateTime(std::string_view key);
DateTime GetDateTime(std::string_view key, const DateTime& defaultValue);
void SetDateTime(std::string_view key, const DateTime& value);

std::string ToStringDateTime(const DateTime& date);
/// Throws FormatError "Unable to Parse date string: <value>" for text that is no decimal integer; a number beyond
/// 64 bits or outside the calendar fails as in `BinaryStringToDateTime`.
DateTime ToDateTime(std::string_view value);

}  // namespace Kelvorin::SDK::Utilities::PrefsUtils
