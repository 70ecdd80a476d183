#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "painting/paint_hit.h"

namespace Engine {
class ScrollSnap;
}

namespace Tessary {

class CreateElementButton;
class CreateElementPlonketColor;
class CreateElementColorGroup;
class CreateElementColorCategory;
class ColorCategoryTab;
class ElementNamePanel;
class Hider;

/// The free-paint colour palette of the create area: a snapping list of colour-group headers, the colours of the
/// group whose header is centred, a row of category tabs that follow the list and steer it, and a short-lived label
/// with the name of the group that comes into view. The painting engine reads `Color` for every free-paint tap and
/// reports each fill (`UserPainted`) and each colour picked from the rock (`ColorCaptured`).
///
/// Children: "HeadersScroller" (the list, with a `ScrollSnap`; its first header button is the template of the
/// others), "ActiveColorGroup" (a group button whose sub-buttons show the colours), "ColorGroupNamePanel" and
/// "ColorPanelHider". The list's centred-element and scroll notifications are bound in the scene data to
/// `ChangeGroupHeader` and `OnScroll`; the tabs are scene data.
class ColorPalette : public Engine::ComponentOf<ColorPalette> {
 public:
  static void Describe(Engine::Fields<ColorPalette>& fields);

  /// The colour chosen now; none until the palette first opens, kept while it is closed.
  static inline std::shared_ptr<CreateElementPlonketColor> Color;
  /// Lists guide groups too, inside the editor only.
  static inline bool ShowGuides = false;

  Engine::Handle<Engine::ScrollSnap> HeadersScroller;
  Engine::Handle<ElementNamePanel> NamePanel;
  Engine::Handle<Hider> ColorPanelHider;
  Engine::Handle<CreateElementButton> ActiveColorGroup;
  /// The header cloned for new groups; the first header button under the list when unset.
  Engine::Handle<CreateElementButton> HeaderTemplate;
  std::vector<Engine::Handle<ColorCategoryTab>> categoryTabs;

  /// Once: binds the children, hides the label and hides the cover at once.
  void Init();
  /// Rebuilds the header list from the catalogue, reusing headers; `keepPos` scrolls back to the group that was
  /// centred, one frame later.
  void Refresh(bool keepPos);
  bool IsActive() const;
  /// Opening chooses the first colour and group and starts the flags over; closing stops the palette's routines.
  void SetIsActive(bool active);

  /// Makes the colour current and marks its button; `user` when the player chose it (hides the cover, clicks).
  void SetColor(const std::shared_ptr<CreateElementPlonketColor>& color, bool user);
  /// Brings the first header of the group to the centre, at once or animated; `showName` shows its label, forced
  /// for the player's own request.
  void ScrollToGroup(const std::shared_ptr<CreateElementColorGroup>& group, bool user, bool instantScroll,
                     bool showName);
  /// The list centred another header: its group's colours show and a colour of that group becomes current.
  void ChangeGroupHeader(Engine::Object* header);
  /// The same for the list's element at `index`, as the list announces it.
  void ChangeGroupHeaderAt(int index);
  /// The colour after a change of the active group: the one last chosen in it, or the one at the position the
  /// current colour has in its own group.
  void ChangeColorWithGroup();
  /// The list is moving: the label and the category tabs follow the header nearest the centre.
  void OnScroll();
  /// The list's scroll notification.
  void OnScrollMoved(Engine::Vector2) { OnScroll(); }
  /// Selects the category's tab; `scrollTo` brings its third visible group to the centre.
  void SetCategory(const std::shared_ptr<CreateElementColorCategory>& category, bool scrollTo);

  /// A colour picked from the rock becomes current with its group centred. Always false.
  bool ColorCaptured(const std::shared_ptr<CreateElementPlonketColor>& color);
  /// Told after each fill of the player, undo and redo included. Nothing while the palette is closed; a layer
  /// other than 1 throws InvalidOperationError.
  void UserPainted(const PaintHit& hit);

