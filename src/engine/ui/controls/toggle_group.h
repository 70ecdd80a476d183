#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on; with `AllowSwitchOff` off, exactly one once any is on or it starts.
class ToggleGroup : public ComponentOf<ToggleGroup> {
 public:
  static void Describe(Fields<ToggleGroup>& fields);

  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  /// The toggles that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  /// Turns every toggle off, even when switching off is not allowed.
  void SetAllTogglesOff(bool notify = true);
  /// Turns the first one on when switching off is not allowed and none is on; keeps only the first that is on.
  void EnsureValidState();

  // Toggles join and leave by themselves.
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  /// Turns every other toggle off.
  void NotifyToggleOn(Toggle& toggle, bool notify);

 protected:
  void Start() override { EnsureValidState(); }

 private:
  std::vector<Handle<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace Engine
