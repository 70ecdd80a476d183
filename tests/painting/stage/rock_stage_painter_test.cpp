/*
 * Loads the RockStage scene and runs it for real frames to check the poses, the baked stone, the
 * number display, a half-finished fill and the camera zoom. The stage reads its fields when it
 * starts, so a test sets Rock, Pose, Number or Zoom first and then calls Frame or Run. Only after
 * that does RockObject exist, and the painter, numbers and material are reached through it. To
 * open another rock in one test, the old rock is destroyed and a new stage component is created,
 * since a stage poses at its start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "data/settings/game_settings.h"
#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/rock_numbers.h"
#include "painting/painter/rock_stone_bake.h"
#include "painting/painting_fixture.h"
#include "painting/stage/rock_stage_painter.h"
#include "support/gl_test_context.h"
#include "tools/registry/every_component.h"

namespace Tessary::Testing {
namespace {

/// The development scene "RockStage" as it ships, loaded with the baked rocks; each test sets the stage's fields
/// before the first frame starts it.
class RockStageTest : public PaintingTest {
 protected:
  void SetUp() override {
    PaintingTest::SetUp();
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
    GameSettings::SetCurrent(GameSettings::LoadShipped());
    Engine::SceneLoader::Load("RockStage");
    stage = FindStage();
  }

  static RockStagePainter* FindStage() {
    Engine::Object* object = Engine::SceneManager::FindObject("Painting");
    return object ? object->GetComponent<RockStagePainter>() : nullptr;
  }

  // Call it only after the frame that creates the rock, and fetch it again for each new rock,
  // because the reference dies with the object.
  MeshPainter& Painter() const { return *stage->RockObject()->GetComponent<MeshPainter>(); }

  // Members are built in this order and destroyed in reverse. The GL context comes first so that
  // it outlives the shaders, graphics and renderer, which each build on the ones before.
  TestSupport::GlTestContext context;
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Engine::Graphics graphics{shaders};
  TestSupport::TestContent content{shaders};
  Engine::SceneRenderer sceneRenderer{graphics};
  RockStagePainter* stage = nullptr;
};

TEST_F(RockStageTest, PosesTheRockWithoutErrors) {
  ASSERT_NE(stage, nullptr);
  ASSERT_FALSE(stage->Posed()) << "the stage poses at start, not on load";
  const struct {
    RockStagePose pose;
    int number;
  } cases[] = {{RockStagePose::Unpainted, 1},
               {RockStagePose::Highlighted, 3},
               {RockStagePose::MidFill, 2},
               {RockStagePose::Finished, 1}};
  int rocks = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(Engine::EnumName(test.pose));
    // The first pass uses the stage that came with the scene; later ones remove its rock and start
    // a fresh stage on a new object.
    if (rocks++ > 0) {
      Engine::Object::Destroy(*stage->RockObject());
      Engine::Object& again = Engine::Object::Create("Stage");
      stage = &again.AddComponent<RockStagePainter>();
    }
    stage->Rock = "rocks/Mushroom";
    stage->Pose = test.pose;
    stage->Number = test.number;
    // Read before the frame, so that only errors raised while this pose is set up make the
    // comparison fail.
    const int uncaught = Engine::UncaughtCount();
    Frame();
    ASSERT_EQ(Engine::UncaughtCount(), uncaught);
    ASSERT_NE(stage->RockObject(), nullptr);
    MeshPainter& painter = Painter();
    EXPECT_TRUE(stage->RockObject()->GetComponent<RockNumbers>()->Shown());

    const auto& numbers = painter.IndexedColors();
    // Number counts from 1, so the numbers before it are at positions 0 to Number - 2. For Number
    // 3 this adds up the areas of the first two; for Number 1 the loop does not run and the sum is
    // 0.
    int painted = 0;
    for (int position = 0; position < test.number - 1; ++position)
      painted += static_cast<int>(numbers[static_cast<std::size_t>(position)].ColorRefId.size());
    switch (test.pose) {
      case RockStagePose::Unpainted: EXPECT_EQ(painter.GetColoredAreaCount(), 0); break;
      case RockStagePose::Highlighted: EXPECT_EQ(painter.GetColoredAreaCount(), painted); break;
      case RockStagePose::MidFill:
        EXPECT_EQ(painter.GetColoredAreaCount(), painted + 1) << "the filled area counts at once";
        EXPECT_FALSE(stage->Posed());
        // The fill needs time to advance, so the pose is not reached in the first frame. Once it
        // is, the painter is disabled while still colouring, which freezes the fill with its timer
        // short of the full duration.
        Run(1);
        EXPECT_TRUE(stage->Posed());
        EXPECT_TRUE(painter.IsColoring());
        EXPECT_FALSE(painter.Enabled()) << "the brush stopped part way";
        EXPECT_LT(painter.FillTimer(), painter.FillDurationActual());
        break;
      case RockStagePose::Finished: EXPECT_TRUE(painter.IsFullyIndexedPainted()); break;
    }
    EXPECT_TRUE(stage->Posed());
    EXPECT_EQ(Engine::UncaughtCount(), uncaught);
  }
}

TEST_F(RockStageTest, EachRockBakesItsStoneOnceAndItGoesWithTheRock) {
  // A weak pointer watches the first bake without keeping it alive. The shared pointer named stone
  // ends with each pass, so by the second pass the test itself holds nothing that could delay the
  // release.
  std::weak_ptr<Engine::Texture> first;
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    if (opening > 0) {
      Engine::Object::Destroy(*stage->RockObject());
      // The frame lets the destruction of the rock take effect before unused assets are unloaded;
      // only then may the bake be expected to be gone.
      Frame();
      Engine::Assets::UnloadUnused();
      EXPECT_TRUE(first.expired()) << "the bake outlived its rock";
      stage = &Engine::Object::Create("Stage").AddComponent<RockStagePainter>();
    }
    stage->Rock = "rocks/Mushroom";
    Frame();
    ASSERT_NE(stage->RockObject(), nullptr);
    const std::shared_ptr<Engine::Texture> stone = Painter().GetMainMaterial()->GetTexture("_StoneBake");
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->Size(), Engine::Vector2Int(RockStoneBake::Size, RockStoneBake::Size));
    if (opening == 0) first = stone;

    // The pebble is round in its rectangle: the corners keep the clear colour, the middle holds stone.
    auto look = Engine::RenderTexture::Create({.Width = 16, .Height = 16});
    graphics.Blit(stone.get(), look.get());
    const auto texels = graphics.ReadPixels(*look, Engine::PixelRect::Of(look->Size()));
    const Engine::Color32 corner = texels.front();
    EXPECT_NEAR(corner.r, 128, 1);
    EXPECT_NEAR(corner.a, 128, 1);
    // The stone is shrunk to 16 x 16, and the block from 6 to 9 in both directions is its middle.
    // All 4 * 4 = 16 texels must differ from the corner, so a partly baked front fails too.
    int stony = 0;
    for (int y = 6; y < 10; ++y)
      for (int x = 6; x < 10; ++x) stony += texels[y * 16 + x] != corner;
    EXPECT_EQ(stony, 16) << "the front was not baked";
  }
}

TEST_F(RockStageTest, HiddenNumbersSwitchTheSurfaceToItsProgramWithoutThem) {
  stage->Rock = "rocks/Mushroom";
  Frame();
  ASSERT_NE(stage->RockObject(), nullptr);
  auto* numbers = stage->RockObject()->GetComponent<RockNumbers>();
  // Held by reference across all the steps, so the test sees the program change on this same
  // material and not on a replacement.
  const Engine::Material& surface = *numbers->Surface();
  ASSERT_TRUE(numbers->Shown());
  const std::pair<bool, const char*> steps[] = {{false, "Plonket/RockSurfaceWithoutNumbers"},
                                                {true, "Plonket/RockSurface"},
                                                {false, "Plonket/RockSurfaceWithoutNumbers"}};
  for (const auto& [shown, program] : steps) {
    numbers->SetShown(shown);
    EXPECT_EQ(surface.Shader(), shaders.Find(program)) << shown;
    EXPECT_EQ(surface.GetFloat("_NumbersShown"), shown ? 1.0F : 0.0F);
  }
}

TEST_F(RockStageTest, MidFillHasPaintedAroundTheTapAndNotYetAtTheFarEnd) {
  stage->Rock = "rocks/Mushroom";
  stage->Pose = RockStagePose::MidFill;
  stage->Number = 1;
  Run(0.5);
  ASSERT_TRUE(stage->Posed());
  MeshPainter& painter = Painter();
  const IndexedColor& number = painter.IndexedColors().front();
  // Picks the area of the first number with the largest label radius, the first one winning a tie.
  // The checks below hold only if the stage taps that same area.
  const AreaLabel* tapped = nullptr;
  for (const AreaLabel& label : painter.GetIndexedColoringData()->Labels)
    if (number.ContainsRef(label.AreaIndex) && (!tapped || label.Radius > tapped->Radius)) tapped = &label;
  ASSERT_NE(tapped, nullptr);

  const Engine::RenderTexture& layer = *painter.GetPaintLayer();
  const auto texels = graphics.ReadPixels(layer, Engine::PixelRect::Of(layer.Size()));
  const Engine::Vector2Int centre = painter.ConvertUVToPixelPosition(tapped->UV);
  const auto at = [&](int x, int y) { return texels[static_cast<std::size_t>(y * layer.Size().x + x)]; };
  // Paint holds its smoothness in alpha, at or above the threshold; placeholders hold less.
  const auto placeholder = static_cast<int>(Settings().MeshPainting.SmoothnessToAlphaThreshold * 255);
  const int paint = at(centre.x, centre.y).a;
  EXPECT_GT(paint, placeholder) << "paint, not a placeholder, where it was tapped";
  // Every second pixel in both directions is sampled, a quarter of the layer, and only inside the
  // tapped area. Reached pixels have exactly the alpha found at the tap; those still below the
  // threshold are waiting for paint. Both kinds must occur for the fill to be part way.
  int reached = 0, notYet = 0;
  for (int y = 0; y < layer.Size().y; y += 2)
    for (int x = 0; x < layer.Size().x; x += 2)
      if (painter.AreaAt(x, y) == tapped->AreaIndex) {
        reached += at(x, y).a == paint;
        notYet += at(x, y).a < placeholder;
      }
  EXPECT_GT(reached, 0);
  EXPECT_GT(notYet, 0);
}

TEST_F(RockStageTest, ZoomNarrowsTheCameraRoundTheChosenPoint) {
  Engine::Camera& camera = *Engine::Camera::Main();
  // Copied before the frame, because the stage changes this same camera when it starts.
  const float fieldOfView = camera.FieldOfView;
  const Engine::Vector3 position = camera.GetTransform().Position();
  stage->Zoom = 4;
  stage->ZoomCentre = {0.5F, 0.75F};
  Frame();
  // Zoom divides the tangent of the half angle, not the angle: 60 degrees at zoom 4 would become
  // about 16.4, not 15. The whole view is 2 * half * distance high, so the centre 0.75, a quarter
  // above the middle, moves the camera up by 0.5 * half * distance. Its z stays, as nothing moves
  // closer.
  const float half = std::tan(glm::radians(fieldOfView) / 2);
  EXPECT_NEAR(std::tan(glm::radians(camera.FieldOfView) / 2), half / 4, 1e-5F);
  const float distance = stage->RockObject()->GetTransform().Position().z - position.z;
  const Engine::Vector3 moved = camera.GetTransform().Position();
  EXPECT_NEAR(moved.x, position.x, 1e-5F);
  EXPECT_NEAR(moved.y, position.y + 0.5F * half * distance, 1e-4F) << "a quarter of the view up";
  EXPECT_EQ(moved.z, position.z);
}

}  // namespace
}  // namespace Tessary::Testing
