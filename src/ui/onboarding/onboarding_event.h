#pragma once

#include <functional>
#include <string>

namespace Engine {
class Tracked;
}

namespace Tessary {

/// How the onboarding sequencer sees one onboarding flow: its identity, whether the player still needs it, its set-up
/// and its two notifications.
class IOnboardingEvent {
 public:
  virtual ~IOnboardingEvent() = default;

  /// The flow's class name without namespace, "FirstPaintOnboarding" for instance; unique among the flows.
  virtual std::string Id() const = 0;
  /// The flow's completion flag, as stored.
  virtual bool IsCompleted() const = 0;
  /// Whether the player still needs the flow on this launch.
  virtual bool CheckIsRequired() = 0;
  /// The flow's own set-up, mostly its subscriptions. Called once per launch, twice for the hint flow.
  virtual void Initialize() = 0;
  /// `handler` runs when the flow asks for attention; it belongs to `owner` and goes inert with it.
  virtual void OnRequested(const Engine::Tracked& owner, std::function<void()> handler) = 0;
  /// `handler` runs with `Id` when the flow completes; it belongs to `owner` and goes inert with it.
  virtual void OnCompleted(const Engine::Tracked& owner, std::function<void(std::string)> handler) = 0;
};

}  // namespace Tessary
