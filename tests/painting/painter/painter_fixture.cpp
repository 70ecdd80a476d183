/*
 * Sets up the world the painter tests run in, then takes its process-wide parts down again. The
 * constructor installs a fresh scene, a seeded random source, a log sink, a texture loader and the
 * game settings, and fills a colour catalogue. MakePainter then builds a rock whose painter reads
 * an area map encoded from AreaOf, so tests can take their expected areas from the same function.
 * The pattern atlas is drawn in memory and reaches the catalogue through the texture loader under
 * a fixed path. Layer and LayerAt read painted texels back, and Shown and ShownSecond give the
 * bytes to compare them with.
 */
#include "painting/painter/painter_fixture.h"

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/legacy_elements.h"
#include "data/catalogue/plonket_create_data.h"
#include "data/data_hooks.h"
#include "engine/assets/assets.h"
#include "engine/assets/bytes_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture_file.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game/tessary_manager.h"
#include "platform/image_codec.h"
#include "platform/log.h"

namespace Tessary::Testing {
namespace {

constexpr const char* AtlasPath = "textures/painter-test-atlas.png";
// A tile is two texels narrower than its pitch, so a gutter lies to the right of and above it. The
// sprite rectangles in the constructor rely on the same two numbers.
constexpr int Pitch = 258, Tile = 256;

/// Four tiles across, two up. "half" (3, 1) is opaque left of its middle, "grid" (1, 0) below it, "plain" (0, 0)
/// throughout; "ramp" (2, 0) climbs steeply and often, so that any shift in where it is read shows; the others are
/// half transparent.
std::shared_ptr<Engine::Texture> MakeAtlas() {
  const int width = 4 * Pitch, height = 2 * Pitch;
  // The alpha of 128 survives in the gutters and in the four tiles that no branch below picks out.
  std::vector<Engine::Color32> texels(static_cast<std::size_t>(width) * height, {255, 255, 255, 128});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int column = x / Pitch, row = y / Pitch, u = x % Pitch, v = y % Pitch;
      if (u >= Tile || v >= Tile) continue;
      // The reference reaches into the texel, so the branches change its alpha and leave its
      // colour white.
      uint8_t& alpha = texels[static_cast<std::size_t>(y) * width + x].a;
      if (column == 3 && row == 1) alpha = u < Tile / 2 ? 255 : 0;
      if (column == 1 && row == 0) alpha = v < Tile / 2 ? 255 : 0;
      if (column == 0 && row == 0) alpha = 255;
      // The sum wraps at 256: along v = 0, u = 36 gives 252 and u = 37 gives 259, stored as 3.
      if (column == 2 && row == 0) alpha = static_cast<uint8_t>((u * 7 + v * 3) % 256);
    }
  }
  auto texture = Engine::Texture::Create(width, height, {.Filter = Engine::FilterMode::Bilinear});
  texture->SetPixels(texels);
  texture->Apply();
  return texture;
}

// Encodes AreaOf as a PNG with the area number in the red channel. Green, blue and alpha hold the
// same values in each texel and so say nothing about the area.
std::string AreaMapPng() {
  Platform::Image image{.Width = PainterTest::Size, .Height = PainterTest::Size};
  image.Pixels.resize(static_cast<std::size_t>(PainterTest::Size) * PainterTest::Size * 4);
  for (int row = 0; row < PainterTest::Size; ++row) {
    for (int x = 0; x < PainterTest::Size; ++x) {
      // Image rows run from the top.
      uint8_t* texel = image.Pixels.data() + (static_cast<std::size_t>(row) * PainterTest::Size + x) * 4;
      // AreaOf counts y from the bottom, so the row is flipped: image row 0 holds y = 39 and row
      // 39 holds y = 0. The largest area, 255, just fits the byte.
      texel[0] = static_cast<uint8_t>(PainterTest::AreaOf(x, PainterTest::Size - 1 - row));
      texel[1] = 17;
      texel[2] = 99;
      texel[3] = 255;
    }
  }
  return Platform::EncodePng(image);
}

