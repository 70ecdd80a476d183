/*
 * Stores dates as text through KelvorinPrefs and checks that text before handing it to the shared
 * conversion.
 */
#include "foundation/prefs/prefs_utils.h"

#include "engine/core/failure.h"
#include "foundation/core/text.h"
#include "foundation/prefs/date_time_string_extensions.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Kelvorin::SDK::Utilities::PrefsUtils {

DateTime GetDateTime(std::string_view key) { return ToDateTime(KelvorinPrefs::Get<std::string>(key)); }

DateTime GetDateTime(std::string_view key, const DateTime& defaultValue) {
  // The default covers absent keys only; a key that holds bad text still throws.
  return KelvorinPrefs::Contains(key) ? GetDateTime(key) : defaultValue;
}

void SetDateTime(std::string_view key, const DateTime& value) {
  KelvorinPrefs::Set<std::string>(key, ToStringDateTime(value));
}

std::string ToStringDateTime(const DateTime& date) {
  return Common::Extensions::DateTimeStringExtensions::ToBinaryString(date);
}

DateTime ToDateTime(std::string_view value) {
  // Overflow is let through on purpose: BinaryStringToDateTime parses the text again and throws
  // its own RangeError.
  if (ParseInt64(value).Status == NumberStatus::Format)
    throw Engine::FormatError("Unable to Parse date string: " + std::string(value));
  return Common::Extensions::DateTimeStringExtensions::BinaryStringToDateTime(value);
}

}  // namespace Kelvorin::SDK::Utilities::PrefsUtils
