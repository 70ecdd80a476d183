// Taps, the fill queue, undo and redo, burst replay and binding a painting.
#include <algorithm>

#include <fmt/format.h>

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/create_element_plonket_color.h"
#include "data/catalogue/plonket_create_data.h"
#include "data/data_hooks.h"
#include "data/settings/game_settings.h"
#include "engine/input/finger.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/time/time.h"
#include "foundation/legacy/game_utils_random.h"
#include "foundation/logging/component_logging.h"
#include "foundation/logging/null_guards.h"
#include "game/audio/plonket_audio_manager.h"
#include "painting/capture/capture_viewer.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/generate_spiral_points_2d.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/painter_context.h"
#include "platform/log.h"
#include "ui/create/color_palette.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {
namespace {

using Kelvorin::Extended::Common::Extensions::LogMessage;
using Kelvorin::Extended::Common::Extensions::LogNullException;
using Kelvorin::Extended::Common::Extensions::ThrowIfNull;

using PainterContext::CreatePalette;
using PainterContext::IsFreePaint;

// Null stands both for an absent catalogue and for a name it does not know, so callers fall back
// in the same way.
std::shared_ptr<CreateElementPlonketColor> CatalogueColor(const std::string& name) {
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  return catalogue ? catalogue->GetColorByName(name) : nullptr;
}

/// The colour was rebuilt from the entry's saved copy: the entry's colour id is unknown to the catalogue, and the
/// colour is not a catalogue colour.
bool IsRebuiltFromCopy(const PaintData& entry, const std::shared_ptr<CreateElementPlonketColor>& color) {
  // The last test compares pointers: a catalogue colour looked up under its own name yields the
  // very same object, a rebuilt one does not.
  return entry.colorData && !CatalogueColor(entry.colorID) && CatalogueColor(color->Name()) != color;
}

}  // namespace

int MeshPainter::MaxQueue() const { return Settings().PaintMaxQueue; }
float MeshPainter::FillDuration() const { return Settings().PaintFillDuration; }
float MeshPainter::FillDurationQuicker() const { return Settings().PaintFillDurationQuicker; }
float MeshPainter::FillDurationBurst() const { return Settings().PaintFillDurationBurst; }

// ---- Binding and switching ---------------------------------------------------------------------------------------

void MeshPainter::Init(std::shared_ptr<PlonketData> data, RockRebuildOptions options) {
  // Holds a moment in game time, not an elapsed span; binding a painting restarts the interval
  // from now.
  timeSinceLastAd = static_cast<float>(Engine::Time::GameTime());
  intervalBetweenAds = static_cast<float>(DataHooks::RemoteIntOr("CreateMidTimerInterval", 45));
  LogMessage(*this, "InitializingData: options={0}", Engine::EnumName(options));
  // Checked before anything is replaced, so a null argument leaves the previous painting bound and
  // its queue intact.
  ThrowIfNull(data);
  plonketData_ = std::move(data);
  _colorWeightData.Initialize();
  // Waiting hits belong to the previous painting and would otherwise be written into the new one.
  _paintQueue.clear();
  InitializePaintedAreasData();
  // The fast paint has drawn the whole painting when it returns; the burst only queues its
  // entries, and the fills follow over time.
  switch (options) {
    case RockRebuildOptions::UseFastPaint: PerformFastPaint(); break;
    case RockRebuildOptions::UseBurstPaint: PaintBurst(true); break;
    default: throw Engine::NotImplementedError(fmt::format("unknown options requested: {}", Engine::EnumName(options)));
  }
  CheckCurrentPRogress();
}

void MeshPainter::SetIsActive(bool value) {
  _isActive = value;
  // Deactivating hides the viewer, but activating does not show it again. The undo panel, by
  // contrast, follows the flag both ways, in free paint only.
  if (!value)
    if (CaptureViewer* viewer = PlonketUI::CaptureViewer.Get()) viewer->Hide();
  if (IsFreePaint())
    if (UndoRedoPanel* panel = PlonketUI::UndoRedoPanel.Get()) panel->SetIsActive(value);
}

