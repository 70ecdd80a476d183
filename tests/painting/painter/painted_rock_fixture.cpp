/*
 * A complete little scene is built for painter tests: a camera, the UI parts that painting talks
 * to, and a flat square rock whose area map is computed by AreaOf. That one function feeds the map
 * image, the weights and the helpers that pick texels, so they cannot disagree. Tests call Bind to
 * give the painter a painting, then act through simulated fingers or a direct tap and read the
 * paint layer back. Texel coordinates count y from the bottom throughout.
 */
#include "painting/painter/painted_rock_fixture.h"

#include "data/catalogue/plonket_create_data.h"
#include "data/settings/game_settings.h"
#include "engine/assets/assets.h"
#include "engine/assets/bytes_asset.h"
#include "engine/input/input.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/scene/object.h"
#include "painting/capture/capture_viewer.h"
#include "platform/image_codec.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/palette/create_element_button.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {
namespace {

std::shared_ptr<Engine::BytesAsset> AreaMapPng() {
  Platform::Image image{.Width = PaintedRockTest::MapSize, .Height = PaintedRockTest::MapSize};
  for (int row = 0; row < PaintedRockTest::MapSize; ++row) {
    const int y = PaintedRockTest::MapSize - 1 - row;  // the picture's rows run from the top
    for (int x = 0; x < PaintedRockTest::MapSize; ++x) {
      // The area number goes into the red channel as a raw byte; the other channels carry nothing.
      const auto area = static_cast<std::uint8_t>(PaintedRockTest::AreaOf(x, y));
      image.Pixels.insert(image.Pixels.end(), {area, 0, 0, 255});
    }
  }
  auto asset = std::make_shared<Engine::BytesAsset>();
  asset->Bytes = Platform::EncodePng(image);
  return asset;
}

std::shared_ptr<Engine::Mesh> Quad() {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetVertices({{-0.5F, -0.5F, 0}, {0.5F, -0.5F, 0}, {0.5F, 0.5F, 0}, {-0.5F, 0.5F, 0}});
  // UVs equal the vertex position plus 0.5, which ScreenOf relies on to get from a texel to a
  // point on the rock.
  mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  mesh->SetTriangles({0, 2, 1, 0, 3, 2});
  return mesh;
}

}  // namespace

int PaintedRockTest::AreaOf(int x, int y) {
  // The two single texels must be tested first, because they lie in the lower right quarter that
  // otherwise belongs to area 0. So (12, 4) is area 4, its neighbour (13, 4) is area 0, and (3,
  // 12) is area 1.
  if (x == 12 && y == 4) return 4;
  if (x == 11 && y == 2) return 5;
  if (y >= 8) return x < 8 ? 1 : 2;
  return x < 8 ? 3 : 0;
}

void PaintedRockTest::SetUp() {
  PaintingTest::SetUp();
  // Comes before the scene, since the colours that Color looks up by name live in this catalogue.
  MakeCatalogue(Engine::Assets::LoadRecord<PatternAtlas>("data/patterns.json"));

  Engine::Object& cameraObject = Engine::Object::Create("Main Camera");
  camera = &cameraObject.AddComponent<Engine::Camera>();
  // Without perspective the rock's distance does not change its size on screen.
  camera->Orthographic = true;
  camera->OrthographicSize = 1;

  Engine::Object& ui = Engine::Object::Create("UI");
  auto& shell = ui.AddComponent<TessaryUI>();
  Engine::Object& createObject = Engine::Object::Create("Create", &ui.GetTransform());
  auto& create = createObject.AddComponent<CreateArea>();
  shell.Create = &create;
  Engine::Object& paletteObject = Engine::Object::Create("Palette", &createObject.GetTransform());
  palette = &paletteObject.AddComponent<ColorPalette>();
  create.ColorPalette = palette;
  Engine::Object& undoRedo = Engine::Object::Create("UndoRedo", &ui.GetTransform());
  PlonketUI::UndoRedoPanel = &undoRedo.AddComponent<UndoRedoPanel>();
  Engine::Object& magnifierObject = Engine::Object::Create("Magnifier", &ui.GetTransform(), true);
  magnifierObject.AddComponent<CreateElementButton>();
  magnifier = &magnifierObject.AddComponent<CaptureViewer>();
  PlonketUI::CaptureViewer = magnifier;

  Engine::Object& rock = Engine::Object::Create("Rock");
  // The rock stays inactive until its materials, area map, numbers and weights are in place, so
  // the painter does not become active half set up.
  rock.SetActive(false);
  rock.GetTransform().SetLocalPosition({0, 0, 5});
  const auto mesh = Quad();
  rock.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
  rock.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
      Engine::Assets::LoadRequired<Engine::Material>("materials/rock_surface.json"));
  // Collider and filter share one mesh, so the UV of a hit is the UV of the texel drawn there.
  rock.AddComponent<Engine::MeshCollider>().SetSharedMesh(mesh);
  painter = &rock.AddComponent<MeshPainter>();
  painter->fastPaintMat = Engine::Assets::LoadRequired<Engine::Material>("materials/painter_fast.json");
  painter->brushPaintMat = Engine::Assets::LoadRequired<Engine::Material>("materials/painter_brush.json");
  painter->ColorData = AreaMapPng();
  // Area 0 belongs to no number, and basic3 owns just the two single-texel areas.
  painter->SetIndexedData(std::make_shared<IndexedColoringData>(
      IndexedColoringData{{{"basic1", {1, 3}}, {"basic2", {2}}, {"basic3", {4, 5}}}}));
  std::map<int, float> weights;
  // Each texel adds its share of the map, so the weights sum to 1 and areas 4 and 5 weigh one
  // texel each.
  for (int y = 0; y < MapSize; ++y)
    for (int x = 0; x < MapSize; ++x) weights[AreaOf(x, y)] += 1.0F / (MapSize * MapSize);
  painter->SetColorWeightData(ColorWeightMap(weights));
  rock.SetActive(true);
}

