/*
 * Keeps a set of toggles exclusive by turning the others off whenever one is reported on. Toggles
 * are held by handle, so one may die without leaving. Every bulk switch-off lifts
 * `allowSwitchOff_` for its duration and puts the caller's setting back afterwards.
 */
#include "engine/ui/controls/toggle_group.h"

#include <algorithm>

#include "engine/ui/controls/toggle.h"

namespace Engine {

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
  fields.Property<bool>("allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Handle<Toggle>& handle : toggles_)
    if (Toggle* toggle = handle.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allow = allowSwitchOff_;
  // Lifted so that a toggle consulting the group while it is switched off finds that allowed.
  allowSwitchOff_ = true;
  for (Toggle* toggle : ActiveToggles()) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
  allowSwitchOff_ = allow;
}

void ToggleGroup::EnsureValidState() {
  // Dead handles go first, because `front()` is dereferenced below without a check.
  std::erase_if(toggles_, [](const Handle<Toggle>& handle) { return !handle; });
  const auto on = ActiveToggles();
  if (on.empty()) {
    if (!allowSwitchOff_ && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    return;
  }
  // With A off and B and C on, B stays and C is turned off.
  NotifyToggleOn(*on.front(), true);
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Handle<Toggle>& h) { return h.Get() == &toggle; }))
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  const bool allow = allowSwitchOff_;
  allowSwitchOff_ = true;
  // Walks a copy: listeners run by `SetIsOn` may add or remove toggles, which would invalidate
  // iterators into `toggles_`.
  for (const Handle<Toggle>& handle : std::vector(toggles_)) {
    Toggle* other = handle.Get();
    if (!other || other == &toggle || !other->IsOn()) continue;
    notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = allow;
}

}  // namespace Engine