// ---- Taps ----------------------------------------------------------------------------------------------------------

bool MeshPainter::RaycastRock(Engine::Vector2 screen, Engine::Vector3& point, Engine::Vector2& uv) const {
  const Engine::Camera* camera = Engine::Camera::Main();
  const Engine::Collider* rock = _collider.Get();
  if (!camera || !rock) return false;
  const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(screen));
  // A ray that meets another collider is not a tap on the rock, even if the rock lies behind it.
  // `point` and `uv` are written only when the result is true.
  if (!hit || hit->Collider.Get() != rock) return false;
  point = hit->Point;
  uv = hit->TextureCoord;
  return true;
}

void MeshPainter::OnFingerTap(const Engine::Finger& finger) {
  if (!_isActive || finger.StartedOverUi) return;
  Engine::Vector3 point{0};
  Engine::Vector2 uv{0};
  if (!RaycastRock(finger.ScreenPosition, point, uv)) return;
  if (IsFreePaint())
    ProcessTapNormalMode(point, uv);
  else
    ProcessTapIndexedMode(point, uv);
}

void MeshPainter::ProcessTapNormalMode(Engine::Vector3 worldPoint, Engine::Vector2 uv) {
  if (!_refTex) LogNullException(*this, "refTex is null.");
  const Engine::Vector2Int texel = ConvertUVToPixelPosition(uv);
  const int area = AreaAt(texel.x, texel.y);
  const int layer = 1;
  // Area 0 is not paintable in free paint; ClearToDefaultTargets gives it the empty colour.
  if (area == 0) return;
  ThrowIfNull(CreatePalette(), "null color palette");
  const std::shared_ptr<CreateElementPlonketColor>& color = ThrowIfNull(ColorPalette::Color, "null color");
  ThrowIfNull(plonketData_, "null data");
  // The area already has this colour, so the tap leaves no event, no fill and no undo step.
  if (plonketData_->CheckColor(layer, area, color->Name())) return;

  PaintHit hit;
  hit.fingerPos = worldPoint;
  hit.textureCoord = uv;
  hit.texturePos = Engine::Vector2(texel);
  hit.valFrom = area;
  hit.layerInd = layer;
  hit.plonketColor = color;
  // Sent before the queue decides, so listeners also hear of a hit that FillOrCache then refuses.
  PaintHitProcessed.Invoke(hit);
  FillOrCache(std::move(hit));
}

void MeshPainter::ProcessTapIndexedMode(Engine::Vector3 worldPoint, Engine::Vector2 uv) {
  const std::shared_ptr<CreateElementPlonketColor> color = PaintByNumbersManager::SelectedColor;
  if (!color) return;
  const Engine::Vector2Int center = ConvertUVToPixelPosition(uv);
  // The tap need not land on the right area: positions around it are searched too. The hit's
  // `valFrom` can thus differ from the area under `texturePos`, which stays the tapped texel.
  const int area = FindClosestColorIndex(GenerateAreaPositions(center));
  if (area < 0) return;
  if (const auto recorded = _coloredAreas.find(area);
      recorded != _coloredAreas.end() && recorded->second == color->Name())
    return;

  PaintHit hit;
  hit.fingerPos = worldPoint;
  hit.textureCoord = uv;
  hit.texturePos = Engine::Vector2(center);
  hit.valFrom = area;
  hit.layerInd = 1;
  hit.plonketColor = color;
  PaintHitProcessed.Invoke(hit);
  FillOrCache(std::move(hit));
}

