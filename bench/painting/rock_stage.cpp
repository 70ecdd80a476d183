/*
 * Builds a playable rock scene around the real engine in a headless window, then steps and draws
 * it on request. The constructor connects storage, assets and component types before it makes the
 * scene, binds a painting to the rock and draws a few frames to warm up. `Frame` moves the scene
 * on by a fixed step and draws it; `HoldFill` uses `Frame` to bring a fill to its middle and then
 * stops time. Much of the engine's state is static, so one stage should live at a time, and the
 * destructor unhooks what points into it.
 */
#include "rock_stage.h"

#include <algorithm>
#include <vector>

#include <unistd.h>

#include "data/catalogue/legacy_elements.h"
#include "data/catalogue/plonket_create_data.h"
#include "data/paintings/plonket_data.h"
#include "data/settings/game_settings.h"
#include "engine/animation/animator.h"
#include "engine/app/scene_step.h"
#include "engine/assets/assets.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/render_settings.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_assets.h"
#include "engine/render/texture.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "engine/time/time.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/tessary_manager.h"
#include "painting/hints/mesh_hint_focus.h"
#include "painting/painter/mesh_painter.h"
#include "tools/registry/every_component.h"

namespace Bench {
namespace {

using namespace Tessary;

constexpr int Width = 540, Height = 960, ArtSize = 1024;
// Every step has the same length however long a frame takes to draw, so slow and fast machines run
// the same scene.
constexpr float FrameSeconds = 1.0F / 60;

// Without vertical sync no frame waits for the display, a wait that would otherwise be timed as
// work.
Platform::Window HiddenWindow() {
  return Platform::Window({.Title = "bench", .Size = {Width, Height}, .Headless = true, .VSync = false});
}

/// Picture-sized noise, half transparent, as a background layer's art.
std::shared_ptr<Engine::Texture> Art() {
  std::vector<Engine::Color32> texels(static_cast<std::size_t>(ArtSize) * ArtSize);
  for (std::size_t i = 0; i < texels.size(); ++i) {
    // The index is cut to 32 bits first, so the product wraps. Index 1 gives 0x9E3779B1, hence red
    // 0x79, green 0x37, blue 0x9E.
    const auto bits = static_cast<std::uint32_t>(i) * 2654435761U;
    texels[i] = {static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24),
                 128};
  }
  auto texture = Engine::Texture::Create(ArtSize, ArtSize, {.Filter = Engine::FilterMode::Bilinear});
  texture->SetPixels(texels);
  texture->Apply();
  return texture;
}

/// A quad over the whole view of an orthographic camera of size 1 on a portrait screen.
std::shared_ptr<Engine::Mesh> ScreenQuad() {
  // The view reaches 1 up and down from its centre, so its half width is 540 / 960 = 0.5625.
  const float w = static_cast<float>(Width) / Height;
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetVertices({{-w, -1, 0}, {w, -1, 0}, {w, 1, 0}, {-w, 1, 0}});
  mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetColors(std::vector<Engine::Color32>(4, {255, 255, 255, 255}));
  mesh->SetTriangles({0, 2, 1, 0, 3, 2});
  return mesh;
}

void Step() {
  Engine::StepScene(FrameSeconds, [] { Engine::Input::Update(FrameSeconds); });
}

void MakeBackground(Engine::Graphics& graphics) {
  Engine::Object& eye = Engine::Object::Create("Background Camera");
  eye.GetTransform().SetPosition({0, 0, -10});
  auto& camera = eye.AddComponent<Engine::Camera>();
  camera.Orthographic = true;
  camera.OrthographicSize = 1;
  // Puts this camera before the main one, which clears only depth and so keeps the background's
  // colours behind the rock.
  camera.Depth = -1;
  camera.BackgroundColor = {0.83F, 0.91F, 0.84F, 1};
  camera.CullingMask = Engine::LayerMask::GetMask("Default");

  auto material = std::make_shared<Engine::Material>(graphics.UnlitTextureShader());
  // The three quads lie in the same plane; with no depth test or write none can hide another, and
  // each one blends over the last at full cost.
  material->SetState(
      {.Blend = Engine::BlendMode::Alpha, .DepthTest = false, .DepthWrite = false, .Cull = Engine::CullMode::Off});
  material->SetTexture("u_MainTex", Art());
  material->SetColor("u_Color", Engine::Color::White());
  // One quad and one material serve all three layers.
  const auto quad = ScreenQuad();
  for (const char* name : {"Far", "Near", "Overlay"}) {
    Engine::Object& layer = Engine::Object::Create(name);
    layer.AddComponent<Engine::MeshFilter>().SetSharedMesh(quad);
    layer.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(material);
  }
}

void MakeLights() {
  auto& settings = Engine::Object::Create("Stage").AddComponent<Engine::RenderSettings>();
  settings.AmbientColor = Engine::Color32{0x7A, 0x76, 0x6F, 255}.ToColor();
  settings.ReflectionColor = Engine::Color32{0xF4, 0xEF, 0xE6, 255}.ToColor();
  settings.ReflectionIntensity = 0.6F;
  Engine::Object& key = Engine::Object::Create("Key Light");
  key.GetTransform().SetLocalEulerAngles({35, 25, 0});
  auto& light = key.AddComponent<Engine::Light>();
  light.Color = Engine::Color32{0xFF, 0xF3, 0xE3, 255}.ToColor();
  light.Intensity = 0.8F;
}

}  // namespace

