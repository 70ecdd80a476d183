/*
 * Ties the painter to the engine's life cycle: set-up, finger events, the frame step, pausing and
 * clean-up. Awake prepares the drawing and subscribes to the finger events. Update then advances
 * the running fill and, once it has ended, starts the next one from the queue. The fill timer, the
 * colouring and bursting flags and the queue are the shared state that decides what a frame does.
 */
#include "painting/painter/mesh_painter.h"

#include "data/settings/game_settings.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "foundation/logging/null_guards.h"
#include "game/audio/plonket_audio_manager.h"

namespace Tessary {

MeshPainter::MeshPainter() = default;
MeshPainter::~MeshPainter() = default;

void MeshPainter::Describe(Engine::Fields<MeshPainter>& fields) {
  fields.Field("fastPaintMat", &MeshPainter::fastPaintMat)
      .Field("brushPaintMat", &MeshPainter::brushPaintMat)
      .Field("overlayTexture", &MeshPainter::overlayTexture)
      .Field("ColorData", &MeshPainter::ColorData)
      .Field("ColorType", &MeshPainter::ColorType)
      .Field("_indexedColoringData", &MeshPainter::_indexedColoringData)
      .Field("_colorWeightData", &MeshPainter::_colorWeightData)
      .Field("PaintHitProcessed", &MeshPainter::PaintHitProcessed)
      .Field("FillingColor", &MeshPainter::FillingColor)
      .Field("UndoRedoStepCompleted", &MeshPainter::UndoRedoStepCompleted)
      .Field("IndexedColorPainted", &MeshPainter::IndexedColorPainted);
}

MeshPaintingData& MeshPainter::Settings() {
  // Refers to the live settings record, so a write through it changes the current settings.
  return Kelvorin::Extended::Common::Extensions::ThrowIfNull(GameSettings::Current())->MeshPainting;
}

const std::string& MeshPainter::GetColorBytesContainer() const {
  // Static because the method returns a reference, which must outlive the call when there is no
  // asset.
  static const std::string empty;
  return ColorData ? ColorData->Bytes : empty;
}

void MeshPainter::Awake() {
  SetUpDrawing();
  _plonketAudioManager = GetComponent<PlonketAudioManager>();
  _collider = GetObject().GetComponentInChildren<Engine::Collider>();
  RegisterFingerEvents();
}

void MeshPainter::OnEnable() {
  // Only the first painter saves the threshold, before overwriting it; a second one would save the
  // painting value and the original would be lost.
  if (enabledPainters_++ == 0) _previousHeldThreshold = Engine::Input::HoldSeconds();
  if (const GameSettings* settings = GameSettings::Current())
    Engine::Input::SetHoldSeconds(settings->MeshInteractions.PaintingFingerHeldThreshold);
}

void MeshPainter::OnDisable() {
  if (--enabledPainters_ == 0) Engine::Input::SetHoldSeconds(_previousHeldThreshold);
}

void MeshPainter::OnDestroy() {
  RemoveFingerEvents();
  // The fast material is shared by every rock: its target textures are this painter's and go with it.
  if (!fastPaintMat) return;
  const std::pair<const char*, const std::shared_ptr<Engine::Texture>*> targets[] = {
      {"_cToTex", &_colorTarget1Tex}, {"_cTo2Tex", &_colorTarget2Tex}, {"_cPatRectTex", &_patternRectTex}};
  // A slot is cleared only while it still holds this painter's texture, so targets that another
  // rock has since put into the shared material stay.
  for (const auto& [name, texture] : targets)
    if (*texture && fastPaintMat->GetTexture(name) == *texture) fastPaintMat->SetTexture(name, nullptr);
}

void MeshPainter::RegisterFingerEvents() {
  // A repeated call must not subscribe twice, or one tap could be handled twice.
  if (fingerEventsRegistered_) return;
  fingerEventsRegistered_ = true;
  Engine::Input::FingerTap.AddListener(this, &MeshPainter::OnFingerTap);
  Engine::Input::FingerHoldBegin.AddListener(this, &MeshPainter::OnFingerHeldDown);
  Engine::Input::FingerHold.AddListener(this, &MeshPainter::OnFingerHeldSet);
  Engine::Input::FingerHoldEnd.AddListener(this, &MeshPainter::OnFingerHeldUp);
}

void MeshPainter::RemoveFingerEvents() {
  fingerEventsRegistered_ = false;
  Engine::Input::FingerTap.RemoveListener(this, &MeshPainter::OnFingerTap);
  Engine::Input::FingerHoldBegin.RemoveListener(this, &MeshPainter::OnFingerHeldDown);
  Engine::Input::FingerHold.RemoveListener(this, &MeshPainter::OnFingerHeldSet);
  Engine::Input::FingerHoldEnd.RemoveListener(this, &MeshPainter::OnFingerHeldUp);
}

void MeshPainter::Update() {
  _timer += Engine::Time::DeltaTime();
  if (isColoring_) {
    // Drawn before the duration check, so the last step of a fill sees a timer at or past its full
    // duration.
    BrushStep();
    if (_timer < _fillDurationActual) return;
    isColoring_ = false;
  }
  if (!_paintQueue.empty()) {
    // Taken out of the queue before Fill runs: Fill receives a reference, which would dangle if it
    // pointed at a popped element.
    PaintHit next = std::move(_paintQueue.front());
    _paintQueue.pop_front();
    Fill(next);
    return;
  }
  // Reached only with no fill running and none waiting, which is what ends a burst.
  _isBursting = false;
}

// The argument is ignored, so pausing and resuming both finish the work at once. A burst is
// replaced by the fast paint; a single fill jumps to its end. Fills still waiting are dropped.
void MeshPainter::OnApplicationPause(bool) {
  if (_isBursting) {
    PerformFastPaint();
    _isBursting = false;
    isColoring_ = false;
  } else if (isColoring_) {
    // Moves the clock to the end, so that the one brush step below draws the fill's final state.
    _timer = _fillDurationActual;
    BrushStep();
    isColoring_ = false;
  }
  _paintQueue.clear();
}

}  // namespace Tessary
