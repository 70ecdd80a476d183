#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/paintings/plonket_data.h"
#include "data/settings/painting_color.h"
#include "engine/assets/bytes_asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/pixel_rect.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"
#include "painting/paint_hit.h"
#include "painting/painter/color_weight_map.h"
#include "painting/painter/indexed_coloring_data.h"

namespace Engine {
class Collider;
class Material;
class MeshRenderer;
class RenderTexture;
class Texture;
struct Finger;
}  // namespace Engine

namespace Tessary {

class CreateElementPlonketColor;
class PaintData;
class PlonketAudioManager;
class PlonketData;
struct MeshPaintingData;
struct PatternSprite;
enum class AdFlow;

/// How a rebuilt rock shows its saved painting.
enum class RockRebuildOptions { None = 0, UseBurstPaint = 1, UseFastPaint = 2 };

/// The binary asset that holds a rock's encoded area map.
class IColorByteProvider {
 public:
  virtual ~IColorByteProvider() = default;
  virtual const std::string& GetColorBytesContainer() const = 0;
};

/// Paints one rock. The rock's area map (the red channel of its reference image) gives every texel of the surface
/// an area 0..255; each area's look lives in three 256-entry colour-target tables; the paint layer that the rock's
/// material shows is drawn on the GPU from the area map, all at once (the fast paint) or one area at a time with an
/// animated brush. Taps become fills through a short queue with undo and redo; a finished painting can be replayed
/// area by area (the burst). The painter also keeps score: which areas hold which colour, how far each number of
/// paint-by-numbers is, and whether the rock is done.
///
/// Main thread only. Nothing is read back from the GPU while painting; a tap reads single texels of the area map.
class MeshPainter : public Engine::ComponentOf<MeshPainter>, public IColorByteProvider {
  friend struct MeshPainterTestAccess;

 public:
  static constexpr int ColorDepth = 256;
  static constexpr float LayerAlphaThresh = 0.5F;
  static inline Engine::Vector2 _patternPadding{2, 2};
  static inline Engine::Vector2 _patternTile{5, 5};
  static inline Engine::Color _noPatternRect{0, 0, 0, 1};

  MeshPainter();
  ~MeshPainter() override;
  static void Describe(Engine::Fields<MeshPainter>& fields);

  /// The tuning record of the current game settings.
  static MeshPaintingData& Settings();

  // Set from the rock template.
  std::shared_ptr<Engine::Material> fastPaintMat;
  std::shared_ptr<Engine::Material> brushPaintMat;
  std::shared_ptr<Engine::Texture> overlayTexture;
  /// The encoded reference image: a PNG whose red channel is the area of each texel.
  std::shared_ptr<Engine::BytesAsset> ColorData;
  RockColorType ColorType = RockColorType::Light;
  std::shared_ptr<IndexedColoringData> _indexedColoringData;
  ColorWeightMap _colorWeightData;

  Kelvorin::Extended::Common::Data::PublicEvent<PaintHit> PaintHitProcessed;
  Kelvorin::Extended::Common::Data::PublicEvent<> FillingColor;
  Kelvorin::Extended::Common::Data::PublicEvent<> UndoRedoStepCompleted;
  Kelvorin::Extended::Common::Data::PublicEvent<> IndexedColorPainted;

  // ---- Drawing: area map, colour targets, paint layer -------------------------------------------------------
  void SetColorTarget(int area, const CreateElementPlonketColor& color);
  void SetTextureTargets();
  void SendColorArrayToFastPaint(const std::array<Engine::Color, ColorDepth>& colors, Engine::Texture& target,
                                 std::string_view propertyName);
  void ClearToDefaultTargets();
  void SetColorMap(AreaDictionary& paintMap, Engine::RenderTexture& destination);
  void PerformFastPaint();
  void FastPaintLayer(AreaDictionary& paintMap, Engine::RenderTexture& destination);
  void SetDefaultColorMap();
  void ClearToUnpaintedColor();
  void BrushStep();
  Engine::Color SpriteToTile(const PatternSprite* sprite) const;
  static Engine::Matrix4 AngleToMat(float angle);
  Engine::Vector2Int ConvertUVToPixelPosition(Engine::Vector2 uv) const;
  static std::pair<int, int> ParseColor(Engine::Color reference);
  static int ColorElementToInt(float value);
  int GetColorRefIndex(Engine::Vector2 uv) const;
  const std::shared_ptr<Engine::Material>& GetMainMaterial() const { return _mainMaterial; }
  const std::shared_ptr<Engine::RenderTexture>& GetIntermediateTexture() const { return _intermediateLayer; }
  const std::shared_ptr<Engine::RenderTexture>& GetPaintLayer() const { return _layer1; }
  const std::string& GetColorBytesContainer() const override;
  /// The area of the texel at (x, y); reads wrap around the edges.
  int AreaAt(int x, int y) const;

