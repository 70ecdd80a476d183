#pragma once

#include <memory>
#include <string>

#include "data/settings/event_arguments.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/events/public_event.h"
#include "foundation/scene/singleton_component.h"
#include "game/game_state.h"
#include "painting/paint_hit.h"
#include "painting/painter/mesh_painter.h"

namespace Engine {
class Texture;
}

namespace Tessary {

class PlonketData;
class GameSettings;
class MeshAnimator;
class MeshHintFocus;
class MeshMorpher;
class MeshPinchPan;
class PlonketRotator;
class DailyRewardBox;
class RenderingReflectionData;
/// Which controls the play screen shows under a finished painting; defined with the play screen.
enum class PlayMenuMode;

/// What `RenderRockOnOrigin` draws the rock in its origin pose for.
enum class RockOriginRenderingMode { Icon = 0, Share = 1, Wallpaper = 2 };

/// Legacy onboarding stages; only written, never acted on.
enum class OnboardingState {
  Touch = 10,
  PreCreateQuest = 15,
  Create = 20,
  Done = 30,
  DoneAndPlayed = 33,
  Started2 = 35,
  Done2 = 40,
  PostCreateQuest = 50
};

/// The game state controller: the current screen (`GameState`), the painting mode and the sound mode, the launch
/// flow that brings the player to the collection menu once the application is ready, the moves between the menu
/// and play, the banner rule, the pause save, and the rock on screen with its painting and behaviour switches.
///
/// One source per duty: tessary_manager.cpp (creation, state, banner, pause), tessary_manager_launch.cpp (launch flow,
/// modes, menu moves), tessary_manager_rock.cpp (building, disposing, showing and opening the rock),
/// tessary_manager_behaviour.cpp (play and paint switches, origin renders).
class TessaryManager : public Kelvorin::SDK::SingletonComponent<TessaryManager> {
 public:
  template <class... Args>
  using PublicEvent = Kelvorin::Extended::Common::Data::PublicEvent<Args...>;
  using PlayMenuMode = Tessary::PlayMenuMode;

  static void Describe(Engine::Fields<TessaryManager>& fields);

  // Scene data.

  /// Tuning record published as `GameSettings::Current` when the controller is created.
  std::shared_ptr<GameSettings> Settings;
  /// The runtime debug menu's template; none in the shipped scene.
  Engine::Handle<Engine::Object> DebugMenuPrefab;

  Engine::Handle<DailyRewardBox> RewardBox;
  /// Raised by every `SetState` with the new state.
  PublicEvent<GameState> StateChanged;
  /// Raised at the end of every build of the rock.
  PublicEvent<> RockRebuilt;
  /// Raised when a painting is remembered as the last one and when an icon is rendered.
  PublicEvent<> IconCaptured;
  /// Relayed from the current painter's `PaintHitProcessed`.
  PublicEvent<PaintHit> UserPaintedArea;

  /// Raised by every `SetDefaultGameMode`; static, so listeners may join before the controller exists.
  static inline PublicEvent<GameModeDetermination> GameModeDetermined;
  static inline PublicEvent<SoundModeDetermination> SoundModeDetermined;
  static inline bool IsGameModeDetermined = false;
  static inline bool IsSoundModeDetermined = false;
  /// Free paint chosen for the current rock only.
  static inline bool IsTempFreePaint = false;

  // State (tessary_manager.cpp).

  GameState State() const { return state_; }
  Tessary::SoundMode SoundMode() const { return soundMode_; }
  /// The one way the state changes: breadcrumb, analytics for the state left (unless `Off`), timer reset, banner
  /// rule, `StateChanged`. Setting the state it already has runs every step again.
  void SetState(GameState state);
  void StartCreate() { SetState(GameState::Create); }
  void StartEdit() { SetState(GameState::Edit); }
  void StartGacha() { SetState(GameState::Gacha); }
  /// Seconds spent in the current state.
  float Timer() const { return timer_; }
  bool IsMenuAfterCreation() const { return isMenuAfterCreation_; }

  /// The mode the painter tests at the moment of every tap; `FreePaint` for any value but `PaintByNumbers`.
  static Tessary::GameMode GameMode();
  static void SetGameMode(Tessary::GameMode mode);

  /// Shows, hides or dims the banner for the state and the open modal panels; nothing before onboarding is done or
  /// without an ad manager.
  void UpdateBanner();
  void PopupOpened(std::string name);
  void PopupClosed(std::string name);

  /// Handler of `AppManager::OnPause`: `ForceAutoSave`.
  void OnPause();
  /// Saves the painting in progress as a regular painting when it has unsaved changes, and marks it clean only when
  /// the file was written.
  void ForceAutoSave();
  /// Always false; kept for the older call sites that never come.
  bool AutoSave(bool force);

  /// Toast "No internet connection. Please connect.".
  static void ShowNotificationNoInternet();
  /// `OnBoardingManager::IsOnboardingDone`: a painting was finished or cancelled.
  static bool OnboardingDone();
  /// Always `PostCreateQuest`; the setter only stores "ONBOARDING_STATE_KEY".
  static Tessary::OnboardingState GetOnboardingState();
  static void SetOnboardingState(Tessary::OnboardingState state);
  /// Told on every frame a real finger touches the rock; `up` on the frame it lifts. Virtual for stand-ins.
  virtual void UserPlonk(bool up);

  // Launch flow, modes and menu moves (tessary_manager_launch.cpp).

