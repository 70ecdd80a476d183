/*
 * Chooses a target colour for each area of the rock and redraws the paint layer from those
 * targets. The looks build up in layers: a base colour goes on every area first, then the paint
 * goes over it, so the later SetColorTarget wins. SetTextureTargets and PainterGpu::FastPass come
 * last, in that order, because the pass draws from the targets. SetIndexedColor and the two Clear
 * methods here stop short of drawing; whoever calls them must finish with that pair.
 */
#include <bitset>

#include <fmt/format.h>

#include "data/catalogue/plonket_create_data.h"
#include "data/paintings/paint_data.h"
#include "data/settings/game_settings.h"
#include "engine/core/failure.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/painter_gpu.h"
#include "platform/log.h"

namespace Tessary {
namespace {

using AreaSet = std::bitset<MeshPainter::ColorDepth>;

/// The areas some number lists.
AreaSet NumberedAreas(const std::vector<IndexedColor>& numbers) {
  // Repeated areas merge into one bit. The range test must stay, since std::bitset::set throws on
  // a position outside the set.
  AreaSet areas;
  for (const IndexedColor& number : numbers)
    for (const AreaIndex area : number.ColorRefId)
      if (area >= 0 && area < MeshPainter::ColorDepth) areas.set(static_cast<std::size_t>(area));
  return areas;
}

// Callers resolve their colours through this before their first SetColorTarget, so a missing
// setting throws while the old targets are still whole. The reference does not keep the colour
// alive; the settings must go on holding it.
const CreateElementPlonketColor& Required(const std::shared_ptr<CreateElementPlonketColor>& color) {
  if (!color) throw Engine::NullError("expected object of CreateElementPlonketColor but entry was null");
  return *color;
}

// Null when there is no catalogue, so every caller tests the result: the two looks drawn from
// saved paint skip the area, while SetIndexedColor throws.
std::shared_ptr<CreateElementPlonketColor> CatalogueColor(const std::string& name) {
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  return catalogue ? catalogue->GetColorByName(name) : nullptr;
}

/// The first number painting `colorName`, or none.
const IndexedColor* NumberOf(const std::vector<IndexedColor>& numbers, const std::string& colorName) {
  for (const IndexedColor& number : numbers)
    if (number.ColorId == colorName) return &number;
  return nullptr;
}

}  // namespace

// Any negative index means that no number is selected. Saved paint is laid over the base
// afterwards, so painted areas keep their colour even inside the selected number.
void MeshPainter::ShowIndexedColorAreas(int index) {
  if (index < 0) {
    ClearIndexedColorAllUnpainted();
  } else {
    ClearToSelectedIndexedColor(index);
  }
  if (plonketData_) {
    const std::vector<IndexedColor>& numbers = IndexedColors();
    for (const auto& [key, entry] : plonketData_->GetPaintDic(1)) {
      if (!entry || entry->valFrom < 0 || entry->valFrom >= ColorDepth) continue;
      const auto color = CatalogueColor(entry->colorID);
      if (!color) continue;
      const IndexedColor* number = NumberOf(numbers, color->Name());
      // Paint shows only where the number of that colour lists the area; otherwise the area keeps
      // its base colour.
      if (number && number->ContainsRef(entry->valFrom)) SetColorTarget(entry->valFrom, *color);
    }
  }
  SetTextureTargets();
  PainterGpu::FastPass(_refTex.get(), fastPaintMat.get(), _layer1.get());
}

void MeshPainter::ClearIndexedColorAllUnpainted() {
  const GameSettings& settings = PainterGpu::Settings();
  const auto& unpainted = Required(settings.GetIndexedUnpaintedColor(ColorType));
  const auto& empty = Required(settings.IndexedModeEmptyColor.Source);
  const AreaSet numbered = NumberedAreas(IndexedColors());
  for (int area = 0; area < ColorDepth; ++area)
    SetColorTarget(area, numbered.test(static_cast<std::size_t>(area)) ? unpainted : empty);
}

void MeshPainter::ClearToSelectedIndexedColor(int index) {
  const std::vector<IndexedColor>& numbers = IndexedColors();
  if (index < 0 || static_cast<std::size_t>(index) >= numbers.size())
    throw Engine::RangeError(fmt::format("no number at {} of {}", index, numbers.size()));
  const GameSettings& settings = PainterGpu::Settings();
  const auto& selected = Required(settings.GetIndexedUnpaintedSelectedColor(ColorType));
  const auto& unpainted = Required(settings.GetIndexedUnpaintedColor(ColorType));
  const auto& empty = Required(settings.IndexedModeEmptyColor.Source);
  // The selected number is tested before the rest, so an area shared with another number is
  // highlighted. With numbers listing {1, 2} and {2, 3} and index 1, areas 2 and 3 are selected,
  // area 1 is unpainted and the others are empty.
  const AreaSet highlighted = NumberedAreas({numbers[static_cast<std::size_t>(index)]});
  const AreaSet numbered = NumberedAreas(numbers);
  for (int area = 0; area < ColorDepth; ++area) {
    const auto bit = static_cast<std::size_t>(area);
    SetColorTarget(area, highlighted.test(bit) ? selected : numbered.test(bit) ? unpainted : empty);
  }
}

void MeshPainter::SetIndexedColor(const IndexedColor& number) {
  const auto color = CatalogueColor(number.ColorId);
  if (!color) throw Engine::NullError("failed to locate indexed color id in data: id=" + number.ColorId);
  const auto& areas = _colorWeightData.Map();
  for (const AreaIndex area : number.ColorRefId) {
    // One bad area is logged and skipped, and the number's other areas are still painted.
    if (!areas.contains(area) || area < 0 || area >= ColorDepth) {
      Platform::Log::Error(fmt::format("failed to locate color index in color data: colorId={}, colorIndex={}",
                                       number.ColorId, static_cast<int>(area)));
      continue;
    }
    SetColorTarget(area, *color);
    if (plonketData_) plonketData_->SetColor(1, area, number.ColorId, {0, 0});
    // Runs after the target and the saved paint are set, because it can raise IndexedColorPainted,
    // whose listeners should find the area already painted.
    AddColoredAreaEntry(area, number.ColorId);
  }
}

void MeshPainter::ForcePaintIndexedColor(const IndexedColor& number) {
  SetIndexedColor(number);
  SetTextureTargets();
  PainterGpu::FastPass(_refTex.get(), fastPaintMat.get(), _layer1.get());
}

void MeshPainter::ForcePaint(const IndexedColoringData* data) {
  ClearToDefaultTargets();
  // Null stands for the painter's own numbering. If that is missing too, the rock is drawn with
  // its default targets alone.
  if (!data) data = _indexedColoringData.get();
  if (data)
    for (const IndexedColor& number : data->Colors) SetIndexedColor(number);
  SetTextureTargets();
  PainterGpu::FastPass(_refTex.get(), fastPaintMat.get(), _layer1.get());
}

void MeshPainter::RemoveUnpaintedAreas() {
  // Read straight from TessaryManager, not through PainterContext::Mode, which folds every mode
  // but free paint into paint-by-numbers. Here only PaintByNumbers itself filters the saved paint
  // by number; other modes show every entry whose colour is known.
  const GameMode mode = TessaryManager::GameMode();
  const auto& empty = Required(PainterGpu::Settings().GetEmptyColor(mode));
  for (int area = 0; area < ColorDepth; ++area) SetColorTarget(area, empty);
  if (plonketData_) {
    for (const auto& [key, entry] : plonketData_->GetPaintDic(1)) {
      if (!entry || entry->valFrom < 0 || entry->valFrom >= ColorDepth) continue;
      const auto color = CatalogueColor(entry->colorID);
      if (!color) continue;
      if (mode == GameMode::PaintByNumbers) {
        const IndexedColor* number = NumberOf(IndexedColors(), color->Name());
        if (!number || !number->ContainsRef(entry->valFrom)) continue;
      }
      SetColorTarget(entry->valFrom, *color);
    }
  }
  SetTextureTargets();
  PainterGpu::FastPass(_refTex.get(), fastPaintMat.get(), _layer1.get());
}

}  // namespace Tessary
