#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/events/public_event.h"
#include "foundation/scene/singleton_component.h"
#include "ui/onboarding/onboarding_event.h"

namespace Tessary {

/// What every onboarding flow shares, whatever its type: the two published events, the completion flag in the
/// stored settings and the remote switch. Flows derive from `OnboardingBehaviour<T>`, never from this directly.
class OnboardingBehaviourBase : public Engine::ComponentOf<OnboardingBehaviourBase>, public IOnboardingEvent {
 public:
  static void Describe(Engine::Fields<OnboardingBehaviourBase>& fields);

  /// Listeners added by `OnRequested`.
  Kelvorin::Extended::Common::Data::PublicEvent<> Requested;
  /// Raised with `Id` by `CompleteEvent`.
  Kelvorin::Extended::Common::Data::PublicEvent<std::string> Completed;

  /// The remote-configuration key that switches the flow.
  virtual std::string RemoteOnboardingTypeKey() const = 0;
  /// The stored-settings key of the completion flag.
  virtual std::string StateCompletedKey() const = 0;

  /// The stored bool under `StateCompletedKey`; false when absent.
  bool IsCompleted() const override;
  void OnRequested(const Engine::Tracked& owner, std::function<void()> handler) override;
  void OnCompleted(const Engine::Tracked& owner, std::function<void(std::string)> handler) override;
  /// Not completed, and the remote int under `RemoteOnboardingTypeKey` (default 1) above 0.
  bool CheckIsRequired() override;
  /// Stores true under `StateCompletedKey`, then raises `Completed` with `Id`.
  virtual void CompleteEvent();

  /// The live flow whose `Id` is `id`; null when the scene holds none.
  static OnboardingBehaviourBase* Find(std::string_view id);

 protected:
  /// Each flow lists itself on creation, so that the sequencer finds it by `Id`.
  void Listed();
};

/// The base of the onboarding flow `T`: a scene-wide singleton (`T::Instance()`) whose `Id` is its class name.
template <class T>
class OnboardingBehaviour : public Kelvorin::SDK::SingletonComponent<T, OnboardingBehaviourBase> {
 public:
  std::string Id() const override { return Engine::TypeName<T>(); }

 protected:
  void Awake() override {
    Kelvorin::SDK::SingletonComponent<T, OnboardingBehaviourBase>::Awake();
    this->Listed();
  }
};

}  // namespace Tessary