// A size of 0 in the settings means that the remote value, or else 24, decides. The points are
// shifted but not clipped to the texture, since AreaAt wraps them. Their order is kept, because
// FindClosestColorIndex takes the first match.
std::vector<Engine::Vector2Int> MeshPainter::GenerateAreaPositions(Engine::Vector2Int center) const {
  int radius = Settings().TouchSpiralSize;
  if (radius == 0) radius = DataHooks::RemoteIntOr("TouchForgiveness", 24);
  std::vector<Engine::Vector2Int> positions = GenerateSpiralPoints2D::WithCenter(radius);
  for (Engine::Vector2Int& position : positions) position += center;
  return positions;
}

// Returns the first area along the positions that belongs to the selected number and is not
// painted yet, or -1. If the tap lands on painted area 7 and a later position falls on open area
// 12 of the same number, the result is 12. "Closest" therefore depends on the order of the list.
int MeshPainter::FindClosestColorIndex(const std::vector<Engine::Vector2Int>& positions) {
  const std::vector<IndexedColor>& numbers = IndexedColors();
  const int index = PaintByNumbersManager::SelectedColorIndex;
  if (index < 0 || static_cast<std::size_t>(index) >= numbers.size()) return -1;
  const IndexedColor& number = numbers[static_cast<std::size_t>(index)];
  const auto paintedList = _coloredIndexing.find(number.ColorId);
  const auto painted = [&](int area) {
    if (paintedList == _coloredIndexing.end()) return false;
    return std::find(paintedList->second.begin(), paintedList->second.end(), area) != paintedList->second.end();
  };
  for (const Engine::Vector2Int position : positions) {
    const int area = AreaAt(position.x, position.y);
    if (number.ContainsRef(area) && !painted(area)) return area;
  }
  return -1;
}

// ---- The fill queue ------------------------------------------------------------------------------------------------

bool MeshPainter::FillOrCache(PaintHit hit) {
  // Repeated taps must not queue the same fill twice; stacked hits are exempt from this test.
  if (!hit.IsStacked() && std::any_of(_paintQueue.begin(), _paintQueue.end(),
                                      [&](const PaintHit& waiting) { return waiting.SameAction(hit); }))
    return false;
  if (!isColoring_) {
    Fill(hit);
    return true;
  }
  if (static_cast<int>(_paintQueue.size()) > MaxQueue()) return false;
  _paintQueue.push_back(std::move(hit));
  // A waiting hit hurries the fill in progress. The test matches only a fill at the full duration,
  // so one already shortened is not rescaled by the next hit.
  if (_fillDurationActual > FillDuration() - 0.01F) {
    // Scaled by the same ratio as the duration, so the brush does not jump: with durations of 1.0
    // and 0.4, a timer of 0.5 becomes 0.2, still half way.
    _timer = _timer * FillDurationQuicker() / FillDuration();
    _fillDurationActual = FillDurationQuicker();
  }
  return true;
}

// Returns the id under which the area is stored, which Fill needs for its own record because a
// rebuilt colour has no name to use.
std::string MeshPainter::WriteFillIntoPainting(const PaintHit& hit) {
  AreaDictionary& layer = plonketData_->GetPaintDic(hit.layerInd);
  std::string colorId = hit.plonketColor->Name();
  std::shared_ptr<PlonketColorSaver> savedCopy;
  // A burst replays the saved entries. One whose colour left the catalogue is replayed with the colour rebuilt from
  // its copy, which has no name: the entry keeps its colour id and its copy, so that it stays drawable and savable.
  if (_isBursting)
    if (const auto* entry = layer.Find(hit.valFrom); entry && IsRebuiltFromCopy(**entry, hit.plonketColor)) {
      // Id and copy are taken out before SetColor, which may overwrite the entry that holds them.
      colorId = (*entry)->colorID;
      savedCopy = (*entry)->colorData;
    }
  plonketData_->SetColor(hit.layerInd, hit.valFrom, colorId, hit.textureCoord);
  // The entry is looked up again, as the earlier pointer may not have survived SetColor. This
  // relies on SetColor leaving an entry for the area.
  if (savedCopy) (*layer.Find(hit.valFrom))->colorData = std::move(savedCopy);
  return colorId;
}

