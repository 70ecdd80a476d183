// Every area of every shipped rock can be painted by a tap on its hint point: a finger at the point's pixel, the
// camera's ray onto the rock's collider, the painter's own tap handling, the fill run to its end on the GPU.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/create_element_plonket_color.h"
#include "data/catalogue/legacy_elements.h"
#include "data/catalogue/plonket_create_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "data/settings/game_settings.h"
#include "engine/animation/animator.h"
#include "engine/app/scene_step.h"
#include "engine/assets/assets.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_library.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "engine/time/time.h"
#include "game/tessary_manager.h"
#include "painting/hints/mesh_hint_focus.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painting_fixture.h"
#include "support/gl_test_context.h"
#include "tools/registry/every_component.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

constexpr float TapFrame = 1.0F / 60;
/// Game time is capped at this step, so a fill at the quicker duration ends in the frame after the tap.
constexpr float LongFrame = 0.1F;

/// The rock ids that the collections list, collection by collection.
std::vector<std::string> ListedRockIds() {
  std::vector<std::string> ids;
  const std::filesystem::path rocks = Engine::Assets::FileOf("rocks");
  std::vector<std::filesystem::path> listings;
  for (const auto& entry : std::filesystem::directory_iterator(rocks))
    if (std::filesystem::exists(entry.path() / "collection.json")) listings.push_back(entry.path());
  std::ranges::sort(listings);
  for (const std::filesystem::path& folder : listings) {
    const auto collection = Engine::Assets::ReadRecordFile<ThemedRockCollection>("rocks/" + folder.filename().string() +
                                                                                 "/collection.json");
    for (const auto& rock : collection->Rocks()) ids.push_back(rock->PrefabId());
  }
  return ids;
}

/// The ids of the rock templates that the build baked, sorted.
std::vector<std::string> BakedRockIds() {
  std::vector<std::string> ids;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TESSARY_BAKED_CONTENT) / "rocks"))
    if (entry.path().extension() == ".json") ids.push_back(entry.path().stem().string());
  std::ranges::sort(ids);
  return ids;
}

/// The shipped rocks and catalogue, a camera where the game's stage has it, and the interface a fill reports to.
/// One GL context serves every rock of a test.
class HintPointTapTest : public Testing::PaintingTest {
 protected:
  void SetUp() override {
    PaintingTest::SetUp();
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
    Engine::Screen::SetGameSize(540, 960);

    // Fills run at the quicker duration: the frame after the tap ends them.
    settings = GameSettings::LoadShipped();
    settings->MeshPainting.PaintFillDuration = settings->MeshPainting.PaintFillDurationQuicker;
    GameSettings::SetCurrent(settings);

    catalogue = Engine::SceneLoader::InstantiateTemplate("templates/catalogue").GetComponent<PlonketCreateData>();

    Engine::Object& eye = Engine::Object::Create("Main Camera");
    eye.GetTransform().SetPosition({0, 0, -13});
    camera = &eye.AddComponent<Engine::Camera>();
    camera->FieldOfView = 30;
    camera->NearClipPlane = 1;
    camera->FarClipPlane = 40;
    camera->IsMain = true;
    Engine::Object::Create("TessaryManager").AddComponent<TessaryManager>();

    Engine::Object& ui = Engine::Object::Create("UI");
    auto& shell = ui.AddComponent<TessaryUI>();
    Engine::Object& createObject = Engine::Object::Create("Create", &ui.GetTransform());
    auto& create = createObject.AddComponent<CreateArea>();
    shell.Create = &create;
    create.ColorPalette = &Engine::Object::Create("Palette", &createObject.GetTransform()).AddComponent<ColorPalette>();
    PlonketUI::UndoRedoPanel = &Engine::Object::Create("UndoRedo", &ui.GetTransform()).AddComponent<UndoRedoPanel>();
  }

  void TearDown() override {
    PlonketUI::UndoRedoPanel = nullptr;
    TessaryManager::SetCurrentRock(nullptr, nullptr);
    PaintingTest::TearDown();
  }

  /// A frame in the loop's order: input, Update, animators, LateUpdate.
  static void Step(float seconds) {
    Engine::StepScene(seconds, [seconds] { Engine::Input::Update(seconds); });
  }

  /// What a tap on an area's hint point did wrong, or nothing.
  struct Miss {
    std::string Rock;
    int Area = 0;
    std::string What;
  };

