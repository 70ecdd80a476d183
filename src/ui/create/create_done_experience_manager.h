#pragma once

#include <optional>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

class PlonketData;

/// The celebration of a finished paint-by-numbers painting: an effect object, a sound and an animation trigger on the
/// rock. It runs at most once a cycle; a cycle starts at creation and on the play menu's continue, repaint and
/// next-rock requests. Free paint never celebrates.
class CreateDoneExperienceManager : public Kelvorin::SDK::SingletonComponent<CreateDoneExperienceManager> {
 public:
  static void Describe(Engine::Fields<CreateDoneExperienceManager>& fields);

  /// The effect; the child of that name, hidden when not celebrating.
  Engine::Handle<Engine::Object> EndOfLevelExp;
  /// The celebration ran in this cycle.
  bool WasActivatedInFrame = false;

  /// Starts the celebration with the rock's animation trigger `triggerName`; none when it already ran this cycle.
  std::optional<Engine::RoutineHandle> TriggerExperience(std::string triggerName);
  /// Whether this cycle may still celebrate and the painting has not been finished before.
  bool CheckCanActivateForRock(const PlonketData& painting) const;
  /// Hides the effect; the cycle stays used.
  void StopAnimation();
  /// A new cycle: the flag clears and the effect hides.
  void ResetExperience();

 protected:
  void Awake() override;
  /// The play menu's continue, repaint and next-rock requests each start a new cycle.
  void Start() override;

 private:
  Engine::Routine Celebrate(std::string triggerName);
};

}  // namespace Tessary
