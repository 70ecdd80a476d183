#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tessary {

/// The hint button of the create header: a bulb, a badge with the hints left, and a video badge that shows instead
/// once none is left. The hint system sets it up and fills both badges; the button only turns its click into
/// `HintRequested`.
class HintButton : public Engine::ComponentOf<HintButton> {
 public:
  static void Describe(Engine::Fields<HintButton>& fields);

  /// The count badge's text: the hints left.
  Engine::Handle<Engine::Text> RemainingHints;
  /// The badge that says a video earns the next hint.
  Engine::Handle<Engine::RectTransform> RewardVideoIcon;
  /// Raised by each click while the button is interactable.
  Kelvorin::Extended::Common::Data::PublicEvent<> HintRequested;

  /// Binds the fields to the children of their names, turns the button's click into `HintRequested` and hides the
  /// video badge. Safe to call again: the click is bound once.
  void Initialize();

  /// The count badge: the text's parent, or the text itself when it sits right under the button.
  Engine::Object* CountBadge() const;

 private:
  void Clicked() { HintRequested.Invoke(); }

  Engine::Handle<Engine::Button> button_;
};

}  // namespace Tessary
