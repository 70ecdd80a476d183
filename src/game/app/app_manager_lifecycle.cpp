#include "game/app/app_manager.h"

namespace Tessary {

void AppManager::OnApplicationPause(bool paused) {
  if (paused)
    Pause();
  else
    Resume();
  AppManagerAnalytics::OnApplicationPause(paused);
}
void AppManager::OnApplicationQuit() {
  OnPause.Invoke();
  AppManagerAnalytics::OnApplicationQuit();
}
void AppManager::Pause() { OnPause.Invoke(); }
void AppManager::Resume() { OnResume.Invoke(); }
void AppManager::Cleanup() {}
void AppManager::ShowUpdateDialog(bool) {}
void AppManager::OnDynamicLinkReceived(const std::string&) {}
void AppManager::OnPushMessageReceived(Services::PushClient&, const Services::PushMessage&) {}
void AppManager::LogException(const std::string&, const std::exception*, const Engine::Object*) {}

}  // namespace Tessary
