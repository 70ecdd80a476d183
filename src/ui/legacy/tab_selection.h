#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Engine {
class Animator;
class ScrollSnap;
}  // namespace Engine

namespace Tessary {

/// The tab bar of the older tabbed gallery. Of its two bars, "TabsBar2" and "TabsBar3", the painted-rocks layout
/// shows the first; each bar holds a "Highlight", a "HighlightOverlay" and its "Toggle-" buttons, whose animators
/// follow the chosen tab. The bar sits on a horizontal snapping list of its own.
class TabSelection : public Engine::ComponentOf<TabSelection> {
 public:
  static void Describe(Engine::Fields<TabSelection>& fields);

  Engine::Handle<Engine::ScrollSnap> scroller;
  std::vector<Engine::Handle<Engine::Animator>> highlights;
  Engine::Handle<Engine::Object> tabSelection2;
  Engine::Handle<Engine::Object> tabSelection3;
  std::vector<Engine::Handle<Engine::Animator>> tabButtons2;
  std::vector<Engine::Handle<Engine::Animator>> tabButtons3;
  Engine::Handle<Engine::Object> questToggle;

  Engine::Object* QuestToggle() const { return questToggle.Get(); }

  /// Clicks when `tab` is not the interface's current tab; the tab itself changes elsewhere.
  void SetTab(int tab);
  void SetTabUI(int tab) { SetTabUI(tab, false); }
  /// Moves the highlights to `tab` and marks its buttons active, `immediate` without their transitions.
  void SetTabUI(int tab, bool immediate);
  /// Switches the list's scroll view on or off.
  void SetScrollEnabled(bool enabled);

 protected:
  void Start() override;

 private:
  void Gather();
  void LayOut();
  void SetTabUIAt(int tab) { SetTabUI(tab, false); }
};

}  // namespace Tessary