  /// An area was painted since the palette opened.
  bool Painted = false;
  /// The player chose a colour since the palette opened.
  bool UserChangedColor = false;
  const std::vector<Engine::Handle<CreateElementButton>>& ColorButtons() const { return colorButtons; }
  const std::vector<Engine::Handle<CreateElementButton>>& GroupHeaders() const { return groupHeaders; }
  bool IsScrolling() const;
  bool IsPendingColor() const { return pendingColorGroup != nullptr; }
  void SetPendingColorGroup(std::shared_ptr<CreateElementColorGroup> group) { pendingColorGroup = std::move(group); }
  const std::shared_ptr<CreateElementColorCategory>& CurrentCategory() const { return currentCategory; }
  bool UseCategories() const { return useCategories; }
  /// The colour last made current in each group since the palette opened.
  const std::unordered_map<const CreateElementColorGroup*, std::shared_ptr<CreateElementPlonketColor>>& CachedColors()
      const {
    return cachedColors_;
  }

  // Onboarding aids.
  /// Draws the eye to the header of the group named `groupName`: with `scrollTo` the list goes there at once and the
  /// group becomes active; without, a copy of the header sits on the cover, which shows after 0.5 s, and the finger
  /// points down at it after 1 s. An unknown name is logged.
  void SetOnboardingGroup(const std::string& groupName, bool scrollTo);
  /// Next frame, a copy of `button` sits on the cover at its place and the finger points down at it after 1 s.
  Engine::RoutineHandle SetOnboardingColorHandler(CreateElementButton* button);
  /// The finger taps the game object's child named `pointName` after 1 s. An unknown name is logged.
  void SetOnboardingPaint(const std::string& pointName);
  /// Bounces the colour buttons every 4 s until the player chooses a colour.
  Engine::RoutineHandle StartColorHighlights();
  /// Highlights the centred header and bounces the colours while `group` stays active and no colour was chosen.
  Engine::RoutineHandle HighlightColorGroup(std::shared_ptr<CreateElementColorGroup> group);
  void SoftRefresh();
  /// Destroys every child of the cover.
  void ClearHider();

 protected:
  void Awake() override { Init(); }

 private:
  void ChooseFirstColor();
  std::vector<std::shared_ptr<CreateElementColorGroup>> VisibleGroups() const;
  static bool Listed(const CreateElementColorGroup& group);
  CreateElementButton* CenteredHeader() const;
  CreateElementButton* HeaderOf(const CreateElementColorGroup& group) const;
  void PlayClick() const;
  Engine::Routine ScrollBackNextFrame(std::shared_ptr<CreateElementColorGroup> group);
  Engine::Routine RefreshNextButtonCR();
  /// Every colour button gets the animation trigger, 0.04 s apart, while `keepGoing` holds.
  Engine::Routine BounceColorsCR(std::function<bool()> keepGoing);
  Engine::Routine ColorHighlightsCR();
  Engine::Routine OnboardingColorCR(Engine::Handle<CreateElementButton> button);
  /// A copy of `button`, bound to its element, on the cover over the button; null without a cover.
  CreateElementButton* CopyOntoCover(CreateElementButton& button);
  Engine::Routine HighlightColorGroupCR(std::shared_ptr<CreateElementColorGroup> group);

  bool ready_ = false;
  bool useCategories = false;
  bool nextPending_ = false;
  std::vector<Engine::Handle<CreateElementButton>> groupHeaders;
  std::vector<Engine::Handle<CreateElementButton>> colorButtons;
  std::unordered_map<const CreateElementColorGroup*, std::shared_ptr<CreateElementPlonketColor>> cachedColors_;
  std::shared_ptr<CreateElementColorGroup> pendingColorGroup;
  std::shared_ptr<CreateElementColorCategory> currentCategory;
};

}  // namespace Tessary