RockStage::Scratch::Scratch() {
  // `mkdtemp` writes the chosen name over the X's, so it needs a string it can change. Each run
  // gets a folder of its own and starts with no stored settings.
  std::string pattern = (std::filesystem::temp_directory_path() / "tessary-bench-XXXXXX").string();
  Path = ::mkdtemp(pattern.data());
}

RockStage::Scratch::~Scratch() {
  // The `error_code` overload reports a failed removal here instead of throwing out of a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(Path, ignored);
}

// Members are built in the header's order: the window comes first because graphics needs its GL
// context, and the scratch folder comes before the store that lives in it. Destruction runs the
// other way, so the folder and the context outlast their users.
RockStage::RockStage()
    : window_(HiddenWindow()),
      prefs_(files_, scratch_.Path / "settings.json"),
      shaders_([](std::string_view path) { return Engine::Assets::ReadText(path); }),
      graphics_(shaders_),
      renderer_(graphics_) {
  // The drawable may have more pixels than the window's 540 x 960 on a dense display, so the back
  // buffer takes its size from here while the game size stays fixed.
  const Platform::PixelSize drawable = window_.DrawableSize();
  graphics_.SetBackBufferSize({drawable.Width, drawable.Height});
  Engine::Screen::SetGameSize(Width, Height);
  Engine::Screen::SetDrawableSize(drawable.Width, drawable.Height);
  Engine::Assets::Reset();
  Engine::Assets::SetRoot(TESSARY_CONTENT_DIR);
  Engine::Assets::AddRoot(TESSARY_BAKED_CONTENT_DIR);
  Engine::InstallRenderAssetLoaders(shaders_);
  RegisterEveryComponent(Engine::TypeRegistry::Instance());
  // The static store now points at a member, so the destructor must clear it before `prefs_` goes.
  Kelvorin::SDK::KelvorinPrefs::UseStore(&prefs_);
  Engine::SceneManager::Reset();
  Engine::Time::Reset();
  Engine::Input::Reset();
  Engine::SceneManager::CreateScene("Stage");

  settings_ = GameSettings::LoadShipped();
  GameSettings::SetCurrent(settings_);
  TessaryManager::SetGameMode(GameMode::FreePaint);
  Engine::SceneLoader::InstantiateTemplate("templates/catalogue");
  Engine::Object::Create("TessaryManager").AddComponent<TessaryManager>();
  MakeBackground(graphics_);
  MakeLights();

  Engine::Object& eye = Engine::Object::Create("Main Camera");
  eye.GetTransform().SetPosition({0, 0, -13});
  auto& camera = eye.AddComponent<Engine::Camera>();
  camera.FieldOfView = 30;
  // From z = -13, looking along +z, the planes at 1 and 40 keep what lies between z = -12 and z =
  // 27.
  camera.NearClipPlane = 1;
  camera.FarClipPlane = 40;
  camera.ClearFlags = Engine::CameraClearFlags::Depth;
  camera.CullingMask = Engine::LayerMask::GetMask("Rock");
  camera.IsMain = true;

  Engine::Object& rock = Engine::SceneLoader::InstantiateTemplate("rocks/Owl");
  // The painter belongs to the rock in the scene; this plain pointer is good until the scene is
  // reset.
  painter_ = rock.GetComponent<MeshPainter>();
  auto painting = PlonketData::New(true);
  painting->proto = "Owl";
  TessaryManager::SetCurrentRock(&rock, painting);
  // Gives the new objects one update, with the rock already current, before the painter is
  // initialised.
  Step();
  painter_->Init(painting, RockRebuildOptions::UseFastPaint);
  // The first frames draw everything once, so that no program or upload is left for the timed ones.
  for (int i = 0; i < 3; ++i) Frame();
  // Waits for the warm-up work to end on the GPU, or the first timed frame would pay for it.
  graphics_.Finish();
}

RockStage::~RockStage() {
  // The current rock is let go before the reset destroys it. All of this runs while the members
  // still live, so scene objects can free their GL resources with the context in place.
  TessaryManager::SetCurrentRock(nullptr, nullptr);
  Engine::SceneManager::Reset();
  Engine::Input::Reset();
  GameSettings::SetCurrent(nullptr);
  Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
  Engine::Assets::Reset();
}

void RockStage::Frame() {
  Step();
  renderer_.DrawAll();
}

void RockStage::HoldFill() {
  // Area 0 is left out, and the strict comparison keeps the first of equal weights. Weights 0.5,
  // 0.2 and 0.3 for areas 0, 1 and 2 pick area 2.
  std::pair<int, float> largest{-1, 0};
  for (const auto& [area, weight] : painter_->ColorWeightData().Map())
    if (area != 0 && weight > largest.second) largest = {area, weight};
  PaintHit hit;
  hit.valFrom = largest.first;
  hit.plonketColor = PlonketCreateData::Instance()->GetColorByName("basic3");
  // Starts the fill from a point known to lie in the chosen area; if several match, the last one
  // is used.
  for (const AreaPoint& point : painter_->GetComponent<MeshHintFocus>()->AreaPoints)
    if (point.AreaIndex == hit.valFrom) hit.textureCoord = point.UV;
  // Whole frames then run until the timer reaches 40% of the duration: about 24 for a fill of one
  // second.
  painter_->Fill(std::move(hit));
  while (painter_->FillTimer() < 0.4F * painter_->FillDurationActual()) Frame();
  // Freezes the timer where the loop left it. Nothing here sets the scale back, so resting frames
  // have to be timed before this call.
  Engine::Time::SetTimeScale(0);
}

}  // namespace Bench
