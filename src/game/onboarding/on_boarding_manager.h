#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/scene/singleton_component.h"

namespace Tessary {

class IOnboardingEvent;

/// Decides once at launch which onboarding flows the player still needs, initialises them and keeps those not yet
/// completed. Also answers what much of the game asks: whether onboarding is done, which it is from the first
/// finished or cancelled painting on, for good.
class OnBoardingManager : public Kelvorin::SDK::SingletonComponent<OnBoardingManager> {
 public:
  /// "TotalRocksCreated" + "TotalRocksCreateCancels" > 0.
  static bool IsOnboardingDone();

  /// Called once by the launch flow, after the collection menu is built: initialises every required flow and, in
  /// every case, the hint flow once more.
  void Initialize();

  /// With remote "GameOnboardingEnabled" (default true) on and onboarding not done: the collection menu, create-area
  /// zoom, first-paint and hint flows that require themselves, in that order. Otherwise the hint flow alone, unasked.
  /// Flows missing from the scene are left out.
  static std::vector<IOnboardingEvent*> GetRequiredEvents();

  /// Listener of every flow's request; does nothing.
  void HandleEventRequested();
  /// Listener of every flow's completion: the flow leaves the required ones.
  void HandleOnboardingEventCompleted(const std::string& eventType);

  /// The required flows not yet completed, by `Id`.
  const std::map<std::string, IOnboardingEvent*>& RequiredEvents() const { return requiredEvents; }

 private:
  std::map<std::string, IOnboardingEvent*> requiredEvents;
};

}  // namespace Tessary
