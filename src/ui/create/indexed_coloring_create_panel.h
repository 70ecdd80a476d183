#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"

namespace Engine {
class Object;
}

namespace Tessary {

class IndexedColorButton;

/// The paint-by-numbers colour panel: one number button per numbered colour of the rock on screen, in the row
/// under the rock, and the panel's Next button.
///
/// `Refresh` builds the buttons from the inactive template `IndexedColorButton`, as its siblings, and opens the
/// panel; `Dispose` destroys them and closes it. Between the two, `Refresh` only repeats `GeneratedButtons`. A
/// number that is completed shrinks out of the row and the selection moves on to the next number left.
///
/// Every build and every disposal clears the selected number (`SelectedButton` and the paint-by-numbers
/// manager's selection), so that a tap before the new rock's first number is chosen paints nothing.
class IndexedColoringCreatePanel : public Engine::ComponentOf<IndexedColoringCreatePanel> {
 public:
  using ButtonList = std::vector<Engine::Handle<Tessary::IndexedColorButton>>;

  static void Describe(Engine::Fields<IndexedColoringCreatePanel>& fields);

  /// The button template, kept inactive.
  Engine::Handle<Tessary::IndexedColorButton> IndexedColorButton;
  Engine::Handle<Engine::Object> NextButton;
  /// Raised after the buttons were generated, and again by every later `Refresh`.
  Kelvorin::Extended::Common::Data::PublicEvent<const ButtonList&> GeneratedButtons;
  /// Raised after the buttons were destroyed.
  Kelvorin::Extended::Common::Data::PublicEvent<> DisposedButtons;
  /// Raised whenever the Next button is shown or hidden.
  Kelvorin::Extended::Common::Data::PublicEvent<bool> NextButtonShowing;

  /// The generated buttons, in the order of the rock's numbered colours.
  const ButtonList& Buttons() const { return _buttons; }
  bool HasButtons() const { return !_buttons.empty(); }
  Tessary::IndexedColorButton* SelectedButton() const;

  /// Binds the fields to same-named children; the create area calls it when it is created.
  void BindFields();
  /// Builds one button per numbered colour of the current painter and opens the panel; with buttons present it
  /// only raises `GeneratedButtons` again. A numbered colour missing from the catalogue throws NullError. One
  /// second later the first enabled button is chosen as by a tap, and the busy overlay is hidden.
  void Refresh();
  /// With buttons present: closes the panel, destroys the buttons and raises `DisposedButtons`.
  void Dispose();
  /// The selected number is complete: its button stops taking taps at once, shrinks out of the row, and once
  /// the fill has ended the next enabled number is chosen, unless the player chose another meanwhile.
  void RemoveSelectedButton();
  void ShowNextButton(bool isActive);
  /// The rock is complete: the header's home button goes and its paint-by-numbers Next shows.
  void ShowCompletedState();
  /// The first enabled button after `current`, wrapping round to the start when `current` > 0; never `current`.
  Tessary::IndexedColorButton* FindNextEnabledButton(int current) const;
  /// The selection look: every other button at rest, the chosen one grown.
  void HandleButtonSelected(Tessary::IndexedColorButton& button);
  /// The enabled buttons, in order, show 1, 2, 3...; disabled ones keep their number.
  void ReNumberButtons();

 private:
  Engine::Routine RemoveButtonCR(Engine::Handle<Tessary::IndexedColorButton> button);
  Engine::Routine SelectNextCR(int completedIndex);
  void SelectFirstNumber();
  static void ClearSelection();
  void RestContent(Tessary::IndexedColorButton& button) const;
  /// Slides the row so that a number chosen off screen, by the player or when the selection moves on, shows.
  void ScrollIntoView(Tessary::IndexedColorButton& button) const;

  ButtonList _buttons;
  Engine::Handle<Tessary::IndexedColorButton> selected_;
  /// The template's "Content" position: where every button's content rests.
  Engine::Vector3 restPosition_{0};
  bool bound_ = false;
};

}  // namespace Tessary