// Starts a fill at once. The colour goes into the painting before the brush has finished, so the
// data runs ahead of the picture while `isColoring_` is set. FillOrCache queues hits during that
// time.
void MeshPainter::Fill(const PaintHit& hit) {
  ThrowIfNull(plonketData_, "null data");
  ThrowIfNull(hit.plonketColor, "null color");
  if (ColorPalette* palette = CreatePalette()) palette->UserPainted(hit);
  _currentLayer = _layer1;

  // Burst and stacked hits repeat earlier actions, so they leave no new undo step, play no sound
  // and mark no colour as used.
  if (!_isBursting && !hit.IsStacked()) {
    // Has to be read before WriteFillIntoPainting, which replaces the area's colour.
    std::shared_ptr<CreateElementPlonketColor> previous = plonketData_->GetColor(hit.layerInd, hit.valFrom);
    // An area without a colour in the painting is undone to the unpainted colour of the mode. If
    // that is absent too, no step is recorded.
    if (!previous)
      previous = ThrowIfNull(GameSettings::Current())->GetUnpaintedColor(PainterContext::Mode(), ColorType);
    if (previous) {
      PaintHit recorded = hit;
      recorded.prevColor = std::move(previous);
      _undoStack.push_back(std::move(recorded));
      // The undone steps no longer follow from the painting once a new fill is made.
      _redoStack.clear();
    }
    if (Settings().IsPaintingSoundEnabled())
      if (PlonketAudioManager* audio = _plonketAudioManager.Get()) audio->Paint(hit.fingerPos);
    hit.plonketColor->SetUsed(true);
    if (const auto group = hit.plonketColor->Group()) group->SetUsed(true);
  }

  const std::string colorId = WriteFillIntoPainting(hit);
  // Sets the brush's per-fill properties and draws the pattern's random start angle.
  ApplyFillToBrush(hit);
  isColoring_ = true;
  if (_isBursting) {
    // The time by which the previous fill overran carries into this one.
    _timer -= _fillDurationActual;
    // Set after the subtraction, which needs the previous fill's duration: a fill of 0.25 that ran
    // to 0.27 lets the next begin at 0.02. PaintBurst zeroes both values, so nothing carries into
    // the first one.
    _fillDurationActual = CalculateBurstDuration(hit.valFrom);
  } else {
    _timer = 0;
    _fillDurationActual = FillDuration();
  }
  FillingColor.Invoke();
  // Draws the first step in the same call; it depends on the brush properties, timer and duration
  // set above.
  BrushStep();
  AddColoredAreaEntry(hit.valFrom, colorId);
  CheckForAdShow();
}

// Drops the waiting fills along with the history, so hits that were queued but not started are
// never painted.
void MeshPainter::ResetHistory() {
  _undoStack.clear();
  _redoStack.clear();
  _paintQueue.clear();
}

bool MeshPainter::Undo() {
  if (_undoStack.empty()) return false;
  // The inverse goes through the same queue as a tap. If it is refused, both stacks stay as they
  // were. Only a clone is passed on, so the original hit moves to the redo stack, ready for Redo
  // to repeat.
  if (!FillOrCache(_undoStack.back().CloneAndSwap())) return false;
  _redoStack.push_back(std::move(_undoStack.back()));
  _undoStack.pop_back();
  UndoRedoStepCompleted.Invoke();
  return true;
}

bool MeshPainter::Redo() {
  if (_redoStack.empty()) return false;
  // The hit has to count as stacked: otherwise Fill could clear the redo stack while its last
  // entry is still to be moved below.
  if (!FillOrCache(_redoStack.back())) return false;
  _undoStack.push_back(std::move(_redoStack.back()));
  _redoStack.pop_back();
  UndoRedoStepCompleted.Invoke();
  return true;
}

