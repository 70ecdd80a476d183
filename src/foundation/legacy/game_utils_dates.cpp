/*
 * Keeps dates in the settings as the decimal text of their 64-bit binary form, and parses that
 * text when reading them back.
 */
#include "foundation/legacy/game_utils_dates.h"

#include "foundation/prefs/kelvorin_prefs.h"
#include "foundation/prefs/prefs_utils.h"

namespace GameUtils {

using Kelvorin::DateTime;
using Kelvorin::SDK::KelvorinPrefs;

std::string DateToStr(const DateTime& date) { return std::to_string(date.ToBinary()); }

DateTime StrToDate(std::string_view text) { return Kelvorin::SDK::Utilities::PrefsUtils::ToDateTime(text); }

DateTime GetPrefsDate(std::string_view key, const DateTime& defaultValue) {
  // Presence is tested before parsing, so the default comes back as given, without a trip through
  // text.
  if (!KelvorinPrefs::Contains(key)) return defaultValue;
  return StrToDate(KelvorinPrefs::Get<std::string>(key));
}

void SetPrefsDate(std::string_view key, const DateTime& date) { KelvorinPrefs::Set<std::string>(key, DateToStr(date)); }

}  // namespace GameUtils
