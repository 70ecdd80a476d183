#include "game/app/app_manager.h"

namespace Tessary {

namespace {
Engine::Handle<AppManager> instance;
}

void AppManager::Describe(Engine::Fields<AppManager>& fields) {
  fields.Field("OnReady", &AppManager::OnReady)
      .Field("OnPause", &AppManager::OnPause)
      .Field("OnResume", &AppManager::OnResume);
}

AppManager* AppManager::Instance() { return instance.Get(); }

void AppManager::Awake() { instance = this; }
void AppManager::Start() { StartRoutine(InitApp()); }
void AppManager::OnDestroy() { AppManagerAnalytics::OnDestroy(); }

Engine::Routine AppManager::InitApp() {
  OnReady.Invoke();
  SetIsReady(true);
  co_return;
}
Engine::Routine AppManager::ShowAppGate() { co_return; }
void AppManager::InitializeLocalization() {}
void AppManager::InitPaintedProtosMode() { painterProtosModeInited_ = true; }
bool AppManager::ComputeAdReady() { return true; }
void AppManager::SetUserLanguage(const std::string&) {}
bool AppManager::IsLocalizationAllowed(std::string_view) { return false; }
void AppManager::SetLocalizationLanguage(const std::string&) {}

}  // namespace Tessary