// ---- Burst replay --------------------------------------------------------------------------------------------------

void MeshPainter::PaintBurst(bool clear) {
  AreaDictionary& paints = ThrowIfNull(plonketData_, "null data")->GetPaintDic(1);
  if (clear) {
    if (!_layer1) throw Engine::InvalidOperationError("the painter is not set up");
    ClearToDefaultTargets();
    // An empty map draws the default targets alone, which wipes the layer before the replay.
    AreaDictionary none;
    SetColorMap(none, *_layer1);
  }
  // A fill still running ends here: its area is in the painting, so the burst fills it again, and its brush must not
  // draw on the cleared layer.
  isColoring_ = false;
  _timer = 0;
  _fillDurationActual = 0;
  _isBursting = true;
  _paintQueue.clear();

  // A separate list, so that shuffling leaves the dictionary alone. The shared pointers keep the
  // entries alive meanwhile.
  std::vector<std::shared_ptr<PaintData>> entries;
  entries.reserve(paints.Size());
  for (const auto& [area, entry] : paints) entries.push_back(entry);
  GameUtils::Shuffle(entries);
  for (const std::shared_ptr<PaintData>& entry : entries) {
    std::shared_ptr<CreateElementPlonketColor> color = CatalogueColor(entry->colorID);
    if (!color && entry->colorData) color = entry->colorData->GetCreateElement();
    // An entry whose colour can be neither found nor rebuilt is not replayed, but it stays in the
    // painting.
    if (!color) continue;
    PaintHit hit;
    hit.textureCoord = entry->textureCoord;
    hit.valFrom = entry->valFrom;
    hit.layerInd = entry->layerInd;
    hit.plonketColor = std::move(color);
    // Recorded now and not only when its fill starts, so the record covers these areas while the
    // burst is still running.
    AddColoredAreaEntry(entry->valFrom, entry->colorID);
    // Pushed directly instead of through FillOrCache, whose limit would cut off a large painting
    // and whose first hit would start at once.
    _paintQueue.push_back(std::move(hit));
  }
}

void MeshPainter::CancelBurstPaint(bool useFastPaint) {
  // Outside a burst nothing happens, which protects the user's undo history from the reset below.
  if (!_isBursting) return;
  // Draws the areas the burst has not reached. Without it they stay unpainted on the layer
  // although the painting holds their colours.
  if (useFastPaint) PerformFastPaint();
  _isBursting = false;
  isColoring_ = false;
  // Emptying the queue is what ends the replay; otherwise the remaining entries would still be
  // waiting to be filled.
  ResetHistory();
}

// The area's weight scales the base duration: 0.1 with a weight of 2.5 gives 0.25.
float MeshPainter::CalculateBurstDuration(int area) const {
  return Settings().BurstPaintingDurationMin * _colorWeightData.GetColorWeight(area);
}

// ---- Timing --------------------------------------------------------------------------------------------------------

void MeshPainter::StartPaintTiming() { StartRoutine(PaintTiming()); }

Engine::Routine MeshPainter::PaintTiming() {
  // Lets one frame pass, so that painting begun in the same frame as the timing is under way
  // before the wait below tests for it.
  co_await Engine::WaitForNextFrame{};
  const Platform::WallTime start = Engine::Time::UtcNow();
  // In a burst the second flag bridges the gaps between fills. Outside one, the wait ends as soon
  // as no fill is found running.
  co_await Engine::WaitWhile{[this] { return isColoring_ || _isBursting; }};
  // A tick is 100 nanoseconds, so 25,000,000 ticks are 2.5 seconds. The difference is taken in
  // whole ticks before the conversion, which keeps its precision.
  const double seconds = static_cast<double>(Engine::Time::UtcNow().Ticks - start.Ticks) / 1e7;
  Platform::Log::Info(fmt::format("painting took {} seconds", seconds));
}

}  // namespace Tessary