  /// Catalogue colours whose first colours differ from each other and from the rock's unpainted and empty looks,
  /// for free paint.
  std::vector<std::shared_ptr<CreateElementPlonketColor>> PaintColors() const {
    std::vector<Engine::Color32> taken;
    for (GameMode mode : {GameMode::FreePaint, GameMode::PaintByNumbers})
      taken.push_back(Engine::Color32::From(settings->GetEmptyColor(mode)->GetColorWithSmoothness()));
    for (RockColorType type : {RockColorType::Light, RockColorType::Special, RockColorType::Dark})
      taken.push_back(
          Engine::Color32::From(settings->GetUnpaintedColor(GameMode::FreePaint, type)->GetColorWithSmoothness()));
    std::vector<std::shared_ptr<CreateElementPlonketColor>> colors;
    for (const auto& group : catalogue->colorGroups) {
      if (group->isGuide) continue;
      for (const auto& color : group->colors) {
        const Engine::Color32 shown = Engine::Color32::From(color->GetColorWithSmoothness());
        if (std::ranges::find(taken, shown) != taken.end()) continue;
        taken.push_back(shown);
        colors.push_back(color);
      }
    }
    return colors;
  }

  /// Taps every hint point of the rock once, in `mode`; gives what went wrong.
  std::vector<Miss> PaintEveryArea(const std::string& id, GameMode mode) {
    std::vector<Miss> misses;
    const auto miss = [&](int area, std::string what) { misses.push_back({id, area, std::move(what)}); };
    TessaryManager::SetGameMode(mode);
    Engine::Object& rock = Engine::SceneLoader::InstantiateTemplate("rocks/" + id);
    auto* painter = rock.GetComponent<MeshPainter>();
    auto* hints = rock.GetComponent<MeshHintFocus>();
    if (!painter || !hints) {
      miss(-1, "the template lacks its painter or hint points");
      Engine::Object::Destroy(rock);
      return misses;
    }
    auto painting = PlonketData::New(true);
    painting->proto = id;
    painting->isPBN = mode == GameMode::PaintByNumbers;
    TessaryManager::SetCurrentRock(&rock, painting);
    Step(TapFrame);
    painter->Init(painting, RockRebuildOptions::UseFastPaint);
    painter->SetIsActive(true);

    Engine::Graphics& graphics = Engine::SceneRenderer::Current().Graphics();
    const Engine::RenderTexture& layer = *painter->GetPaintLayer();
    const Engine::PixelRect whole = Engine::PixelRect::Of(layer.Size());

    // Every area of the area map has a hint point.
    std::map<int, int> texels;
    for (int y = 0; y < whole.height; ++y)
      for (int x = 0; x < whole.width; ++x) ++texels[painter->AreaAt(x, y)];
    texels.erase(0);
    for (const auto& [area, count] : texels)
      if (std::ranges::none_of(hints->AreaPoints, [&](const AreaPoint& p) { return p.AreaIndex == area; }))
        miss(area, fmt::format("has no hint point ({} texels)", count));

    const std::vector<std::shared_ptr<CreateElementPlonketColor>> palette = PaintColors();
    const std::vector<IndexedColor>& numbers = painter->IndexedColors();
    // The layer at each filled area's hint point, read right after its fill.
    std::map<int, std::pair<Engine::Vector2Int, Engine::Color32>> shownAfterFill;
    for (std::size_t k = 0; k < hints->AreaPoints.size(); ++k) {
      const AreaPoint& point = hints->AreaPoints[k];
      const int area = point.AreaIndex;
      const Engine::Transform* marker = point.Point.Get();
      if (!marker) {
        miss(area, "its hint point has no marker on the rock");
        continue;
      }
      std::shared_ptr<CreateElementPlonketColor> color;
      if (mode == GameMode::FreePaint) {
        color = palette[k % palette.size()];
        ColorPalette::Color = color;
      } else {
        const auto number = std::ranges::find_if(numbers, [&](const IndexedColor& n) { return n.ContainsRef(area); });
        if (number == numbers.end()) {
          miss(area, "has no number");
          continue;
        }
        color = catalogue->GetColorByName(number->ColorId);
        if (!color) {
          miss(area, fmt::format("its number's colour \"{}\" is not in the catalogue", number->ColorId));
          continue;
        }
        PaintByNumbersManager::SelectedColorIndex = static_cast<int>(number - numbers.begin());
        PaintByNumbersManager::SelectedColor = color;
      }

      const Engine::Vector3 onScreen = camera->WorldToScreenPoint(marker->Position());
      const Engine::Vector2 pixel(onScreen);
      if (pixel.x < 0 || pixel.y < 0 || pixel.x >= 540 || pixel.y >= 960) {
        miss(area, fmt::format("its hint point shows off the screen at ({:.1f}, {:.1f})", pixel.x, pixel.y));
        continue;
      }
      const std::size_t entries = painting->GetPaintDic(1).Size();
      const int finger = Engine::Input::AddSimulatedFinger(pixel);
      Step(TapFrame);
      Engine::Input::RemoveSimulatedFinger(finger);
      Step(TapFrame);
      for (int frame = 0; painter->IsColoring() && frame < 10; ++frame) Step(LongFrame);

      const std::string recorded = painting->GetColorID(1, area);
      if (recorded != color->Name()) {
        // Where the tap went, for the report.
        std::string landed = "missed the rock";
        if (const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(pixel)))
          landed = fmt::format("landed on area {} at uv ({:.4f}, {:.4f})", painter->GetColorRefIndex(hit->TextureCoord),
                               hit->TextureCoord.x, hit->TextureCoord.y);
        miss(area, fmt::format("a tap at ({:.1f}, {:.1f}) for uv ({:.4f}, {:.4f}) {}; the area holds \"{}\"", pixel.x,
                               pixel.y, point.UV.x, point.UV.y, landed, recorded));
        continue;
      }
      if (painting->GetPaintDic(1).Size() != entries + 1)
        miss(area, fmt::format("the tap took the painting from {} painted areas to {}", entries,
                               painting->GetPaintDic(1).Size()));
      const Engine::Vector2Int texel = painter->ConvertUVToPixelPosition(point.UV);
      shownAfterFill[area] = {texel, graphics.ReadPixels(layer, {texel.x, texel.y, 1, 1}).front()};
    }