  // ---- Paint-by-numbers looks and forced painting --------------------------------------------------------------
  void ShowIndexedColorAreas(int index);
  void ClearIndexedColorAllUnpainted();
  void ClearToSelectedIndexedColor(int index);
  void SetIndexedColor(const IndexedColor& number);
  void ForcePaintIndexedColor(const IndexedColor& number);
  void ForcePaint(const IndexedColoringData* data);
  void RemoveUnpaintedAreas();

  // ---- Taps, fill queue, undo and redo, burst replay -----------------------------------------------------------
  PlonketData* GetPlonketData() const { return plonketData_.get(); }
  /// Binds the painting: rebuilds the painted-area table from it and shows it by a fast paint or a burst replay
  /// (`None` throws NotImplementedError). Starts the free-paint ad clock; leaves undo and redo alone.
  void Init(std::shared_ptr<PlonketData> data, RockRebuildOptions options);
  bool IsActive() const { return _isActive; }
  /// Taps and holds paint only while active. Switching off hides the magnifier; in free paint the undo and redo
  /// buttons follow the switch.
  void SetIsActive(bool value);
  bool IsColoring() const { return isColoring_; }
  void SetIsColoring(bool value) { isColoring_ = value; }
  bool IsBursting() const { return _isBursting; }
  bool CanUndo() const { return !_undoStack.empty(); }
  bool CanRedo() const { return !_redoStack.empty(); }
  /// Replays the newest step with the colours swapped (`Redo`: as it was) through admission; false, with both
  /// stacks unchanged, when there is nothing to take back or admission refuses.
  bool Undo();
  bool Redo();
  /// Empties undo, redo and the waiting fills.
  void ResetHistory();
  /// Replays the painting area by area in random order from the unpainted rock (with `clear`), each area taking
  /// `BurstPaintingDurationMin` times its weight: about that long for a whole rock. Ends a running fill at once.
  void PaintBurst(bool clear);
  /// Ends a running burst, showing the whole painting when `useFastPaint`, and empties the history.
  void CancelBurstPaint(bool useFastPaint);
  /// Admission: starts the fill when none runs; else queues it behind the running one, at most `PaintMaxQueue` + 1
  /// waiting, and cuts a running full-length fill to the quicker duration. A fresh tap identical to a waiting one
  /// is refused.
  bool FillOrCache(PaintHit hit);
  /// Starts a fill now: palette told, undo entry and sound for a fresh tap, colour written into the painting,
  /// `FillingColor` raised, first brush step, then the area recorded and the ad checks.
  void Fill(const PaintHit& hit);
  void ProcessTapNormalMode(Engine::Vector3 worldPoint, Engine::Vector2 uv);
  void ProcessTapIndexedMode(Engine::Vector3 worldPoint, Engine::Vector2 uv);
  /// The texels of the spiral around `center`, radius `TouchSpiralSize` (0: remote "TouchForgiveness", 24).
  std::vector<Engine::Vector2Int> GenerateAreaPositions(Engine::Vector2Int center) const;
  /// The first area on the positions that the selected number lists and has not painted; -1 for none.
  int FindClosestColorIndex(const std::vector<Engine::Vector2Int>& positions);
  float CalculateBurstDuration(int area) const;
  void RegisterFingerEvents();
  void RemoveFingerEvents();
  /// Logs how long the painting runs, from the next frame until no fill or burst is left.
  void StartPaintTiming();
  int MaxQueue() const;
  float FillDuration() const;
  float FillDurationQuicker() const;
  float FillDurationBurst() const;
  std::size_t QueuedCount() const { return _paintQueue.size(); }
  float FillTimer() const { return _timer; }
  float FillDurationActual() const { return _fillDurationActual; }

  // ---- Long press -----------------------------------------------------------------------------------------------
  /// A finger holds the rock: from its hold's beginning, if it had moved at most 30 canvas units, to its lift.
  bool FingerHeld() const { return _fingerHeld >= 0; }
  void OnFingerTap(const Engine::Finger& finger);
  void OnFingerHeldDown(const Engine::Finger& finger);
  void OnFingerHeldSet(const Engine::Finger& finger);
  void OnFingerHeldUp(const Engine::Finger& finger);

