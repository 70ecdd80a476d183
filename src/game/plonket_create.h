#pragma once

#include <memory>
#include <string>
#include <utility>

#include "data/settings/painting_color.h"
#include "engine/routines/routine.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"
#include "foundation/events/public_event.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

struct AudioClipsData;
class CreateArea;
class CreateElementBackground;
class IndexedColoringProgressBar;
class RockData;

/// One painting session: from the start of a new painting or of an edit of a saved one, through the next (done)
/// button or cancel, to the saved painting with its icon, the completion interstitial and the hand-over to the play
/// menu. Raises the events hints, onboarding and the collection lock rule listen to, counts finished and cancelled
/// paintings, and holds the start-up recovery of an interrupted session.
///
/// One source per duty: plonket_create.cpp (state, start of a session, recovery), plonket_create_finish.cpp (next,
/// saving, completion), plonket_create_cancel.cpp (cancel and finalize).
class PlonketCreate : public Kelvorin::SDK::SingletonComponent<PlonketCreate> {
 public:
  template <class... Args>
  using PublicEvent = Kelvorin::Extended::Common::Data::PublicEvent<Args...>;

  enum class StateType { Off = 0, Paint = 20, PaintEdit = 30, Ready = 50 };
  enum class PaintingType { Create = 0, Edit = 1 };

  static void Describe(Engine::Fields<PlonketCreate>& fields);

  /// Raised by every state change.
  PublicEvent<StateType> StateChanged;
  /// A session began.
  PublicEvent<PaintingType> PaintingStarted;
  /// Finishing begins, before the play menu.
  PublicEvent<PaintingType> PaintingCompleteStarting;
  /// Finishing is done; the play menu is up or about to be.
  PublicEvent<PaintingType> PaintingCompleteFinished;
  /// A session was cancelled; the argument is the number of painted areas.
  PublicEvent<int> Cancelled;

  StateType State() const { return state_; }
  bool IsActive() const { return state_ != StateType::Off; }
  bool IsPainting() const { return state_ == StateType::Paint || state_ == StateType::PaintEdit; }
  /// The create area of the main UI; none before it exists.
  static CreateArea* CreateUI();
  /// The numbered progress bar of the create area; none without one.
  static IndexedColoringProgressBar* ProgressBar();
  /// The sound names of the game's moments (`GameSettings::Current`).
  static const AudioClipsData& AudioSettings();

  /// Stores the state and its time once the recovery ran (clearing the autosave record outside painting), then
  /// raises `StateChanged`.
  void SetState(StateType next);

  /// Starts a new painting of `rock`. Throws NullError "attempting to paint a new rock with null metadata".
  void StartPaintingNewRock(const std::shared_ptr<RockData>& rock);
  /// Enters `Paint` for the rock already built.
  void StartCreateProcess(Tessary::GameMode mode);
  /// Enters `PaintEdit` for the painting on screen.
  void StartEditingProcess();

  /// The next (done) button. Does nothing outside `Paint` and `PaintEdit`.
  void NextPressed();
  void PaintDone();
  /// Saves the new painting, its icon and its create-done status. Also called by the paint-by-numbers manager when a
  /// rock is completed. The painting is marked clean only when the file was written.
  void SaveRockAfterCreate();
  void CompletePaintAfterAd(bool shownAd);
  Engine::Routine CompletePaintEditing();
  void CompleteEdit();

  /// The cancel button: asks for confirmation unless nothing is painted.
  void CancelCreate();
  void CancelCreateConfirm();
  /// Ends the session's UI and state; the create-ready panel stays when `keepReady`. Disposes the number buttons.
  void OnFinalize(bool keepReady);

  /// Writes and applies the icon of the painting on screen.
  static void SaveIcon();

  /// Start-up recovery (remote "Autosave"): resumes a painting session interrupted less than 5 hours ago.
  bool TryRecover();

  // Older members no screen of the game calls.
  void ReopenCreate();
  void ReadyAnimationDone();
  void SetPendingBackground(std::shared_ptr<CreateElementBackground> background) {
    pendingBackground_ = std::move(background);
  }
  bool IsPendingBackground() const { return pendingBackground_ != nullptr; }
  int DIYFlowMode() const { return diyFlowMode_; }

 protected:
  void Awake() override;

 private:
  // Saves the painting on screen as a regular painting without its icon; true when the file was written, and only
  // then is the painting marked clean.
  static bool SaveCurrentPainting();
  static void HideCreateControls();
  static void DisposeNumberButtons();
  void CompletedAllRocksCheck() const;
  // One frame after a new painting is finished: the celebration or the rock's own animation, and the mesh back.
  Engine::Routine AfterCompletionFrame();
  void ShowCreateHeader() const;

  bool checkedRecovery_ = false;
  bool startedFullyPainted_ = false;
  float createStartTime_ = 0;
  StateType state_ = StateType::Off;
  int diyFlowMode_ = 1;
  std::shared_ptr<CreateElementBackground> pendingBackground_;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::PlonketCreate::StateType> {
  using E = Tessary::PlonketCreate::StateType;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Off, "Off"}, {E::Paint, "Paint"}, {E::PaintEdit, "PaintEdit"}, {E::Ready, "Ready"}};
};

template <>
struct Engine::EnumNames<Tessary::PlonketCreate::PaintingType> {
  using E = Tessary::PlonketCreate::PaintingType;
  static constexpr std::pair<E, const char*> Table[] = {{E::Create, "Create"}, {E::Edit, "Edit"}};
};
