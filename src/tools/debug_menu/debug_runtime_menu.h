#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Tessary {

/// The root of the testers' in-game menu: its visible parts give way to full-screen ads, its panels start closed,
/// and the auto-paint button shows only while a rock is being painted.
class DebugRuntimeMenu : public Kelvorin::SDK::SingletonComponent<DebugRuntimeMenu> {
 public:
  static void Describe(Engine::Fields<DebugRuntimeMenu>& fields);

  /// Hidden while a full-screen ad plays.
  std::vector<Engine::Handle<Engine::RectTransform>> Roots;
  /// Parent of the panels; every child is hidden when the menu is created.
  Engine::Handle<Engine::RectTransform> PanelsRoot;
  /// The auto-paint button.
  Engine::Handle<Engine::Button> RequestPaint;

  /// Paints the rock on screen by itself, a colour every quarter second.
  void RequestCurrentPaintPaint();
  /// The menu's buttons open its panels by name: the named child of `PanelsRoot` shows and the others hide; the
  /// name of the panel already open closes it.
  void ShowPanel(const std::string& name);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Tessary