  // ---- Painted areas, progress, completion ------------------------------------------------------------------------
  const std::vector<IndexedColor>& IndexedColors() const;
  IndexedColoringData* GetIndexedColoringData() const { return _indexedColoringData.get(); }
  ColorWeightMap& ColorWeightData() { return _colorWeightData; }
  bool HasIndexedColoringData() const { return _indexedColoringData != nullptr; }
  const std::unordered_map<int, std::string>& ColoredAreas() const { return _coloredAreas; }
  void SetIndexedData(std::shared_ptr<IndexedColoringData> data) { _indexedColoringData = std::move(data); }
  void SetColorWeightData(ColorWeightMap map) { _colorWeightData = std::move(map); }
  void AddColoredAreaEntry(int area, const std::string& colorName);
  void InitializePaintedAreasData();
  int GetTotalColoredAreaCount() const;
  int GetColoredAreaCount() const;
  bool CheckAllAreasFilled() const;
  bool IsFullyPainted() const;
  bool IsFullyPainted(GameMode mode) const;
  float GetColoredAreaPercentage() const;
  bool IsFullyIndexedPainted();
  bool IsIndexedComplete(int index);
  bool IsIndexedComplete(const IndexedColor& number);
  float GetIndexedProgress(int index);
  float GetIndexedProgress(const IndexedColor& number);
  bool CheckIsPainted(const IndexedColor& number, int area) const;
  const IndexedColor* GetIndexedColor(const std::string& colorId) const;
  void CheckCurrentPRogress();
  void CheckForAdShow();

  // Mid-paint advertisement state.
  float timeSinceLastAd = 0;
  float intervalBetweenAds = 0;
  bool skipAd = false;
  bool adShown = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  // Drawing set-up, run from Awake.
  void SetUpDrawing();
  void ApplyFillToBrush(const PaintHit& hit);
  /// Writes the fill's colour into the painting; answers the colour id written.
  std::string WriteFillIntoPainting(const PaintHit& hit);
  std::shared_ptr<CreateElementPlonketColor> ResolveColor(const PaintData& entry) const;
  Engine::Routine ShowAdCR(AdFlow flow);
  Engine::Routine PaintTiming();
  bool RaycastRock(Engine::Vector2 screen, Engine::Vector3& point, Engine::Vector2& uv) const;
  std::vector<int>& PaintedList(const std::string& colorId);
  float MeanIndexedProgress();

  // Drawing.
  std::shared_ptr<Engine::Texture> _refTex;
  /// CPU copy of the area map, one byte per texel, rows from the bottom.
  std::vector<uint8_t> _refAreas;
  /// Per area, the texels it covers as one rectangle (empty for an area absent from the map): a brush step
  /// touches only this.
  std::array<Engine::PixelRect, ColorDepth> _areaBounds{};
  int _width = 0;
  int _height = 0;
  Engine::Vector2 _refTiling{1, 1};
  Engine::Handle<Engine::MeshRenderer> _renderer;
  std::shared_ptr<Engine::Material> _mainMaterial;
  std::shared_ptr<Engine::Material> _copyMaterial;
  std::shared_ptr<Engine::RenderTexture> _layer1;
  std::shared_ptr<Engine::RenderTexture> _intermediateLayer;
  std::shared_ptr<Engine::RenderTexture> _currentLayer;
  std::array<Engine::Color, ColorDepth> _colorTarget1{};
  std::array<Engine::Color, ColorDepth> _colorTarget2{};
  std::array<Engine::Color, ColorDepth> _patternRect{};
  std::shared_ptr<Engine::Texture> _colorTarget1Tex;
  std::shared_ptr<Engine::Texture> _colorTarget2Tex;
  std::shared_ptr<Engine::Texture> _patternRectTex;
  std::shared_ptr<const PatternSprite> _indexedSelectedColorSprite;
  float _baseAngle = 0;

  // Fills.
  std::shared_ptr<PlonketData> plonketData_;
  bool _isActive = false;
  bool isColoring_ = false;
  bool _isBursting = false;
  std::deque<PaintHit> _paintQueue;
  std::vector<PaintHit> _undoStack;
  std::vector<PaintHit> _redoStack;
  float _timer = 0;
  float _fillDurationActual = 0;
  Engine::Handle<Engine::Collider> _collider;
  Engine::Handle<PlonketAudioManager> _plonketAudioManager;
  bool fingerEventsRegistered_ = false;

  // Long press.
  int _fingerHeld = -1;
  std::shared_ptr<CreateElementPlonketColor> _capturedColor;
  /// The touch library's hold threshold from before the first of the enabled painters; the last one to be disabled
  /// gives it back. Shared, because a rebuilt rock's painter is enabled before the old rock's is disabled.
  static inline float _previousHeldThreshold = 0;
  static inline int enabledPainters_ = 0;

  // Score.
  std::unordered_map<int, std::string> _coloredAreas;
  std::unordered_map<std::string, std::vector<int>> _coloredIndexing;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::RockRebuildOptions> {
  static constexpr std::pair<Tessary::RockRebuildOptions, const char*> Table[] = {
      {Tessary::RockRebuildOptions::None, "None"},
      {Tessary::RockRebuildOptions::UseBurstPaint, "UseBurstPaint"},
      {Tessary::RockRebuildOptions::UseFastPaint, "UseFastPaint"}};
};
