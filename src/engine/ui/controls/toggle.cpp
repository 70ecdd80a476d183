/*
 * Flips an on/off state, shows it by enabling a graphic, and keeps a ToggleGroup informed. Changes
 * pass through Set, which may refuse to switch off, then updates the graphic, the group and the
 * listeners in that order. Membership in the group lasts only while the toggle is active and
 * enabled.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/graphic.h"

namespace Engine {

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Property<bool>("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
      .Property<Handle<Engine::Graphic>>("graphic", &Toggle::Graphic, &Toggle::SetGraphic)
      .Property<Handle<ToggleGroup>>("group", &Toggle::Group, &Toggle::SetGroup)
      .Field("onValueChanged", &Toggle::OnValueChanged)
      .Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetGraphic(Handle<Engine::Graphic> graphic) {
  graphic_ = std::move(graphic);
  ShowGraphic();
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
  if (group == group_) return;
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = std::move(group);
  // An inactive toggle just stores the group; OnEnable registers it later.
  if (ToggleGroup* joined = group_.Get(); joined && IsActiveAndEnabled()) {
    joined->Register(*this);
    if (isOn_) joined->NotifyToggleOn(*this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* group = group_.Get();
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // The last toggle on in a group that needs one stays on.
    if (!on && isOn_ && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1) return;
  }
  // Setting the same value again raises no event.
  if (on == isOn_) return;
  // Stored first, so the group and the listeners already read the new state.
  isOn_ = on;
  ShowGraphic();
  if (on && group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
  if (notify) OnValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Engine::Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
  if (ToggleGroup* group = group_.Get()) {
    group->Register(*this);
    // A toggle switched on while disabled did not tell its group in Set, so it does so here.
    if (isOn_) group->NotifyToggleOn(*this, true);
  }
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
  Selectable::OnDisable();
}

}  // namespace Engine
