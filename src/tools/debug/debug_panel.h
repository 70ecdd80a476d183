#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Object;
class Text;
class Toggle;
class Button;
class ScrollRect;
}  // namespace Engine

namespace Tessary {

/// The tester's panel on the main canvas: live frame rate, memory and run time, the graphics tier, the application's
/// age, the remote configuration with the test groups, one line of developer alerts, the language cycle, the
/// debug-level choice and the time travel. Its object is "DebugPanel" below the root "Canvas" and starts hidden; its
/// button handlers are bound in scene data. Children are found by name; a missing one leaves its field empty.
class DebugPanel : public Engine::ComponentOf<DebugPanel> {
 public:
  using EventData = std::vector<std::pair<std::string, std::string>>;

  static void Describe(Engine::Fields<DebugPanel>& fields);

  /// The panel, from its creation on.
  static inline Engine::Handle<DebugPanel> instance;
  /// True while the skip button is held.
  static inline bool SkipPressed = false;
  /// Every developer alert of the run, joined by ", ".
  static inline std::string alertText;

  Engine::Handle<Engine::Object> DebugInfoPanel;
  Engine::Handle<Engine::Object> LogPanel;
  Engine::Handle<Engine::Text> FPSLabel;
  Engine::Handle<Engine::Text> MEMLabel;
  Engine::Handle<Engine::Text> TierLabel;
  Engine::Handle<Engine::Text> TimeLabel;
  Engine::Handle<Engine::Text> LogText;
  Engine::Handle<Engine::ScrollRect> LogScrollRect;
  Engine::Handle<Engine::Button> LanguageDebugButton;
  Engine::Handle<Engine::Text> RCText;
  Engine::Handle<Engine::Text> AdText;
  float totalFPS = 0;
  int frames = 0;
  float timer = 0;

  /// Activates or deactivates "DebugPanel" below the root "Canvas"; nothing without them.
  static void Show(bool show);
  /// Adds the alert to `alertText`, shows the panel and its "DebugAlert" line with "ALERT: " and every alert.
  static void ShowDevAlert(std::string_view alert);
  /// "AdNotAllowed" shows the flow and the reason, "AdNotReady" the flow and "Not Ready", for 5 s; other names
  /// are ignored, and so is everything before the panel exists.
  static void ShowAdText(std::string_view name, const EventData& eventData);

  void Open();
  void Close();
  /// Flips the log block; on showing it, refreshes the age and the remote-configuration text.
  void ToggleLog();
  /// Ages the player's stored dates by a day.
  void PromoteUser1Day();
  /// "Days: " and the whole days since the first run as read at start-up.
  void SetAge();
  /// The last fetch time of the remote configuration and the test groups that hold a value.
  void SetRemoteConfigInfo();
  /// The next known language, after the last the first.
  void ChangeLanguage();
  /// 0 stores no debug level, 1 the panel level; either way the tester is asked to restart.
  void SetDebugOption(int index);
  /// Keeps exactly one toggle on below the toggle's parent.
  void SetToggleInGroup(const Engine::Handle<Engine::Toggle>& toggle);
  void OnSkipPointerDown() { SkipPressed = true; }
  void OnSkipPointerUp() { SkipPressed = false; }
  void NextAlbumSeries();
  void UnlockAllCards();
  void OnSetMaterialPath(const std::string& path);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BindChildren();
  void ShowLanguage();
  Engine::Routine ResetAdTextCR();

  Engine::RoutineHandle adTextReset_;
};

/// A file picker that has none to offer: every type answers "".
struct DebugFileDialog {
  static std::string OpenDialog(std::string_view type) {
    (void)type;
    return "";
  }
};

}  // namespace Tessary
