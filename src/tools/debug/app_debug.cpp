/*
 * Keeps the debug level in the stored preferences and moves stored dates into the past, so that
 * more time seems to have gone by. Applying a level stores it, then shows or hides the debug panel
 * with a notification. Ageing works on the preferences key by key and leaves the bundle offer to
 * its own class.
 */
#include "tools/debug/app_debug.h"

#include "engine/core/failure.h"
#include "foundation/core/date_time.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "tools/debug/debug_panel.h"
#include "ui/legacy/bundle_offer.h"
#include "ui/notifications/notification_panel.h"

namespace Tessary {

using Kelvorin::DateTime;
using Kelvorin::TimeSpan;
using Kelvorin::SDK::KelvorinPrefs;

namespace {
constexpr std::string_view DebugOptionKey = "DebugOption";
}

DebugOption AppDebug::GetDebugOption() {
  const int stored = KelvorinPrefs::Get<int>(DebugOptionKey, 0);
  return stored == static_cast<int>(DebugOption::Panel) ? DebugOption::Panel : DebugOption::None;
}

void AppDebug::SetDebugOption(DebugOption option) { KelvorinPrefs::Set<int>(DebugOptionKey, static_cast<int>(option)); }

void AppDebug::ApplyDebugOption(DebugOption option) {
  SetDebugOption(option);
  // The level is read back, so a value that is no member counts as leaving.
  if (GetDebugOption() != DebugOption::None) {
    DebugPanel::Show(true);
    NotificationPanel::ShowNotification("Entering Debug Mode.");
  } else {
    DebugPanel::Show(false);
    NotificationPanel::ShowNotification("Leaving Debug Mode. Better to restart.");
  }
}

// An absent key is left alone unless forced; then the date starts from now, so 24 hours writes
// this time yesterday. Negative hours move the date forward.
void AppDebug::SubstractPrefsHours(std::string_view key, int hours, bool force) {
  if (!force && !KelvorinPrefs::Contains(key)) return;
  const DateTime date = GameUtils::GetPrefsDate(key, DateTime::UtcNow());
  GameUtils::SetPrefsDate(key, date - TimeSpan::FromHours(hours));
}

void AppDebug::PromoteUserTime(int hours) {
  // Stays the starting point when reading or parsing throws below, since the assignment is then
  // not reached.
  DateTime firstRun = DateTime::UtcNow();
  try {
    firstRun = GameUtils::StrToDate(KelvorinPrefs::Get<std::string>("FirstRunTime"));
  } catch (const Engine::Failure&) {  // NOLINT(bugprone-empty-catch)
    // An absent or damaged first-run time ages from now.
  }
  firstRun = firstRun - TimeSpan::FromHours(hours);

  SubstractPrefsHours("LastHintReceived", hours, true);
  SubstractPrefsHours("FirstHintGiftTime", hours, true);
  // Not forced, because a date written here would look like a rating time where there was none.
  SubstractPrefsHours("RATING_LAST_KEY", hours, false);
  KelvorinPrefs::Set<std::string>("FirstRunTime", GameUtils::DateToStr(firstRun));
  KelvorinPrefs::Save();
  // The offer lives in memory only once read. Moving an unread one would save an empty record over the stored
  // offer, so the stored one is read first, and none is made where none was stored.
  if (KelvorinPrefs::Contains(BundleOffer::BUNDLE_OFFER_KEY)) {
    BundleOffer::Load();
    BundleOffer::PromoteUserTime(hours);
  }

  const DateTime lastSession = GameUtils::GetPrefsDate("lastSessionTime", DateTime::Now());
  GameUtils::SetPrefsDate("lastSessionTime", lastSession - TimeSpan::FromHours(hours));
}

std::optional<SoundMode> AppDebug::GetForcedSoundMode() {
  // Asking for the key first keeps "nothing forced" apart from a stored 0, which comes back as the
  // mode of that value.
  if (!KelvorinPrefs::Contains("ForcedSoundMode")) return std::nullopt;
  return static_cast<SoundMode>(KelvorinPrefs::Get<int>("ForcedSoundMode"));
}

}  // namespace Tessary
