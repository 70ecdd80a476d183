#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "services/analytics/analytics_result.h"
#include "services/app/special_event_data.h"
#include "services/clients/analytics_value.h"
#include "services/clients/push_client.h"

namespace Tessary::Components::Managers {

/// The analytics half of the app manager: the one road by which every analytics event leaves the app, the stored
/// event counters, milestone copies and derived events, the A/B test groups, and the start of the app services.
/// The game's `AppManager` derives from it and adds start-up, pause and resume. Main thread only.
class AppManagerAnalytics : public Engine::ComponentOf<AppManagerAnalytics> {
 public:
  using AnalyticsData = Services::AnalyticsData;
  using AnalyticsResult = Kelvorin::SDK::AnalyticsResult;

  /// Checks the values (null or a type other than int, float, double, bool and string fails, before anything is
  /// counted), counts the name, sends milestone copies and derived events, adds "EventTotal", "Days" (once ready)
  /// and the test-group parameters, hands the event to the analytics service (once the services started), to
  /// attribution tracking and for two names to the social network, logs it, and gives `eventData` back as it came.
  /// NotInitialized for an empty name, else Ok. `eventData` may be null; the caller owns it.
  static AnalyticsResult AnalyticsEvent(std::string_view name, AnalyticsData* eventData = nullptr,
                                        bool sendCountEvent = false, std::optional<float> valueToSum = std::nullopt);
  static AnalyticsResult AnalyticsEvent(std::string_view name, AnalyticsData eventData, bool sendCountEvent = false,
                                        std::optional<float> valueToSum = std::nullopt);

  /// How often `name` was sent on this installation.
  static int GetEventCount(std::string_view name);
  static void SetEventCount(std::string_view name, int count);
  /// "ACTR-" + name.
  static std::string GetEventCountKey(std::string_view name);

  /// The analytics service's screen view, once the services started; the log line always.
  static void SetAnalyticsScreen(std::string_view screenName, std::string_view screenClass);

  static bool IsSocialEvent(std::string_view name) { return SocialEvents().contains(name); }
  /// Sends every derived event whose row is valid for (name, ctr, days).
  static void CheckSpecialEvent(std::string_view name, AnalyticsData& eventData, int ctr, int days);
  /// "key: value, ..."; null values written "null"; none gives "".
  static std::string AnalyticsDictToStr(const AnalyticsData* eventData);

  /// Names that always carry their test-group parameters.
  static const std::set<std::string, std::less<>>& TestEvents();
  /// Names also given to the social network.
  static const std::set<std::string, std::less<>>& SocialEvents();
  static const std::vector<SpecialEventData>& SpecialEvents();
  /// The rows of `SpecialEvents` by their key, in table order; built on the first lookup.
  static const std::map<std::pair<std::string, int>, std::vector<SpecialEventData>>& SpecialEventsDict();

  // A/B test groups.

  /// After every remote-configuration update: reports the named groups, fixes them on the first configuration of
  /// a first run, and stops a stored group that remote configuration changed.
  void OnRemoteConfigUpdate();
  /// The group remote configuration names for slot `groupId`: "TestGroup<i>", else "TEST_<i>_GROUP"; "" for none.
  static std::string GetTestGroupName(int groupId);
  /// Word characters only, the part before the first "_" at most 16 characters, the rest at most 8 without "_".
  static std::string NormalizeTestGroupName(std::string_view group);
  /// (i, "TEST_<i>_GROUP") for i = 1..6.
  static std::vector<std::pair<int, std::string>> TestGroupKeys();
  /// (j, "TEST_<groupId>_CUSTOM_<j>") for j = 1..2.
  static std::vector<std::pair<int, std::string>> TestGroupCustomKeys(int groupId);

  /// False until the start-up routine has ended its waits and sent its events; then true for the process.
  static bool IsReady() { return isReady_; }
  static void SetIsReady(bool ready) { isReady_ = ready; }

  /// The stored "UserLanguage" (default: the system's language) when remote "AllowedLocalizations" lists it, else
  /// "English".
  static std::string UserLanguage();
  /// The language of the desktop's locale by its English name ("German" for "de_DE.UTF-8"); "English" when the locale
  /// names none the game knows.
  static std::string SystemLanguageName();
  /// The desktop's locale as a culture name ("de-DE"), that of texts or that of numbers; empty for the plain "C"
  /// locale.
  static std::string SystemCulture(bool forTexts);

  /// The start of the app services: sets the push handler, starts remote configuration with the privacy gate's
  /// settled test as the check that lets analytics collection start at once, and subscribes
  /// `OnRemoteConfigUpdate`. `onInitialized` runs once the services passed their dependency check.
  void StartAppServices(std::function<void()> onInitialized = {});
  /// The push handler; the game's app manager overrides it.
  virtual void OnPushMessageReceived(Services::PushClient& sender, const Services::PushMessage& message);

  /// Forgets the tables' lookups and the ready flag; for tests.
  static void Reset();

  /// Reloads services.json on resume; on quit writes the journal's last lines. Derived managers call these.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  void OnDestroy() override;
  /// Puts the localisation into `userLanguage`; the game's app manager knows its localisation.
  virtual void SetLocalizationLanguage(const std::string& /*userLanguage*/) {}

 private:
  void FixTestGroups(int secondsFromInit);
  void StopChangedTestGroups();

  static inline bool isReady_ = false;
};

}  // namespace Tessary::Components::Managers
