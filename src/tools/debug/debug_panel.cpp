/*
 * Drives the in-game debug panel: named operations open it, switch settings and age the player,
 * and labels show frame rate, memory, age, language, remote settings and alerts. `Awake` looks the
 * children up by name and keeps handles; a child that is absent is skipped where it would be used.
 * The static calls reach the panel in two ways: `Show` and `ShowDevAlert` search the scene by
 * name, while `ShowAdText` needs the `instance` that `Awake` sets.
 */
#include "tools/debug/debug_panel.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "data/catalogue/plonket_create_data.h"
#include "engine/localization/localization.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "foundation/app/app_run.h"
#include "foundation/behaviours/pointer_behaviours.h"
#include "foundation/core/date_time.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/app/app_manager.h"
#include "platform/log.h"
#include "services/device/device_stand_in.h"
#include "services/remote_config/remote_config_helper.h"
#include "tools/debug/app_debug.h"
#include "ui/notifications/notification_panel.h"

namespace Tessary {

using Kelvorin::DateTime;
using Kelvorin::SDK::RemoteConfigHelper;

namespace {

/// The resident memory of the process in bytes; 0 where the system does not tell.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  // The second number is the resident set in pages; the first is read only to get past it. 512
  // pages of 4096 bytes give 2097152.
  if (!(statm >> total >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Searches the scene instead of using `instance`, which is set only once the panel has awoken, so
// that a panel not yet awake can be switched on.
Engine::Object* PanelObject() {
  Engine::Object* canvas = GameUtils::FindRootObject("Canvas");
  return canvas ? GameUtils::FindDeepChild(*canvas, "DebugPanel") : nullptr;
}

template <class T>
Engine::Handle<T> Child(Engine::Transform& root, std::string_view name) {
  Engine::Transform* node = GameUtils::FindDeepChild(root, name);
  return node ? node->GetObject().GetComponent<T>() : nullptr;
}

}  // namespace

void DebugPanel::Describe(Engine::Fields<DebugPanel>& fields) {
  fields.Operation("Open", &DebugPanel::Open)
      .Operation("Close", &DebugPanel::Close)
      .Operation("ToggleLog", &DebugPanel::ToggleLog)
      .Operation("PromoteUser1Day", &DebugPanel::PromoteUser1Day)
      .Operation("SetAge", &DebugPanel::SetAge)
      .Operation("SetRemoteConfigInfo", &DebugPanel::SetRemoteConfigInfo)
      .Operation("ChangeLanguage", &DebugPanel::ChangeLanguage)
      .Operation("SetDebugOption", &DebugPanel::SetDebugOption)
      .Operation("SetToggleInGroup", &DebugPanel::SetToggleInGroup)
      .Operation("OnSkipPointerDown", &DebugPanel::OnSkipPointerDown)
      .Operation("OnSkipPointerUp", &DebugPanel::OnSkipPointerUp)
      .Operation("NextAlbumSeries", &DebugPanel::NextAlbumSeries)
      .Operation("UnlockAllCards", &DebugPanel::UnlockAllCards)
      .Operation("OnSetMaterialPath", &DebugPanel::OnSetMaterialPath);
}

void DebugPanel::Awake() {
  instance = this;
  // Has to come before the lines below, which work on the handles it fills.
  BindChildren();
  if (DebugInfoPanel) DebugInfoPanel->SetActive(false);
  if (LogPanel) LogPanel->SetActive(false);
  if (LogText) LogText->SetText("");
  if (TierLabel) TierLabel->SetText(::Services::DeviceStandIn::Instance().TierName());
  ShowLanguage();
}

void DebugPanel::OnDestroy() {
  // Clears the pointer only while it is still this panel's, so destroying an old panel does not
  // drop one that awoke after it.
  if (instance.Get() == this) instance = nullptr;
}

void DebugPanel::BindChildren() {
  Engine::Transform& root = GetTransform();
  if (Engine::Transform* node = GameUtils::FindDeepChild(root, "DebugInfoPanel")) DebugInfoPanel = &node->GetObject();
  if (Engine::Transform* node = GameUtils::FindDeepChild(root, "LogPanel")) LogPanel = &node->GetObject();
  FPSLabel = Child<Engine::Text>(root, "FPSLabel");
  MEMLabel = Child<Engine::Text>(root, "MEMLabel");
  TierLabel = Child<Engine::Text>(root, "TierLabel");
  TimeLabel = Child<Engine::Text>(root, "TimeLabel");
  LogText = Child<Engine::Text>(root, "LogText");
  LogScrollRect = Child<Engine::ScrollRect>(root, "LogScrollRect");
  LanguageDebugButton = Child<Engine::Button>(root, "LanguageDebugButton");
  RCText = Child<Engine::Text>(root, "RCText");
  AdText = Child<Engine::Text>(root, "AdText");
  // The skip button counts as held from its press to its release.
  if (const Engine::Handle<Kelvorin::PointerUpDownNotifier> skip =
          Child<Kelvorin::PointerUpDownNotifier>(root, "SkipButton")) {
    skip->PointerDown.AddListener(*this, [this](const Engine::PointerEventData&) { OnSkipPointerDown(); });
    skip->PointerUp.AddListener(*this, [this](const Engine::PointerEventData&) { OnSkipPointerUp(); });
  }
}

void DebugPanel::Update() {
  if (!DebugInfoPanel || !DebugInfoPanel->ActiveInHierarchy()) return;
  const float delta = Engine::Time::DeltaTime();
  timer += delta;
  // One frame's rate, corrected for slowed or sped-up time: a time scale of 0.5 with a delta of
  // 0.01 counts as 50. A delta of 0 adds nothing, which also avoids the division, but its frame
  // still counts below.
  if (delta > 0) totalFPS += Engine::Time::TimeScale() / delta;
  frames += 1;
  // The labels wait until the deltas add up to half a second. The sums then start again at zero,
  // so each average covers its own span only.
  if (timer < 0.5F) return;
  if (FPSLabel) FPSLabel->SetText(fmt::format("FPS: {:.2f}", frames > 0 ? totalFPS / frames : 0.0F));
  if (MEMLabel) MEMLabel->SetText(fmt::format("MB: {:.2f}", ResidentBytes() / 1048576.0));
  timer = 0;
  totalFPS = 0;
  frames = 0;
  // Whole seconds, so 125 reads 2:05; minutes run on past 59.
  const auto seconds = static_cast<long>(Engine::Time::RealTime());
  if (TimeLabel) TimeLabel->SetText(fmt::format("Time: {}:{:02}", seconds / 60, seconds % 60));
}

void DebugPanel::Show(bool show) {
  if (Engine::Object* panel = PanelObject()) panel->SetActive(show);
}

void DebugPanel::ShowDevAlert(std::string_view alert) {
  // Alerts add up: "A" and then "B" show as "ALERT: A, B". The text grows before the panel is
  // looked for, so an alert raised without a panel appears with the next one that finds it.
  if (!alertText.empty()) alertText += ", ";
  alertText += alert;
  Engine::Object* panel = PanelObject();
  if (!panel) return;
  panel->SetActive(true);
  Engine::Object* line = GameUtils::FindDeepChild(*panel, "DebugAlert");
  if (!line) return;
  line->SetActive(true);
  if (auto* text = line->GetComponentInChildren<Engine::Text>(true)) text->SetText("ALERT: " + alertText);
}

// Two event names have a text; others return before the label and its timer are touched.
void DebugPanel::ShowAdText(std::string_view name, const EventData& eventData) {
  DebugPanel* panel = instance.Get();
  if (!panel) return;
  // The first entry with the key wins; a missing one gives an empty string, so the separator can
  // stand alone.
  const auto value = [&eventData](std::string_view key) {
    for (const auto& [k, v] : eventData)
      if (k == key) return v;
    return std::string();
  };
  std::string text;
  if (name == "AdNotAllowed")
    text = value("flow") + " : " + value("reason");
  else if (name == "AdNotReady")
    text = value("flow") + " : Not Ready";
  else
    return;
  if (panel->AdText) panel->AdText->SetText(text);
  // The earlier reset is stopped first. With texts at 0 and 4 seconds it would otherwise wipe the
  // second after only one second.
  panel->StopRoutine(panel->adTextReset_);
  panel->adTextReset_ = panel->StartRoutine(panel->ResetAdTextCR());
}

Engine::Routine DebugPanel::ResetAdTextCR() {
  co_await Engine::WaitForSeconds{5.0F};
  if (AdText) AdText->SetText("Ad Flow Debug");
}

void DebugPanel::Open() {
  if (DebugInfoPanel) DebugInfoPanel->SetActive(true);
}

void DebugPanel::Close() {
  if (DebugInfoPanel) DebugInfoPanel->SetActive(false);
}

void DebugPanel::ToggleLog() {
  if (!LogPanel) return;
  const bool show = !LogPanel->ActiveSelf();
  LogPanel->SetActive(show);
  // Age and remote settings are refreshed on opening only, so they show the state at that moment.
  if (!show) return;
  SetAge();
  SetRemoteConfigInfo();
}

void DebugPanel::PromoteUser1Day() {
  AppDebug::PromoteUserTime(24);
  // Comes after the dates have moved, so that the label is worked out anew.
  SetAge();
}

void DebugPanel::SetAge() {
  Engine::Text* text = Child<Engine::Text>(GetTransform(), "AppAgeText").Get();
  if (!text) return;
  const double days = (DateTime::UtcNow() - Kelvorin::SDK::AppRun::FirstRunTime()).TotalDays();
  // Whole days, rounded down: 1.9 shows 1, and a first run half a day in the future shows -1.
  text->SetText("Days: " + std::to_string(static_cast<long>(std::floor(days))));
}

void DebugPanel::SetRemoteConfigInfo() {
  if (!RCText) return;
  std::string info;
  if (const auto fetched = RemoteConfigHelper::GetFetchTime()) {
    const auto civil = fetched->Civil();
    // Twelve-hour clock: 0 and 12 show as 12, and 13 as 01.
    const int hour12 = civil.Hour % 12 == 0 ? 12 : civil.Hour % 12;
    info = fmt::format("RC updated: {:02}/{:02}/{:02} {:02}:{:02}:{:02}", civil.Day, civil.Month, civil.Year % 100,
                       hour12, civil.Minute, civil.Second);
  } else {
    info = "RC NOT updated.";
  }
  // "nothing" is the fallback for an absent key; such keys and empty values are left out of the
  // text.
  for (int n = 1; n <= 6; ++n) {
    const std::string key = "TestGroup" + std::to_string(n);
    const std::string value = RemoteConfigHelper::GetString(key, "nothing");
    if (!value.empty() && value != "nothing") info.append("\n").append(key).append(" = ").append(value);
  }
  RCText->SetText(info);
}

void DebugPanel::ChangeLanguage() {
  Engine::Localization& localization = AppManager::Localization();
  const auto languages = localization.Languages();
  if (languages.empty()) return;
  // Stays 0 when the current language is not in the list. Otherwise the remainder wraps round: of
  // three languages, index 2 is followed by index 0.
  size_t next = 0;
  for (size_t i = 0; i < languages.size(); ++i)
    if (languages[i] == localization.Language()) next = (i + 1) % languages.size();
  localization.SetLanguage(languages[next]);
  ShowLanguage();
}

void DebugPanel::ShowLanguage() {
  if (!LanguageDebugButton) return;
  if (auto* text = LanguageDebugButton->GetObject().GetComponentInChildren<Engine::Text>(true))
    text->SetText(AppManager::Localization().LanguageName());
}

// 0 and 1 are the choices; another index stores nothing, though the notification still appears.
void DebugPanel::SetDebugOption(int index) {
  if (index == 0) AppDebug::SetDebugOption(DebugOption::None);
  if (index == 1) AppDebug::SetDebugOption(DebugOption::Panel);
  NotificationPanel::ShowNotification("Please restart for debug level to take effect.");
}

// Makes the toggles below one parent act as a group with one choice. One switched on turns the
// others off.
void DebugPanel::SetToggleInGroup(const Engine::Handle<Engine::Toggle>& toggle) {
  Engine::Toggle* own = toggle.Get();
  if (!own) return;
  Engine::Transform* parent = own->GetTransform().Parent();
  if (!parent) return;
  const auto siblings = parent->GetObject().GetComponentsInChildren<Engine::Toggle>(true);
  if (own->IsOn()) {
    for (Engine::Toggle* other : siblings) other->SetIsOn(other == own);
    return;
  }
  // One switched off stays off if another is on; else it goes back on, so that the group keeps a
  // choice.
  for (Engine::Toggle* other : siblings)
    if (other->IsOn()) return;
  own->SetIsOn(true);
}

void DebugPanel::NextAlbumSeries() {
  if (PlonketCreateData* data = PlonketCreateData::Instance()) data->DebugCompleteSeries();
}

void DebugPanel::UnlockAllCards() {
  if (PlonketCreateData* data = PlonketCreateData::Instance()) data->UnlockAll();
}

// Writes the path to the log and changes nothing else.
void DebugPanel::OnSetMaterialPath(const std::string& path) {
  Platform::Log::Info("Setting material path to: '" + path + "'");
}

}  // namespace Tessary
