#pragma once

#include "data/settings/event_arguments.h"
#include "engine/routines/routine.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

class ColorPalette;
class CreateHeaderPanel;
class IndexedColoringCreatePanel;

/// A first-painting lesson for free paint that a flow may start: the finger points at the rock until the player has
/// painted an area, then the palette's colour buttons bounce in turns until the player picks a colour. The home and
/// next buttons stay away until the first area is painted. No flow of the game starts it, and it keeps no record of
/// having run.
class FreePaintCreateOnboarding : public Kelvorin::SDK::SingletonComponent<FreePaintCreateOnboarding> {
 public:
  /// Timing of the colour buttons' bounce, in seconds.
  struct ButtonsAnimation {
    /// Before each pass.
    float InitialDelay = 1;
    /// Between two buttons of a pass.
    float InBetweenDelay = 0.04F;
    /// After a pass.
    float RepeatedDelay = 3;
    static void Describe(Engine::RecordFields<ButtonsAnimation>& fields);
  };
  /// Kept for older scene data; it has no settings and nothing reads it.
  struct ClickAnimation {};

  static void Describe(Engine::Fields<FreePaintCreateOnboarding>& fields);

  /// How the finger points at the rock.
  FingerPanelAnimation FingerClick;
  ButtonsAnimation FreePaintButtonsAnimation;

  /// The parts of the main interface's create area; null without one.
  Tessary::CreateHeaderPanel* CreateHeader() const;
  IndexedColoringCreatePanel* CreatePanel() const;
  Tessary::ColorPalette* ColorPalette() const;

  /// Runs the lesson on this component; it ends once the painting session is off.
  Engine::RoutineHandle StartOnboarding();
  /// Keeps the next buttons away: the header's pending one is called off and the number panel's hidden. The
  /// argument is not read.
  void DisableNextButton(bool isActive);

 private:
  Engine::Routine PerformOnboarding();
  /// Passes of bounces over the colour buttons while the player has not picked a colour when a pass begins.
  Engine::Routine BounceButtons();
};

}  // namespace Tessary
