/*
 * Picks the onboarding flows a player still needs, hooks listeners to them and initialises them,
 * then drops each one as it completes. The choice rests on two stored painting counters and a
 * remote switch. The chosen list fills a map keyed by flow id, and completions take entries out of
 * it by the same id.
 */
#include "game/onboarding/on_boarding_manager.h"

#include "engine/core/failure.h"
#include "foundation/logging/component_logging.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/onboarding/onboarding_behaviour.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::LogMessage;
using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

namespace {

// The flows, in the order a new player meets them.
constexpr const char* CollectionMenuFlow = "CollectionMenuOnboarding";
constexpr const char* CreateAreaZoomFlow = "CreateAreaZoomOnboarding";
constexpr const char* FirstPaintFlow = "FirstPaintOnboarding";
constexpr const char* HintFlow = "HintOnboarding";

}  // namespace

// The counters are added, so a single cancelled painting is enough: 0 created + 1 cancelled = 1 >
// 0.
bool OnBoardingManager::IsOnboardingDone() {
  return KelvorinPrefs::GetOrCreate<int>("TotalRocksCreated", 0) +
             KelvorinPrefs::GetOrCreate<int>("TotalRocksCreateCancels", 0) >
         0;
}

std::vector<IOnboardingEvent*> OnBoardingManager::GetRequiredEvents() {
  std::vector<IOnboardingEvent*> events;
  // Once this branch is taken the hint flow gets no special treatment: if none of the four flows
  // requires itself, the list stays empty.
  if (RemoteConfigHelper::GetBool("GameOnboardingEnabled", true) && !IsOnboardingDone()) {
    for (const char* id : {CollectionMenuFlow, CreateAreaZoomFlow, FirstPaintFlow, HintFlow})
      if (OnboardingBehaviourBase* flow = OnboardingBehaviourBase::Find(id); flow && flow->CheckIsRequired())
        events.push_back(flow);
  } else if (OnboardingBehaviourBase* hint = OnboardingBehaviourBase::Find(HintFlow)) {
    events.push_back(hint);
  }
  return events;
}

void OnBoardingManager::Initialize() {
  const std::vector<IOnboardingEvent*> events = GetRequiredEvents();
  // All flows are registered before the first is initialised, so a duplicate id throws before any
  // listener is attached, and a flow completing during its own set-up cannot empty the map while
  // others are still to be added.
  for (IOnboardingEvent* flow : events) {
    const auto [at, added] = requiredEvents.emplace(flow->Id(), flow);
    if (!added)
      throw Engine::ArgumentError("An onboarding flow with the same id has already been added: " + flow->Id());
  }
  for (IOnboardingEvent* flow : events) {
    LogMessage(*this, "Initializing: type=" + flow->Id());
    // Both listeners go on before Initialize, so a request or completion raised inside it is
    // heard.
    flow->OnRequested(*this, [this] { HandleEventRequested(); });
    flow->OnCompleted(*this, [this](const std::string& id) { HandleOnboardingEventCompleted(id); });
    flow->Initialize();
  }
  // The hint flow watches every painting, so it is set up whether or not it was required.
  if (OnboardingBehaviourBase* hint = OnboardingBehaviourBase::Find(HintFlow)) hint->Initialize();
}

void OnBoardingManager::HandleEventRequested() {}

void OnBoardingManager::HandleOnboardingEventCompleted(const std::string& eventType) {
  LogMessage(*this, "Handling onboarding event completed: type=" + eventType);
  // Erasing by key ignores an id that is not in the map, such as one whose flow has already
  // completed.
  requiredEvents.erase(eventType);
  if (requiredEvents.empty()) LogMessage(*this, "Completed all onboarding events");
}

}  // namespace Tessary
