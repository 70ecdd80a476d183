#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

enum class GameState;
class CreateElementPlonketColor;
class CreateHeaderPanel;
class IndexedColorButton;
class IndexedColoringCreatePanel;
class IndexedColoringProgressBar;
class MeshPainter;
class PlonketData;
class RockData;
struct RockSelection;

/// How the current paint-by-numbers painting was opened.
enum class ColoringMode { New = 0, Continue = 1, Repaint = 2, RepaintContinue = 3 };

/// Paint-by-numbers: opens the chosen rock in this mode, keeps the selected number and its colour, follows every
/// newly painted area into the number buttons and the progress bar, and runs the completion once no number is left.
///
/// While it is the mode in force it is the only code listener of the rock selection. Taps paint nothing while no
/// number is selected: the colour panel clears the selection with every build and disposal of its buttons.
class PaintByNumbersManager : public Kelvorin::SDK::SingletonComponent<PaintByNumbersManager> {
 public:
  using ButtonList = std::vector<Engine::Handle<IndexedColorButton>>;

  static void Describe(Engine::Fields<PaintByNumbersManager>& fields);

  /// Raised when the completion starts, after the painting was saved.
  Kelvorin::Extended::Common::Data::PublicEvent<> CompleteStarting;
  /// Raised when the completion ends.
  Kelvorin::Extended::Common::Data::PublicEvent<> CompleteFinished;
  /// Raised when a number is chosen, before the selection changes.
  Kelvorin::Extended::Common::Data::PublicEvent<> ColorSelected;

  /// The colour of the selected number; none while no number is selected.
  static inline std::shared_ptr<CreateElementPlonketColor> SelectedColor;
  /// Position of the selected number among the painter's numbers; -1 while none is selected.
  static inline int SelectedColorIndex = -1;

  Tessary::ColoringMode ColoringMode() const { return coloringMode; }
  Tessary::ColoringMode coloringMode = Tessary::ColoringMode::New;

  IndexedColorButton* SelectedButton() const;
  static IndexedColoringCreatePanel* CreatePanel();
  static MeshPainter* Painter();
  static IndexedColoringProgressBar* ProgressBar();
  static CreateHeaderPanel* CreateHeader();

  /// Makes this mode the one that receives rock choices, and follows the colour panel and the session.
  void Initialize();
  /// Opens the chosen rock: its paint-by-numbers painting when there is one, else a new painting.
  void HandleRockSelected(RockSelection selection);
  void NewRock(const std::shared_ptr<RockData>& rock);
  /// Opens a saved painting: fully painted, in the play view; else for editing. A painting that cannot be read
  /// (damaged, or from a newer version) is reported, a toast says so, and the menu shows again; the file stays.
  void ExistingRock(const std::shared_ptr<PlonketData>& data, bool createdOnce);
  /// The colour panel generated its buttons: complete numbers leave the row, the rest show their progress.
  void RegisterButtons(const ButtonList& buttons);
  void HandleColorSelected(IndexedColorButton& button);
  /// A newly painted area of the selected number.
  void HandleIndexedColorPaint();
  /// The painting is saved, the celebration plays, and the Next button shows.
  Engine::Routine CompleteRock();
  /// The first play view after completing replays the rock as a burst.
  void HandleShowingPlayArea(GameState state);

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  /// Any session end: the number buttons go with it.
  void HandleSessionStateChanged(int state);
  /// The failed open: "Error"/"PlonketNotLoaded", the toast, no busy overlay, the menu again.
  void FailedToOpen(const PlonketData* data, const std::exception& error);

  bool completing_ = false;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::ColoringMode> {
  static constexpr std::pair<Tessary::ColoringMode, const char*> Table[] = {
      {Tessary::ColoringMode::New, "New"},
      {Tessary::ColoringMode::Continue, "Continue"},
      {Tessary::ColoringMode::Repaint, "Repaint"},
      {Tessary::ColoringMode::RepaintContinue, "RepaintContinue"}};
};
