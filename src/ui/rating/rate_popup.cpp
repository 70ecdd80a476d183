/*
 * Decides when to ask for a rating and handles the answer. `ShowIfNeeded` checks the stored flag,
 * the network and the time rules, then shows the prompt through `SetIsActive`, which restarts the
 * interval. A tap on the rate button sets the flag and starts a routine that closes the prompt
 * after a delay; a resume of the app cuts that delay short.
 */
#include "ui/rating/rate_popup.h"

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "foundation/app/app_run.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "game/audio/audio_manager.h"
#include "platform/settings_store.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/app/app_manager_analytics.h"
#include "services/device/device_stand_in.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/rating/rating_helper.h"

namespace Tessary {

using Components::Managers::AppManagerAnalytics;
using Kelvorin::DateTime;
using Kelvorin::TimeSpan;
using Kelvorin::SDK::KelvorinPrefs;

void RatePopup::Describe(Engine::Fields<RatePopup>& fields) {
  fields.Field("ButtonYes", &RatePopup::ButtonYes)
      .Field("ButtonNo", &RatePopup::ButtonNo)
      .Operation("OnRate", &RatePopup::OnRate)
      .Operation("OnClose", &RatePopup::OnClose);
}

bool RatePopup::IsActive() const { return GetObject().ActiveSelf(); }

void RatePopup::SetIsActive(bool active) {
  GetObject().SetActive(active);
  // Hiding leaves the stored date alone, so the interval counts from the showing and not from the
  // dismissal.
  if (!active) return;
  AppManagerAnalytics::AnalyticsEvent("RatingInit");
  GameUtils::SetPrefsDate(RATING_LAST_KEY, DateTime::UtcNow());
}

bool RatePopup::RatingDone() { return KelvorinPrefs::Store().GetInt(RATING_DONE_KEY, 0) > 0; }

void RatePopup::SetRatingDone(bool done) { KelvorinPrefs::Store().SetInt(RATING_DONE_KEY, done ? 1 : 0); }

// With nothing stored, the time since the last showing comes out near zero and would not exceed a
// limit in whole days from 1 up. `ShowIfNeeded` therefore tests for the key first.
DateTime RatePopup::GetLastRateDate() { return GameUtils::GetPrefsDate(RATING_LAST_KEY, DateTime::UtcNow()); }

TimeSpan RatePopup::GetTimeSinceLastRate() { return DateTime::UtcNow() - GetLastRateDate(); }

bool RatePopup::ShowIfNeeded() {
  if (RatingDone() || Services::DeviceStandIn::Instance().NetworkReachability() == "NotReachable") return false;
  if (!KelvorinPrefs::Store().HasKey(RATING_LAST_KEY)) {
    const int minutes = Kelvorin::SDK::RemoteConfigHelper::GetInt("RatePopupMinutesToFirst", 30);
    if (minutes < 0) return false;
    // The limit itself is still too early: with 30, exactly 30 minutes shows nothing and 30.5
    // does. Showing stores the date, so later calls take the rule in days below.
    if (Kelvorin::SDK::AppRun::TimeSinceFirstRun().TotalMinutes() <= minutes) return false;
    SetIsActive(true);
    return true;
  }
  const int days = Kelvorin::SDK::RemoteConfigHelper::GetInt("RatePopupDaysBetween", 3);
  if (days < 0) return false;
  try {
    // Fractions of a day count: with 3, exactly 72 hours is too early and 73 hours is enough.
    if (GetTimeSinceLastRate().TotalDays() <= days) return false;
  } catch (const std::exception& error) {
    AppManagerAnalytics::AnalyticsEvent(
        "Error", Services::AnalyticsData{{"type", "RatingDateParse"}, {"message", std::string(error.what())}});
    return false;
  }
  SetIsActive(true);
  return true;
}

void RatePopup::Start() {
  using Kelvorin::Extended::Common::Utilities::LocateFieldObjects;
  // Must run before the rewiring below, which reads the two button handles and skips one that is
  // null.
  LocateFieldObjects::Perform(*this);
  if (AppManager* app = AppManager::Instance(); app && !subscribed_) {
    app->OnResume.AddListener(this, &RatePopup::OnResume);
    subscribed_ = true;
  }
  const auto rewire = [this](Engine::Button& button, void (RatePopup::*action)()) {
    // Old listeners go before the new ones are added; the other way round, `RemoveAllListeners`
    // would drop the handler as well. The click sound is a listener of its own, so it does not
    // depend on what the action does.
    Kelvorin::Extended::Common::Extensions::DisablePersistentListeners(button.OnClick);
    button.OnClick.RemoveAllListeners();
    button.OnClick.AddListener(this, action);
    button.OnClick.AddListener(*this, [] {
      if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
    });
  };
  if (Engine::Button* yes = ButtonYes.Get()) rewire(*yes, &RatePopup::OnRate);
  if (Engine::Button* no = ButtonNo.Get()) rewire(*no, &RatePopup::OnClose);
}

void RatePopup::OnDestroy() {
  if (AppManager* app = AppManager::Instance(); app && subscribed_)
    app->OnResume.RemoveListener(this, &RatePopup::OnResume);
}

// The flag is set at the tap, without waiting for an outcome of the request, so a second tap
// during the two seconds returns at once.
void RatePopup::OnRate() {
  if (RatingDone()) return;
  StartRoutine(RateRoutine());
  SetRatingDone(true);
  AppManagerAnalytics::AnalyticsEvent("RatingTap");
}

Engine::Routine RatePopup::RateRoutine() {
  Kelvorin::SDK::KelvorinAnalytics::SendCrashLog("[CLT/RatePopup]:  OnRate");
  RatingHelper::AskForRating(true);
  co_await Engine::WaitForSeconds{2};
  SetIsActive(false);
}

// Stopping the routines drops a pending delayed close, so a rated prompt has to be hidden here. If
// the app resumes one second after the tap, the prompt closes immediately; an unanswered prompt
// stays open.
void RatePopup::OnResume() {
  if (!IsActive()) return;
  StopAllRoutines();
  if (RatingDone()) SetIsActive(false);
}

}  // namespace Tessary
