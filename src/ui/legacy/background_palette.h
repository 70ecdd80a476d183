#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Engine {
class ScrollSnap;
}

namespace Tessary {

class CreateElementBackground;
class CreateElementButton;
class ElementNamePanel;
class Hider;

/// The older background chooser of the painting screen: a snapping list of background buttons whose tapped one
/// sets the background of the painting being made, with a short-lived label naming the background that comes into
/// view and a cover that dims the list until onboarding is done.
///
/// Children: "BackgroundScroller" (the list, with a `ScrollSnap`; its first `CreateElementButton` is the template of
/// the buttons), "BackgroundNamePanel" and "BackgroundPanelHider". The palette hooks the buttons' clicks to
/// `ChangeBackgroundButton`; scene data binds the list's movement to `OnScroll`.
class BackgroundPalette : public Engine::ComponentOf<BackgroundPalette> {
 public:
  static void Describe(Engine::Fields<BackgroundPalette>& fields);

  Engine::Handle<Engine::ScrollSnap> BackgroundScroller;
  std::vector<Engine::Handle<CreateElementButton>> backgrounds;
  /// The background shown first.
  std::shared_ptr<CreateElementBackground> startBG;
  Engine::Handle<ElementNamePanel> NamePanel;
  Engine::Handle<Hider> BackgroundPanelHider;
  /// A copy of a button that onboarding put up; goes when the palette closes or a background is chosen during
  /// onboarding.
  Engine::Handle<Engine::Object> OnboardingBackgroundClone;

  /// Whether the palette is shown in the hierarchy.
  bool IsActive() const;
  /// Taps wait for the opening again. Showing fills the list and opens it; hiding drops the onboarding copy.
  void SetIsActive(bool active);
  /// Fills the list; with `scrollTo` the list goes to it at once on the next frame, without naming it.
  void Refresh(std::shared_ptr<CreateElementBackground> scrollTo);
  /// Brings the button of `bg` to the centre. `user` clicks, or stops for a background locked in the album.
  void ScrollToBackground(const std::shared_ptr<CreateElementBackground>& bg, bool user, bool instantScroll,
                          bool showName);
  /// A tap on a background button: marks it and sets its background. Ignored until the palette has opened.
  void ChangeBackgroundButton(CreateElementButton* button);
  /// Gives the painting being made the background, when there is one, and marks the background as used.
  void SetBackground(const std::shared_ptr<CreateElementBackground>& background);
  /// The list moved: the label names the background nearest the centre.
  void OnScroll();
  /// Taps are taken.
  bool IsReady() const { return ready; }

 protected:
  void Awake() override;

 private:
  void FillList();
  CreateElementButton* ButtonOf(const CreateElementBackground& background) const;
  Engine::Routine OpenCR();
  Engine::Routine ScrollNextFrameCR(std::shared_ptr<CreateElementBackground> background);
  void OnScrollMoved(Engine::Vector2) { OnScroll(); }

  bool ready = false;
  bool filled_ = false;
};

}  // namespace Tessary
