#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class Canvas;
class Graphic;
class Object;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine

namespace Tessary {

class AboutPanel;
class CreateArea;
class HintMarker;
class LockedRockProgressPanel;
class PlayArea;
class RockCollectionMenu;
class RockCollectionPanel;
class ThemedRockCollection;
class WelcomePanel;
struct RockSelection;

/// The root of the game's main interface. It holds the screens and shared pieces that other components reach
/// through it, prepares them when created and when the launch flow starts, and runs the collection menu's category
/// bar: one toggle per category filters the collection panels, with a short fade of the toggle labels.
///
/// Its fields are bound by child name when it is created; its own canvas draws behind the other canvases.
class TessaryUI : public Kelvorin::SDK::SingletonComponent<TessaryUI> {
 public:
  /// One toggle of the category bar: the toggle named "Toggle<Word>", its caption "Label", the lower-cased word,
  /// the caption's colour at start-up and the colour of its "StyleTextOff" text.
  struct CategoryToggle {
    Engine::Handle<Engine::Toggle> Toggle;
    Engine::Handle<Engine::Text> Label;
    std::string Category;
    Engine::Color ColorOn;
    Engine::Color ColorOff;
  };

  static void Describe(Engine::Fields<TessaryUI>& fields);

  Engine::Handle<Engine::Canvas> canvas;
  Engine::Handle<Tessary::RockCollectionMenu> RockCollectionMenu;
  Engine::Handle<CreateArea> Create;
  /// The main interface's create area; none while there is no main interface or it has none.
  static CreateArea* CurrentCreateArea();
  Engine::Handle<PlayArea> Play;
  /// The settings panel; hidden when the interface is created.
  Engine::Handle<Tessary::AboutPanel> AboutPanel;
  Engine::Handle<Engine::RectTransform> BannerPlace;
  /// The repaint confirmation of the play menu.
  Engine::Handle<Engine::RectTransform> RepaintPopup;
  /// The mode popup's object.
  Engine::Handle<Engine::Object> SelectModePopup;
  Engine::Handle<Engine::RectTransform> OnboardingCanvas;
  Engine::Handle<Engine::RectTransform> ExtraHintPopup;
  /// The marker that points at an area or at the hint button; also `HintMarker::Instance()`.
  Engine::Handle<Tessary::HintMarker> HintMarker;
  /// The container of pop-ups.
  Engine::Handle<Engine::RectTransform> Popups;
  Engine::Handle<Tessary::LockedRockProgressPanel> LockedRockProgressPanel;
  /// The first launch's welcome rocks.
  Engine::Handle<Tessary::WelcomePanel> WelcomePanel;

  /// Once, by the launch flow: the play and create areas, then the category bar.
  void Initialize();
  const std::vector<CategoryToggle>& Categories() const { return categories_; }

  /// A category toggle changed. Switched on, only the panels whose collection has the category stay visible.
  void ChangeCategory(bool isOn, Engine::Text* label, const std::string& category, Engine::Color colorOn,
                      Engine::Color colorOff);
  /// Fades the label to its on or off colour over 0.1 s.
  void UpdateCategoryDisplay(bool isOn, Engine::Text* label, Engine::Color colorOn, Engine::Color colorOff);
  /// The "show more" strip shows for any category but "all", the end placeholder only for "all".
  void UpdateScrollDisplay(bool isCategoryAll);
  /// Fades the graphic's colour to `to` over `duration` game seconds; fades of one graphic run side by side.
  static Engine::Routine ChangeColor(Engine::Handle<Engine::Graphic> graphic, Engine::Color to, float duration);

  /// For a locked rock: shows the notice of what opens it and answers true. Otherwise false.
  bool ShowUnlockingRequirements(const RockSelection& selection) const;
  /// When an edit starts: the numbered colour panel in paint-by-numbers; the create header without its home button
  /// and the palette, where it was, in free paint.
  void ShowCreateColorSelection();
  /// The settings button: the click sound, then the settings panel.
  void ShowAboutPopup();
  /// Whether a direct child of `Popups` is active itself.
  bool IsAnyPopupActive() const;
  /// The first panel of the collection menu showing `collection`; none without one.
  RockCollectionPanel* FindCollectionPanel(const ThemedRockCollection& collection) const;

 protected:
  void Awake() override;

 private:
  void BuildCategories();

  std::vector<CategoryToggle> categories_;
};

}  // namespace Tessary
