#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

namespace Tessary {

/// A switch for vibration. The stored switch of the haptic feedback keeps the setting; the toggle shows it with its
/// "On" and "Off" children, flips it on a click of the first button on its object or below, and hides itself where
/// vibration is not available.
class VibrationsToggle : public Engine::ComponentOf<VibrationsToggle> {
 public:
  static void Describe(Engine::Fields<VibrationsToggle>& fields);

  Engine::Handle<Engine::Object> On;
  Engine::Handle<Engine::Object> Off;

  void ToggleVibrations();
  /// Once bound: "On" while vibration is active, "Off" otherwise; the toggle's own object only where vibration is
  /// available.
  void Refresh();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  Engine::Handle<Engine::Button> button_;
};

}  // namespace Tessary
