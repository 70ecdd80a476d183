#pragma once

#include <functional>
#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class Button;
class Object;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tessary {

class CollectionRockButton;
class RockData;
class ThemedRockCollection;

/// How far the player has come toward a collection's locked rock, shown between a finished painting and what comes
/// next: the title, the locked rock and the continue button grow in, the rock's bar runs from its value before this
/// painting to its value now, and a collection just completed plays the unlocking. Continue goes on after the
/// gallery interstitial.
///
/// Children bound by name: "TitleText", "RockHolder", "ContinueButton", "RockSelectionButton" (a collection-menu
/// rock button with its progress widget) and "HomeButton", shown only when the remote "PlayContinueMode" is 2 and
/// bound in the scene data. A text child "Message", when present, asks for the collection's other rocks, and says the
/// rock is open once the panel has played its unlocking.
class LockedRockProgressPanel : public Kelvorin::SDK::SingletonComponent<LockedRockProgressPanel> {
 public:
  static void Describe(Engine::Fields<LockedRockProgressPanel>& fields);

  Engine::Handle<Engine::Text> TitleText;
  Engine::Handle<Engine::RectTransform> RockHolder;
  Engine::Handle<Engine::Button> ContinueButton;
  Engine::Handle<CollectionRockButton> RockSelectionButton;
  Engine::Handle<Engine::Object> HomeButton;

  /// Shows the progress of `collection` toward `target`, its lock target; `onContinue` runs when the player goes
  /// on. Each call replaces the continue button's listeners, so a tap runs only the latest continuation.
  void Show(const std::shared_ptr<RockData>& target, std::shared_ptr<ThemedRockCollection> collection,
            std::function<void()> onContinue);
  /// The continue button: the gallery interstitial, then `ContinueAfterAd`; at once when no ad shows.
  void ContinueClicked();
  /// Hides the panel and runs the continuation.
  void ContinueAfterAd();
  /// Hides the panel and drops the continuation; for a control that leads elsewhere, such as the home button.
  void Close();

 protected:
  void Awake() override;

 private:
  void Prepare();
  Engine::Text* Message() const;
  Engine::Routine Reveal(std::shared_ptr<ThemedRockCollection> collection);

  std::function<void()> onContinue;
  bool bound_ = false;
};

}  // namespace Tessary
