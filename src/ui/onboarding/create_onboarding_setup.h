#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Tessary {

/// Set-up commands of the onboarding flows in the create area: waiting until painting can start, and freezing or
/// restoring the area's controls while a flow runs.

/// Each header element with its recorded active state, in the header's order.
using CreateHeaderState = std::vector<std::pair<Engine::Handle<Engine::Object>, bool>>;

struct WaitForCreateReady {
  /// Ends once the rock on screen has a painter and, in paint by numbers, 0.2 s after the number panel first has a
  /// selected button. Await it inside a routine.
  static Engine::Routine Perform();
};

struct CreateOnboardingSetup {
  /// Freezes the create area: header and colour buttons off, the rock eased back to its resting view and turned
  /// back over 0.3 s, its rotator disabled. Ends after those 0.3 s.
  static Engine::Routine Initialize();
  /// Undoes `Initialize`: the rotator back on, the header's recorded state back, the colour buttons on.
  static void Dispose();
};

struct ToggleCreateButtons {
  /// Paint by numbers: the number buttons are blocked. Free paint: the palette's colour buttons are disabled.
  static void Disable();
  static void Enable();
};

struct ToggleCreateHeader {
  /// Records the header's state (after restoring an earlier record), then hides the number panel's next button and
  /// the header's home button and shows the greyed home button.
  static void Disable();
  /// Gives every recorded element its recorded state back; the record stays. The next button is not recorded.
  static void Revert();
  /// The record, none before the first `Disable`.
  static const std::optional<CreateHeaderState>& Record() { return record_; }

 private:
  static inline std::optional<CreateHeaderState> record_;
};

struct GenerateCreateHeaderState {
  /// Each of the header's button elements with its own active state.
  static CreateHeaderState Perform();
};

}  // namespace Tessary
