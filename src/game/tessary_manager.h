#pragma once

#include <memory>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/events/public_event.h"
#include "foundation/scene/singleton_component.h"
#include "game/game_state.h"
#include "painting/paint_hit.h"

namespace Tessary {

class PlonketData;
class GameSettings;
class MeshPainter;
class MeshAnimator;
class MeshPinchPan;
class DailyRewardBox;

/// The game state controller: the current screen, the painting mode, and the rock on screen with its painting.
class TessaryManager : public Kelvorin::SDK::SingletonComponent<TessaryManager> {
 public:
  static void Describe(Engine::Fields<TessaryManager>& fields);

  /// Tuning record published as `GameSettings::Current` when the controller is created.
  std::shared_ptr<GameSettings> Settings;
  Engine::Handle<DailyRewardBox> RewardBox;
  Kelvorin::Extended::Common::Data::PublicEvent<GameState> StateChanged;
  /// Relayed from the current painter's `PaintHitProcessed`.
  Kelvorin::Extended::Common::Data::PublicEvent<PaintHit> UserPaintedArea;

  GameState State() const { return state_; }
  /// Raises `StateChanged` with the new state, also when it is unchanged.
  void SetState(GameState state);

  /// The mode the painter tests at the moment of every tap; `FreePaint` for any value but `PaintByNumbers`.
  /// The controller's own copy when one exists, else the last one set.
  static Tessary::GameMode GameMode();
  static void SetGameMode(Tessary::GameMode mode);
  /// The stored "GameMode", written first from the remote "GameMode" (default paint by numbers) when absent.
  void SetDefaultGameMode();
  /// Sets the mode; its manager then takes the rock choices.
  void SetAndInitGameMode(Tessary::GameMode mode);

  /// The rock on screen and its parts; all absent while no rock is built.
  static Engine::Handle<Engine::Object> CurrentRock();
  static PlonketData* CurrentData();
  static MeshPainter* CurrentPainter();
  static MeshAnimator* CurrentAnimator();
  static MeshPinchPan* CurrentZoomPan();
  /// Makes `rock` the current rock with `data` its painting, and finds its parts on the rock object.
  static void SetCurrentRock(Engine::Object* rock, std::shared_ptr<PlonketData> data);

  /// Told on every frame a real finger touches the rock; `up` on the frame it lifts. Virtual for stand-ins.
  virtual void UserPlonk(bool up);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RelayPaintHit(PaintHit hit);

  GameState state_ = GameState::Off;
  static inline Tessary::GameMode gameMode_ = Tessary::GameMode::PaintByNumbers;
  static inline Engine::Handle<Engine::Object> currentRock_;
  static inline std::shared_ptr<PlonketData> currentData_;
};

}  // namespace Tessary
