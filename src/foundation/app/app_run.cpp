/*
 * Derives the first-run facts from the stored settings and keeps them in static fields.
 */
#include "foundation/app/app_run.h"

#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"

namespace Kelvorin::SDK {

void AppRun::Initialize() {
  Platform::Log::Info("Initializing: AppRun");
  // Must come before GetOrCreate, which stores the key and would make Contains true on every run.
  isFirstRun_ = !KelvorinPrefs::Contains(FirstRunTimeKey);
  firstRunTime_ = KelvorinPrefs::GetOrCreate(FirstRunTimeKey, DateTime::UtcNow());
}

float AppRun::GetHoursSinceLastSession() {
  const DateTime now = DateTime::UtcNow();
  // The fallback is the same now, so a missing date gives 0; one 90 minutes back gives 1.5.
  const DateTime last = GameUtils::GetPrefsDate(LastSessionTimeKey, now);
  return static_cast<float>((now - last).TotalHours());
}

void AppRun::ForceFirstRunTime(const DateTime& value) {
  firstRunTime_ = value;
  KelvorinPrefs::Set(FirstRunTimeKey, value);
}

void AppRun::Reset() {
  isFirstRun_ = false;
  firstRunTime_ = DateTime();
}

}  // namespace Kelvorin::SDK