// A plain colour is made by passing the same value twice and leaving smoothness2 at 0; the pattern
// name is set separately by the caller.
std::shared_ptr<CreateElementPlonketColor> MakeColor(const char* name, Engine::Color color, Engine::Color color2,
                                                     float smoothness, float smoothness2 = 0) {
  auto made = std::make_shared<CreateElementPlonketColor>();
  made->name = name;
  made->color = color;
  made->color2 = color2;
  made->smoothness = smoothness;
  made->smoothness2 = smoothness2;
  return made;
}

}  // namespace

// The members, among them the GL context, the shaders and the content, are already built when this
// body runs, so it can create scene objects and load assets at once.
PainterTest::PainterTest() {
  Engine::SceneManager::Reset();
  Engine::SceneManager::CreateScene("Test");
  Engine::Time::SetRandom(&random);
  // Lines below error level are dropped here, so Logged can find errors but not warnings or
  // information.
  Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
    if (level == Platform::Log::Level::Error) errors.emplace_back(line);
  });
  Engine::Assets::SetLoader<Engine::Texture>(
      [](const std::string& path) { return path == AtlasPath ? MakeAtlas() : Engine::LoadTextureFile(path); });

  // The unpainted colours differ from one another and from the catalogue's paints, so a texel read
  // back tells which of them was used.
  settings->FreeModeUnpaintedDarkColor.Source->color = {0.25F, 0.125F, 0, 1};
  settings->IndexedUnpaintedColor.Source->color = {0.1F, 0.1F, 0.1F, 1};
  auto& selected = *settings->IndexedUnpaintedSelectedColor.Source;
  selected.color = {0.4F, 0.4F, 0.4F, 1};
  selected.color2 = {0, 0, 0, 1};
  selected.SetPatternName("grid");
  GameSettings::SetCurrent(settings);

  Engine::Object& object = Engine::Object::Create("Catalogue");
  // The object stays inactive until the atlas, groups and palette are all in place, so nothing
  // that runs on activation can meet a half-filled catalogue.
  object.SetActive(false);
  catalogue = &object.AddComponent<PlonketCreateData>();
  auto atlas = std::make_shared<PatternAtlas>();
  atlas->Texture = AtlasPath;
  // Each rectangle starts at its column and row times the pitch and leaves out the gutter: "half"
  // begins at (774, 258).
  atlas->Sprites = {{.Name = "plain", .Rect = {0, 0, Tile, Tile}},
                    {.Name = "grid", .Rect = {Pitch, 0, Tile, Tile}},
                    {.Name = "ramp", .Rect = {2 * Pitch, 0, Tile, Tile}},
                    {.Name = "half", .Rect = {3 * Pitch, Pitch, Tile, Tile}}};
  catalogue->patternsAtlas = atlas;
  catalogue->emptySprite = "plain";
  auto group = std::make_shared<CreateElementColorGroup>();
  group->name = "paints";
  group->colors = {MakeColor("red", {0.9F, 0.1F, 0.1F, 1}, {0.9F, 0.1F, 0.1F, 1}, 0.5F),
                   MakeColor("blue", {0.1F, 0.2F, 0.9F, 1}, {0.1F, 0.2F, 0.9F, 1}, 0),
                   MakeColor("green", {0.1F, 0.8F, 0.2F, 1}, {0.1F, 0.8F, 0.2F, 1}, 0.2F),
                   MakeColor("striped", {1, 0.8F, 0, 1}, {0.2F, 0, 0.6F, 1}, 0.3F, 0.7F),
                   MakeColor("ramped", {0.95F, 0.9F, 0.1F, 1}, {0.05F, 0.1F, 0.7F, 1}, 0.6F, 0.1F)};
  // Indices 3 and 4 are the places of "striped" and "ramped" in the list above; a colour inserted
  // before them would take over their patterns.
  group->colors[3]->SetPatternName("half");
  group->colors[4]->SetPatternName("ramp");
  catalogue->colorGroups.push_back(group);
  auto category = std::make_shared<CreateElementColorCategory>();
  category->name = "all";
  category->colorGroups.push_back("paints");
  catalogue->colorCategories.push_back(category);
  catalogue->guideColors = std::make_shared<CreateElementColorGroup>();
  catalogue->guideColors->name = "guide";
  catalogue->guideColors->isGuide = true;
  catalogue->palettePlonket = std::make_shared<CreateElementPlonketProto>();
  object.SetActive(true);
}

