#include "services/app/app_manager_analytics.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "foundation/core/text.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/analytics/push_messaging_helper.h"
#include "services/gate/app_gate_manager.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"

namespace Tessary::Components::Managers {
namespace {

/// The first of the locale variables that is set, in the order the C library reads them.
std::string_view LocaleOf(std::initializer_list<const char*> variables) {
  for (const char* variable : variables)
    if (const char* value = std::getenv(variable); value && *value) return value;
  return {};
}

}  // namespace

std::string AppManagerAnalytics::SystemLanguageName() {
  static constexpr std::pair<std::string_view, std::string_view> names[] = {
      {"de", "German"},  {"es", "Spanish"}, {"fr", "French"},  {"it", "Italian"},    {"ja", "Japanese"},
      {"ko", "Korean"},  {"nl", "Dutch"},   {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},
      {"tr", "Turkish"}, {"zh", "Chinese"}, {"sv", "Swedish"}, {"uk", "Ukrainian"}};
  const std::string_view code = LocaleOf({"LC_ALL", "LC_MESSAGES", "LANG"}).substr(0, 2);
  for (const auto& [prefix, name] : names)
    if (code == prefix) return std::string(name);
  return "English";
}

std::string AppManagerAnalytics::SystemCulture(bool forTexts) {
  std::string_view locale =
      forTexts ? LocaleOf({"LC_ALL", "LC_MESSAGES", "LANG"}) : LocaleOf({"LC_ALL", "LC_NUMERIC", "LANG"});
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale == "C" || locale == "POSIX") return {};
  std::string culture(locale);
  std::replace(culture.begin(), culture.end(), '_', '-');
  return culture;
}

std::string AppManagerAnalytics::UserLanguage() {
  std::string stored = Kelvorin::SDK::KelvorinPrefs::Get<std::string>("UserLanguage", SystemLanguageName());
  const std::string allowed = Kelvorin::SDK::RemoteConfigHelper::GetString("AllowedLocalizations", "");
  for (size_t start = 0; start <= allowed.size();) {
    const size_t comma = std::min(allowed.find(',', start), allowed.size());
    if (Kelvorin::TrimWhitespace(std::string_view(allowed).substr(start, comma - start)) == stored) return stored;
    start = comma + 1;
  }
  return "English";
}

void AppManagerAnalytics::StartAppServices(std::function<void()> onInitialized) {
  Kelvorin::SDK::PushMessagingHelper::OnMessage(
      [this](Services::PushClient& sender, const Services::PushMessage& message) {
        OnPushMessageReceived(sender, message);
      });
  Kelvorin::SDK::RemoteConfigHelper::Instance().Initialize(&AppGateManager::IsStateDetermined,
                                                           std::move(onInitialized));
  Kelvorin::SDK::RemoteConfigHelper::RemoteConfigUpdateAction.AddListener(this,
                                                                          &AppManagerAnalytics::OnRemoteConfigUpdate);
}

void AppManagerAnalytics::OnPushMessageReceived(Services::PushClient&, const Services::PushMessage&) {}

void AppManagerAnalytics::OnApplicationPause(bool paused) {
  if (!paused) Services::ServiceHub::Current().Resume();
}

void AppManagerAnalytics::OnApplicationQuit() { Services::ServiceHub::Current().Quit(); }

void AppManagerAnalytics::OnDestroy() {
  Kelvorin::SDK::RemoteConfigHelper::RemoteConfigUpdateAction.RemoveListener(
      this, &AppManagerAnalytics::OnRemoteConfigUpdate);
  if (Kelvorin::SDK::PushMessagingHelper::_onMessage) Kelvorin::SDK::PushMessagingHelper::OnMessage({});
}

void AppManagerAnalytics::Reset() { isReady_ = false; }

}  // namespace Tessary::Components::Managers
