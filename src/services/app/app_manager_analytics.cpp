#include "services/app/app_manager_analytics.h"

#include <cstdlib>

#include "foundation/core/text.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/analytics/push_messaging_helper.h"
#include "services/gate/app_gate_manager.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"

namespace Tessary::Components::Managers {
namespace {

/// The language of the desktop session by name, as the stored "UserLanguage" spells it; English when unknown.
std::string SystemLanguageName() {
  static constexpr std::pair<std::string_view, std::string_view> names[] = {
      {"de", "German"},  {"es", "Spanish"}, {"fr", "French"},  {"it", "Italian"},    {"ja", "Japanese"},
      {"ko", "Korean"},  {"nl", "Dutch"},   {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},
      {"tr", "Turkish"}, {"zh", "Chinese"}, {"sv", "Swedish"}, {"uk", "Ukrainian"}};
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view code = std::string_view(value).substr(0, 2);
    for (const auto& [prefix, name] : names)
      if (code == prefix) return std::string(name);
    return "English";
  }
  return "English";
}

}  // namespace

std::string AppManagerAnalytics::UserLanguage() {
  const std::string stored = Kelvorin::SDK::KelvorinPrefs::Get<std::string>("UserLanguage", SystemLanguageName());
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