void PaintedRockTest::TearDown() {
  // These pointers are static, so they are cleared before the base fixture takes away the objects
  // behind them.
  PlonketUI::CaptureViewer = nullptr;
  PlonketUI::UndoRedoPanel = nullptr;
  PaintingTest::TearDown();
}

MeshPainter& PaintedRockTest::Bind(std::shared_ptr<PlonketData> painting, bool burst) {
  painter->Init(std::move(painting), burst ? RockRebuildOptions::UseBurstPaint : RockRebuildOptions::UseFastPaint);
  // Init must come first, so that the painter has its painting by the time it is switched on.
  painter->SetIsActive(true);
  return *painter;
}

std::shared_ptr<CreateElementPlonketColor> PaintedRockTest::Color(const std::string& name) const {
  return PlonketCreateData::Instance()->GetColorByName(name);
}

Engine::Vector2 PaintedRockTest::UVOf(int x, int y) {
  // The half texel aims at the centre, so rounding cannot tip a lookup into the neighbouring area.
  return {(static_cast<float>(x) + 0.5F) / MapSize, (static_cast<float>(y) + 0.5F) / MapSize};
}

Engine::Vector2 PaintedRockTest::ScreenOf(int x, int y) const {
  const Engine::Vector2 uv = UVOf(x, y);
  // Subtracting 0.5 undoes the quad's UV offset, and 5 is the rock's depth from SetUp; the three
  // must change together.
  return Engine::Vector2(camera->WorldToScreenPoint({uv.x - 0.5F, uv.y - 0.5F, 5}));
}

void PaintedRockTest::Tap(int x, int y) {
  const int finger = Engine::Input::AddSimulatedFinger(ScreenOf(x, y));
  // Press and release fall in separate frames, so the painter sees a finger go down and then lift.
  Frame();
  Engine::Input::RemoveSimulatedFinger(finger);
  Frame();
}

void PaintedRockTest::TapArea(int area) {
  for (int y = 0; y < MapSize; ++y)
    for (int x = 0; x < MapSize; ++x)
      if (AreaOf(x, y) == area) {
        // Goes straight to the painter, past input and ray casting. The first texel found from the
        // bottom row up is used, (0, 8) for area 1; an area that is not on the map does nothing.
        painter->ProcessTapNormalMode({0, 0, 5}, UVOf(x, y));
        return;
      }
}

std::vector<Engine::Color32> PaintedRockTest::LayerTexels(int area) {
  // Reads the whole layer once and then filters it; the texels come back row by row, bottom row
  // first, and area 4 yields a single one.
  const std::vector<Engine::Color32> all =
      graphics.ReadPixels(*painter->GetPaintLayer(), Engine::PixelRect::Of({MapSize, MapSize}));
  std::vector<Engine::Color32> texels;
  for (int y = 0; y < MapSize; ++y)
    for (int x = 0; x < MapSize; ++x)
      if (AreaOf(x, y) == area) texels.push_back(all[static_cast<std::size_t>(y * MapSize + x)]);
  return texels;
}

}  // namespace Tessary::Testing
