/*
 * Draws a rock's paint layer in one go and hangs it on the renderer's material. Start gathers the
 * painter, settings and colours, fills a table with one look per area, then uses each reference
 * texel's red value to pick its look from that table. The fields listed in Describe are read only
 * during Start, so changing them later does not redraw the layer.
 */
#include "painting/painter/paint_layer_preview.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/catalogue/color_catalogue.h"
#include "data/catalogue/create_element_plonket_color.h"
#include "data/rocks/load_resource.h"
#include "data/settings/game_settings.h"
#include "engine/assets/assets.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/rock_numbers.h"
#include "platform/log.h"

namespace Tessary {

void PaintLayerPreview::Describe(Engine::Fields<PaintLayerPreview>& fields) {
  fields.Field("rock", &PaintLayerPreview::rock)
      .Field("look", &PaintLayerPreview::look)
      .Field("selectedNumber", &PaintLayerPreview::selectedNumber)
      .Field("paintedBelow", &PaintLayerPreview::paintedBelow)
      .Field("gridTiling", &PaintLayerPreview::gridTiling);
}

void PaintLayerPreview::Start() {
  Engine::Object* root = rock.Get();
  auto* painter = root ? root->GetComponent<MeshPainter>() : nullptr;
  auto* renderer = root ? root->GetComponentInChildren<Engine::MeshRenderer>(true) : nullptr;
  if (!painter || !renderer || !painter->ColorData || !painter->GetIndexedColoringData()) {
    Platform::Log::Error("PaintLayerPreview: the rock lacks a painter, a renderer or its numbering");
    return;
  }
  // No session may have published settings yet, so the shipped ones are made current here. They
  // stay current for all other code after this preview.
  if (!GameSettings::Current()) GameSettings::SetCurrent(GameSettings::LoadShipped());
  const GameSettings& settings = *GameSettings::Current();
  const auto reference = LoadResource::RockColorTexture(painter->ColorData->Bytes);
  if (!reference) return;

  // Indexed by name because the numbering refers to colours by name. emplace keeps the first
  // colour when a name occurs twice.
  std::map<std::string, std::shared_ptr<CreateElementPlonketColor>> colors;
  for (const auto& group :
       Engine::Assets::LoadRecord<ColorCatalogue>(std::string(ColorCatalogue::AssetPath))->colorGroups)
    for (const auto& color : group->colors) colors.emplace(color->Name(), color);

  // The colour of each area: two colours and whether the grid shows.
  struct Look {
    Engine::Color First, Second;
    bool Grid = false;
  };
  const auto& empty = *settings.IndexedModeEmptyColor.Source;
  const auto& unpainted = *settings.GetIndexedUnpaintedColor(painter->ColorType);
  const auto& selected = *settings.GetIndexedUnpaintedSelectedColor(painter->ColorType);
  // Every area starts empty with the grid off, so areas that no number lists need no further
  // handling.
  std::vector<Look> looks(RockNumbers::AreaCount, {empty.GetColorWithSmoothness(), empty.GetColor2WithSmoothness()});
  const auto& numbers = painter->GetIndexedColoringData()->Colors;
  for (size_t position = 0; position < numbers.size(); ++position) {
    const CreateElementPlonketColor* color = &unpainted;
    const int number = static_cast<int>(position) + 1;
    // The paint test comes before the selection test. With the Selected look, paintedBelow 4 and
    // selectedNumber 4, numbers 1 to 3 show paint, 4 shows the grid and the rest look unpainted;
    // with selectedNumber 2, number 2 would show its paint instead.
    if (look == PreviewLook::Finished || (look == PreviewLook::Selected && number < paintedBelow)) {
      const auto found = colors.find(numbers[position].ColorId);
      // A colour missing from the catalogue leaves the number looking unpainted.
      if (found != colors.end()) color = found->second.get();
    } else if (look == PreviewLook::Selected && number == selectedNumber) {
      color = &selected;
    }
    // Area 0 keeps the empty look even if a number lists it. Where numbers share an area, the
    // later one wins.
    for (const AreaIndex area : numbers[position].ColorRefId)
      if (area > 0 && area < RockNumbers::AreaCount)
        looks[area] = {color->GetColorWithSmoothness(), color->GetColor2WithSmoothness(), color == &selected};
  }

  const auto grid = Engine::Assets::Load<Engine::Texture>("textures/grid.png");
  const int width = reference->Width(), height = reference->Height();
  std::vector<Engine::Color32> texels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The red channel is the area index itself, so the table must have an entry for every red
      // value in the reference image.
      const Look& area = looks[reference->GetPixel(x, y).r];
      Engine::Color colour = area.First;
      if (area.Grid && grid && grid->HasPixels()) {
        // Scales the position to grid texels over all repeats, then wraps it into one tile. With a
        // width of 512, a tiling of 5 and a grid 64 wide, x = 256 gives 160, which wraps to 32.
        const int gx = static_cast<int>(std::floor(static_cast<float>(x) / width * gridTiling * grid->Width()));
        const int gy = static_cast<int>(std::floor(static_cast<float>(y) / height * gridTiling * grid->Height()));
        const float mask = grid->GetPixel(gx % grid->Width(), gy % grid->Height()).a / 255.0F;
        // Blends by the grid's alpha: a mask of 1 gives the first colour, 0 the second.
        colour = Engine::Color{area.Second.r + (area.First.r - area.Second.r) * mask,
                               area.Second.g + (area.First.g - area.Second.g) * mask,
                               area.Second.b + (area.First.b - area.Second.b) * mask,
                               area.Second.a + (area.First.a - area.Second.a) * mask};
      }
      texels[static_cast<size_t>(y) * width + x] = Engine::Color32::From(colour);
    }
  layer_ = Engine::Texture::Create(width, height);
  layer_->SetPixels(texels);
  layer_->Apply();

  // This is the renderer's own instance, so the preview's textures do not reach the shared
  // material asset.
  const auto surface = renderer->Material();
  surface->SetTexture("_MainTex", layer_);
  surface->SetTexture("_Overlay", painter->overlayTexture);
  if (auto* numbersOnRock = root->GetComponent<RockNumbers>()) numbersOnRock->SetShown(look != PreviewLook::Finished);
}

}  // namespace Tessary