    // The brush fills end as the fast paint of the painting draws it, and reached their own areas only: the layer
    // equals a fast paint of what the painting holds, texel for texel.
    const auto reference = Engine::RenderTexture::Create({.Width = whole.width, .Height = whole.height});
    painter->FastPaintLayer(painting->GetPaintDic(1), *reference);
    const std::vector<Engine::Color32> expected = graphics.ReadPixels(*reference, whole);
    const std::vector<Engine::Color32> after = graphics.ReadPixels(layer, whole);
    const auto at = [&](Engine::Vector2Int texel) { return static_cast<std::size_t>(texel.y) * whole.width + texel.x; };
    for (const auto& [area, shown] : shownAfterFill)
      if (const Engine::Color32 want = expected[at(shown.first)]; shown.second != want)
        miss(area, fmt::format(
                       "right after its fill the layer shows ({}, {}, {}, {}) at the hint point, not ({}, {}, {}, {})",
                       shown.second.r, shown.second.g, shown.second.b, shown.second.a, want.r, want.g, want.b, want.a));
    std::map<int, int> wrong;
    for (int y = 0; y < whole.height; ++y)
      for (int x = 0; x < whole.width; ++x)
        if (after[at({x, y})] != expected[at({x, y})]) ++wrong[painter->AreaAt(x, y)];
    for (const auto& [area, count] : wrong) miss(area, fmt::format("{} of its texels show other paint", count));

    TessaryManager::SetCurrentRock(nullptr, nullptr);
    Engine::Object::Destroy(rock);
    Step(TapFrame);
    return misses;
  }

  /// Paints every shipped rock in `mode` and fails with the list of areas that could not be painted.
  void ExpectEveryAreaPaints(GameMode mode) {
    const std::vector<std::string> ids = ListedRockIds();
    ASSERT_FALSE(ids.empty());
    std::vector<std::string> sorted = ids;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, BakedRockIds()) << "every baked rock is listed in a collection, once";
    std::vector<Miss> misses;
    for (const std::string& id : ids) {
      std::vector<Miss> rock = PaintEveryArea(id, mode);
      misses.insert(misses.end(), rock.begin(), rock.end());
    }
    std::string report;
    for (const Miss& m : misses) report += fmt::format("\n  {} area {}: {}", m.Rock, m.Area, m.What);
    EXPECT_TRUE(misses.empty()) << ids.size() << " rocks; these areas cannot be painted by a tap:" << report;
  }

  TestSupport::GlTestContext context;
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Engine::Graphics graphics{shaders};
  TestSupport::TestContent content{shaders};
  Engine::SceneRenderer sceneRenderer{graphics};
  std::shared_ptr<GameSettings> settings;
  PlonketCreateData* catalogue = nullptr;
  Engine::Camera* camera = nullptr;
};

TEST_F(HintPointTapTest, FreePaintTapOnEveryHintPointFillsItsAreaAlone) { ExpectEveryAreaPaints(GameMode::FreePaint); }

TEST_F(HintPointTapTest, PaintByNumbersTapOnEveryHintPointFillsItsAreaAlone) {
  ExpectEveryAreaPaints(GameMode::PaintByNumbers);
}

}  // namespace
}  // namespace Tessary
