#pragma once

#include "foundation/scene/singleton_component.h"
#include "painting/stage/ratio_data.h"
#include "painting/stage/ui_location_markers.h"

namespace Tessary {

enum class GameState;
enum class PlayMenuMode;

/// Places and scales the world root, its own object, so that the 3D world sits between two UI markers of the
/// current screen and fits the screen's aspect ratio. It re-places the world one frame after every entry into
/// create or edit and after every showing of the play controls, once the UI has laid itself out.
///
/// Needs a `TessaryManager` and a `TessaryUI` with its play area by its first frame.
class WorldTransformManager : public Kelvorin::SDK::SingletonComponent<WorldTransformManager> {
 public:
  static void Describe(Engine::Fields<WorldTransformManager>& fields);

  /// The reference aspect ratio, width over height.
  float SourceRatio = 0.6F;
  RatioData Ratio;
  /// Not used for placement; the UI's top anchoring reads it.
  UILocationMarkers MainMenu;
  UILocationMarkers CreateFreePaint;
  UILocationMarkers CreatePaintByNumbers;
  UILocationMarkers PlayAreaContinue;
  UILocationMarkers PlayAreaShare;

  /// The world's scale factor: 1 until the first placement, then the last one's.
  float RatioFactor() const { return ratioFactor_; }

  /// Moves the world root to the markers' centre height and scales it by the factor of the main camera's aspect.
  void UpdateWorld(const UILocationMarkers& markers);
  /// For the last placement's aspect r: below 0.55 r / `SourceRatio`; below 0.6 that times
  /// `Ratio.WideMultiplier`; up to 0.7 `Ratio.Iphone4Ratio`; above `Ratio.TabletRatio`.
  float CalculateRatioFactor() const;
  float CurrentRatio() const { return _currentRatio; }

  /// Entering create or edit places the world at the create markers of the game mode, one frame later.
  void HandleStateChanged(GameState state);
  /// The play controls showing place the world at the continue or the share markers, one frame later.
  void HandlePlayMenu(PlayMenuMode mode);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void UpdateWorldNextFrame(const UILocationMarkers& markers);

  float _currentRatio = 0;
  float ratioFactor_ = 1;
};

}  // namespace Tessary
