#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch that a click flips. Its graphic is enabled while it is on. In a group, turning it on turns the others
/// off, and the last one on stays on unless the group allows all off.
class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
 public:
  static void Describe(Fields<Toggle>& fields);

  bool IsOn() const { return isOn_; }
  /// Raises `OnValueChanged` when the value changes.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  /// Shown while on.
  Handle<Graphic> Graphic() const { return graphic_; }
  void SetGraphic(Handle<Engine::Graphic> graphic);
  Handle<ToggleGroup> Group() const { return group_; }
  void SetGroup(Handle<ToggleGroup> group);

  SceneEvent<bool> OnValueChanged;

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Handle<Engine::Graphic> graphic_;
  Handle<ToggleGroup> group_;
};

}  // namespace Engine