// The log sink and the random source point into this fixture's members, which are destroyed after
// this body, so both must be detached here. The scene goes first, while its objects can still
// reach the settings, the log and the random source.
PainterTest::~PainterTest() {
  Engine::SceneManager::Reset();
  DataHooks::RemoteConfigUpdateAction().RemoveAllListeners();
  DataHooks::GameModeDetermined().RemoveAllListeners();
  GameSettings::SetCurrent(nullptr);
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  Platform::Log::SetSink({});
  Engine::Time::SetRandom(nullptr);
}

// Upper bounds are exclusive and the regions don't overlap, so the order of the tests doesn't
// matter. For example (2, 12) is area 7, while (3, 12) is already area 0.
int PainterTest::AreaOf(int x, int y) {
  if (x >= 4 && x < 20 && y >= 4 && y < 20) return 1;
  if (x >= 24 && x < 36 && y >= 24 && y < 36) return 2;
  if ((x < 3 || x >= 37) && y >= 10 && y < 14) return 7;
  if ((x == 30 || x == 31) && y == 5) return 255;
  return 0;
}

// The game mode is set before the rock exists, and the rock is activated last, once the materials,
// area map, numbers and weights are in place. The painter belongs to the rock in the scene, so the
// reference must not be used after the scene is reset.
MeshPainter& PainterTest::MakePainter(GameMode mode, RockColorType type) {
  TessaryManager::SetGameMode(mode);
  Engine::Object& rock = Engine::Object::Create("Rock");
  rock.SetActive(false);
  Engine::Object& mesh = Engine::Object::Create("Mesh", &rock.GetTransform());
  mesh.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
      std::make_shared<Engine::Material>(shaders.Find("Unlit/Texture")));
  auto& painter = rock.AddComponent<MeshPainter>();
  painter.fastPaintMat = Engine::Assets::Load<Engine::Material>("materials/painter_fast.json");
  painter.brushPaintMat = Engine::Assets::Load<Engine::Material>("materials/painter_brush.json");
  painter.ColorData = std::make_shared<Engine::BytesAsset>(Engine::BytesAsset{AreaMapPng()});
  painter.ColorType = type;
  auto numbers = std::make_shared<IndexedColoringData>();
  numbers->Add("red", {1, 255});
  numbers->Add("blue", {2});
  // Area 9 has a number but neither a texel in the map nor a weight, which gives tests a listed
  // area that can't be found on the rock.
  numbers->Add("green", {7, 9});
  painter.SetIndexedData(numbers);
  // The weights add up to 1 but aren't texel shares: areas 7 and 255 weigh the same although they
  // cover 24 and 2 texels.
  ColorWeightMap weights(std::map<int, float>{{0, 0.5F}, {1, 0.2F}, {2, 0.2F}, {7, 0.05F}, {255, 0.05F}});
  weights.Initialize();
  painter.SetColorWeightData(std::move(weights));
  rock.SetActive(true);
  return painter;
}

std::shared_ptr<CreateElementPlonketColor> PainterTest::Paint(const std::string& name) const {
  return catalogue->GetColorByName(name);
}

std::vector<Engine::Color32> PainterTest::Layer(const MeshPainter& painter) {
  return graphics.ReadPixels(*painter.GetPaintLayer(), {0, 0, Size, Size});
}

Engine::Color32 PainterTest::LayerAt(const MeshPainter& painter, int x, int y) {
  return graphics.ReadPixels(*painter.GetPaintLayer(), {x, y, 1, 1})[0];
}

Engine::Color32 PainterTest::Shown(const CreateElementPlonketColor& color) {
  return Engine::Color32::From(color.GetColorWithSmoothness());
}

Engine::Color32 PainterTest::ShownSecond(const CreateElementPlonketColor& color) {
  return Engine::Color32::From(color.GetColor2WithSmoothness());
}

// The whole line must match, so a test has to give the full error text.
bool PainterTest::Logged(std::string_view line) const {
  for (const std::string& error : errors)
    if (error == line) return true;
  return false;
}

}  // namespace Tessary::Testing
