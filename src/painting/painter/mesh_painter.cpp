#include "painting/painter/mesh_painter.h"

#include "data/settings/game_settings.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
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

MeshPaintingData& MeshPainter::Settings() { return GameSettings::Current()->MeshPainting; }

const std::string& MeshPainter::GetColorBytesContainer() const {
  static const std::string empty;
  return ColorData ? ColorData->Bytes : empty;
}

void MeshPainter::Awake() { SetUpDrawing(); }
void MeshPainter::OnEnable() {}
void MeshPainter::OnDisable() {}
void MeshPainter::Update() {}
void MeshPainter::OnDestroy() {}
void MeshPainter::OnApplicationPause(bool) {}

}  // namespace Tessary