  /// Runs once when the application is ready: modes, the UI, the collections, onboarding, then the collection menu
  /// with the hint set-up and the launch focus. Ends early when a painting is already open (gift or recovery), after
  /// the hint set-up.
  Engine::Routine LaunchFlow();
  void SetDefaultGameMode();
  void SetAndInitGameMode(Tessary::GameMode mode);
  void DetermineSoundMode();
  void TryShowingDebugMenu();
  void SetTempFreePaint();
  void RevertTempFreePaint();
  /// Back to the collection menu: hides the rock, closes the pop-ups, ends the painting session, shows the menu.
  void ShowMainMenu(bool showRatingPanel);
  /// The play menu's return and the end of a cancelled painting: the gallery interstitial, then `ShowMainMenu`.
  void ShowTabsFromPlay();
  void ShowTabsAdHandler();

  // The rock on screen (tessary_manager_rock.cpp). All absent while no rock is built.

  static Engine::Handle<Engine::Object> CurrentRock();
  /// The painting shown or painted on the rock; set before the rock is built, so it may exist without a rock.
  static PlonketData* CurrentData();
  static std::shared_ptr<PlonketData> CurrentDataShared();
  static MeshPainter* CurrentPainter();
  static MeshAnimator* CurrentAnimator();
  static PlonketRotator* CurrentRotator();
  static MeshMorpher* CurrentMorpher();
  static MeshPinchPan* CurrentZoomPan();
  static MeshHintFocus* CurrentHintFocus();
  /// Makes `rock` the current rock with `data` its painting, and finds its parts on the rock object.
  static void SetCurrentRock(Engine::Object* rock, std::shared_ptr<PlonketData> data);

  std::shared_ptr<PlonketData> LastPlonketData() const { return lastPlonketData_; }
  std::shared_ptr<PlonketData> LastCreatedPlonket() const { return lastCreatedPlonket_; }

  /// Makes the rock of `rockId` the collection menu's selection, as a tap on its button would, without opening it.
  /// Throws ArgumentError for a rock the menu does not show.
  void SelectRock(const std::string& rockId);
  /// A fresh, empty painting of `protoId` as `CurrentData`, after disposing the rock; not built yet.
  void InitializeRock(const std::string& protoId, bool resetBackground);
  /// Shows `data` on a newly built rock, or shows the rock when `data` is already built.
  void RebuildRockInstance(std::shared_ptr<PlonketData> data, RockRebuildOptions options);
  /// Builds the collection menu's selected rock for `CurrentData`. Throws "Cant rebuild rock: <message>" after
  /// reporting "Error" / "LoadError".
  void RebuildRockInstance(RockRebuildOptions options);
  bool IsSelectedRockBuilt(const PlonketData* data) const;
  bool IsOpen(const PlonketData* data) const { return IsSelectedRockBuilt(data); }
  void DisposeCurrentRock();
  void ShowCurrentRock();
  bool HideRock();
  bool IsPlonketVisible() const;
  void RememberAsLast();
  void SetLastCreated(bool reset);
  /// Opens a saved painting in play mode with the share panel. A failed open reports "PlonketNotLoaded", shows the
  /// toast "Unable to load rock." and returns to the collection menu; the file is left alone.
  void StartPaintingExistingRock(std::shared_ptr<PlonketData> data, bool fromGallery, bool fromGift);
  Engine::Routine OpenPlonketHandler(std::shared_ptr<PlonketData> data, bool fromGallery);
  void BackToPlayMode();
  void OpenHide(std::shared_ptr<PlonketData> data);
  void ResetEnvironmentReflections();

  // Behaviour switches (tessary_manager_behaviour.cpp).

  /// Painter off, deformation on, drag rotation on, `SetState(Play)` and the play menu in `mode`. Throws without a
  /// painter.
  void StartPlayMode(PlayMenuMode mode);
  /// Painter and paint deformation on, the burst replay cut to its end, no undo history, the rock eased home.
  void StartPaintMode();
  void SoftPlayMode(bool create);
  void Freeze(bool canRotate);
  void PreviewMode();
  void GoToOrigin(bool alsoRotation);
  /// Shows a received gift's rock with the continue panel. Throws outside `Play`.
  void GiftPop();
  /// Renders the rock in its origin pose and its saved paints, then puts everything back as it was. Without a rock
  /// logs and leaves `texture` unset.
  void RenderRockOnOrigin(std::shared_ptr<Engine::Texture>& texture, RockOriginRenderingMode mode);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RelayPaintHit(PaintHit hit);
  void BuildRock(RockRebuildOptions options);
  void HandleAppReady();

  GameState state_ = GameState::Off;
  Tessary::SoundMode soundMode_ = Tessary::SoundMode::None;
  bool plonketCreationCompleted_ = false;
  bool isMenuAfterCreation_ = false;
  bool isFirstTimerLogged_ = false;
  float avgFrameDuration_ = 0;
  float timer_ = 0;
  float sinceStart_ = 0;
  std::shared_ptr<RenderingReflectionData> previousReflectionsData;
  std::shared_ptr<PlonketData> lastPlonketData_;
  std::shared_ptr<PlonketData> lastCreatedPlonket_;
  static inline Tessary::GameMode gameMode_ = Tessary::GameMode::PaintByNumbers;
  static inline Engine::Handle<Engine::Object> currentRock_;
  static inline std::shared_ptr<PlonketData> currentData_;
  static inline Engine::Handle<MeshPinchPan> currentZoomPan_;
  static inline Engine::Handle<MeshHintFocus> currentHintFocus_;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::RockOriginRenderingMode> {
  using E = Tessary::RockOriginRenderingMode;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Icon, "Icon"}, {E::Share, "Share"}, {E::Wallpaper, "Wallpaper"}};
};
