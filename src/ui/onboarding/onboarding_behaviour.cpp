/*
 * Holds what the onboarding flows share: a completed flag in the preferences, the Requested and
 * Completed events, and a list through which a flow is found by its id. A flow gets into that list
 * through Listed, so Find cannot return it earlier.
 */
#include "ui/onboarding/onboarding_behaviour.h"

#include <vector>

#include "engine/scene/handle.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {

namespace {

// A function-local static is built on first use, so listing a flow does not depend on the
// initialization order of globals.
std::vector<Engine::Handle<OnboardingBehaviourBase>>& Flows() {
  static std::vector<Engine::Handle<OnboardingBehaviourBase>> flows;
  return flows;
}

}  // namespace

using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

void OnboardingBehaviourBase::Describe(Engine::Fields<OnboardingBehaviourBase>& fields) {
  fields.Field("Requested", &OnboardingBehaviourBase::Requested)
      .Field("Completed", &OnboardingBehaviourBase::Completed)
      .Operation("CompleteEvent", &OnboardingBehaviourBase::CompleteEvent);
}

bool OnboardingBehaviourBase::IsCompleted() const { return KelvorinPrefs::Get<bool>(StateCompletedKey(), false); }

void OnboardingBehaviourBase::OnRequested(const Engine::Tracked& owner, std::function<void()> handler) {
  Requested.AddListener(owner, std::move(handler));
}

void OnboardingBehaviourBase::OnCompleted(const Engine::Tracked& owner, std::function<void(std::string)> handler) {
  Completed.AddListener(owner, std::move(handler));
}

bool OnboardingBehaviourBase::CheckIsRequired() {
  // Without a remote value the default 1 makes an uncompleted flow required; 0 or less switches it
  // off.
  return !IsCompleted() && RemoteConfigHelper::GetInt(RemoteOnboardingTypeKey(), 1) > 0;
}

void OnboardingBehaviourBase::CompleteEvent() {
  // Stored before the event, so a listener that asks IsCompleted gets the new state.
  KelvorinPrefs::Set<bool>(StateCompletedKey(), true);
  Completed.Invoke(Id());
}

void OnboardingBehaviourBase::Listed() {
  // Drops the handles of destroyed flows, which would otherwise pile up.
  std::erase_if(Flows(), [](const Engine::Handle<OnboardingBehaviourBase>& flow) { return !flow; });
  Flows().emplace_back(this);
}

OnboardingBehaviourBase* OnboardingBehaviourBase::Find(std::string_view id) {
  for (const auto& entry : Flows())
    if (OnboardingBehaviourBase* flow = entry.Get(); flow && flow->Id() == id) return flow;
  return nullptr;
}

}  // namespace Tessary
