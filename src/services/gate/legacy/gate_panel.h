#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// The gate panel of an earlier gate design. Nothing shows it any more; `IsSenior` still tells whether the user
/// counts as an adult, for the consent requests and the cross-promotion.
class GatePanel : public Engine::ComponentOf<GatePanel> {
 public:
  static constexpr std::string_view GateApprovedKey = "GateApproved";
  /// Above 0, a developer's choice of the panel mode; nothing sets it.
  static inline int DebugGatePanel = 0;

  static void Describe(Engine::Fields<GatePanel>& fields);

  /// Always: nobody is treated as under age.
  static bool IsSenior() { return true; }
  /// The stored settings hold anything under "GateApproved".
  static bool IsApprovedByUser();

  bool IsActive() const { return GetObject().ActiveInHierarchy(); }
  void SetIsActive(bool active) { GetObject().SetActive(active); }

  void ShowIfNeeded();
  void Approve();
  /// Stores the current UTC time under "GateApproved" as a stored date and saves the settings to disk.
  void SetApprovedByUser();

 private:
  bool _canClick = false;
};
