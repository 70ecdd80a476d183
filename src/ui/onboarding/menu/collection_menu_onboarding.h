#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/settings/event_arguments.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "ui/onboarding/onboarding_behaviour.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Tessary {

class CollectionRockButton;
class RockData;

/// The first launch's lead to a first rock. A darkening overlay covers the collection menu and either a working
/// copy of one rock button sits above it with the pointing finger (the spotlight), or, when remote configuration
/// names welcome rocks and no rock was chosen yet, the welcome panel offers them. Choosing a rock starts painting it
/// and completes the flow; leaving before a choice repeats it on the next launch.
///
/// Children, bound by name: "Background" (the overlay's canvas group, authored at its full alpha) and "RootPanel"
/// (above the overlay, the spotlight copy's parent). The overlay's "Caption", when present, is shown with the
/// spotlight only.
class CollectionMenuOnboarding : public OnboardingBehaviour<CollectionMenuOnboarding> {
 public:
  static constexpr std::string_view OnboardRockKey = "CollectionMenuOnboardingRock";

  static void Describe(Engine::Fields<CollectionMenuOnboarding>& fields);

  Engine::Handle<Engine::CanvasGroup> Background;
  Engine::Handle<Engine::RectTransform> RootPanel;
  /// Seconds of the overlay's and the welcome panel's fade-in.
  float FadeInTime = 1;
  Engine::Ease FadeInEase = Engine::Ease::OutSine;
  /// How the finger points at the spotlight copy.
  FingerPanelAnimation FingerClick;

  std::string RemoteOnboardingTypeKey() const override { return "MenuOnboardingEnabled"; }
  std::string StateCompletedKey() const override { return "CollectionMenuOnboardingCompleted"; }

  /// Not completed, and remote bool "MenuOnboardingEnabled" (default true).
  bool CheckIsRequired() override;
  /// Spotlights the stored onboarding rock, else the menu's first rock, unless the welcome panel is on and no rock
  /// was stored; nothing once that rock has been completed.
  void Initialize() override;
  /// Waits for the menu and the privacy gate, fades the overlay in, then the spotlight on `rock`, or without one the
  /// welcome panel; when the welcome panel cannot show, the spotlight on the menu's first rock.
  Engine::Routine Show(std::shared_ptr<RockData> rock);
  /// The spotlight copy was tapped: the copy and the overlay go, and the menu's own button is chosen.
  void SelectSource(Engine::Handle<CollectionRockButton> copy, Engine::Handle<CollectionRockButton> source);
  /// Stores the button's rock as the onboarding rock, hides the overlay and completes the flow.
  void Complete(CollectionRockButton& button);
  void Hide();
  /// The stored onboarding rock; none when none is stored or the catalogue no longer has it.
  static std::shared_ptr<RockData> GetOnboardRock();
  static void SetOnboardRock(const RockData& rock);

  /// The spotlight copy while it is shown.
  CollectionRockButton* Copy() const { return copy_.Get(); }

 protected:
  void Awake() override;

 private:
  static std::shared_ptr<RockData> FirstMenuRock();
  Engine::Routine Spotlight(std::shared_ptr<RockData> rock);
  /// The overlay's "Caption", which asks for a tap on the spotlight copy.
  void ShowCaption(bool shown);

  float _targetBackgroundAlpha = 1;
  Engine::Handle<CollectionRockButton> copy_;
};

}  // namespace Tessary
