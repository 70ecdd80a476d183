/*
 * Tests the painter's drawing side: how an area map, catalogue colours and a saved painting become
 * colour targets, material properties and texels of the paint layer. The plain tests cover
 * conversions that need no scene. The fixture tests build a rock, change targets or bind a
 * painting, then read the layer or, through the test access class, the painter's inner state. The
 * fast material is the shared asset while a fully set up painter brushes with its own copy, so two
 * tests check what is left in the shared ones.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "data/catalogue/plonket_create_data.h"
#include "engine/assets/assets.h"
#include "engine/assets/bytes_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "painting/painter/generate_builtin_color.h"
#include "painting/painter/painter_fixture.h"

namespace Tessary::Testing {
namespace {

using Access = MeshPainterTestAccess;

/// A colour the catalogue does not hold; its channels are whole bytes, as a saved copy keeps them.
std::shared_ptr<CreateElementPlonketColor> MakeColorCopy() {
  auto color = std::make_shared<CreateElementPlonketColor>();
  color->name = "retired";
  color->color = color->color2 = Engine::Color32{51, 153, 204, 255}.ToColor();
  // 0.4 is 102 / 255, so the smoothness survives a trip through bytes as well.
  color->smoothness = color->smoothness2 = 0.4F;
  return color;
}

TEST(MeshPainterAreas, RedByteIsTheAreaAndOtherChannelsAreIgnored) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto color = Engine::Color32{static_cast<uint8_t>(byte), 200, 13, 7}.ToColor();
    EXPECT_EQ(MeshPainter::ParseColor(color), std::make_pair(byte, 1)) << byte;
  }
  // Values are clamped to 0..1 and then truncated, not rounded: 0.999 * 255 = 254.7 gives 254. NaN
  // counts as 0.
  const std::pair<float, int> edges[] = {{1.0F, 255}, {1.5F, 255}, {0.0F, 0}, {-0.2F, 0}, {0.999F, 254}, {NAN, 0}};
  for (auto [red, area] : edges) EXPECT_EQ(MeshPainter::ColorElementToInt(red), area) << red;
}

TEST(GenerateBuiltinColor, PlaceholdersAreNewGreyOrBlackTransparencyColours) {
  const std::pair<std::shared_ptr<CreateElementPlonketColor> (*)(), const char*> black[] = {
      {&GenerateBuiltinColor::Unpainted, "UNPAINTED"},
      {&GenerateBuiltinColor::UnpaintedSpecial, "UNPAINTED_SPECIAL"},
      {&GenerateBuiltinColor::UnpaintedDark, "UNPAINTED_DARK"},
      {&GenerateBuiltinColor::UnpaintedSelected, "UNPAINTED_SELECTED"},
      {&GenerateBuiltinColor::UnpaintedDarkSelected, "UNPAINTED_DARK_SELECTED"},
      {&GenerateBuiltinColor::UnpaintedSpecialSelected, "UNPAINTED_SPECIAL_SELECTED"}};
  for (auto [make, name] : black) {
    const auto color = make();
    EXPECT_EQ(color->Name(), name);
    EXPECT_EQ(color->color, Engine::Color::Black()) << name;
    EXPECT_FLOAT_EQ(color->smoothness, 0.15F) << name;
    EXPECT_EQ(color->smoothnessMode, ColorSmoothnessMode::Transparency) << name;
    EXPECT_EQ(color->pattern, nullptr) << name;
    // A second call must make a new object, so that changing one placeholder cannot alter another.
    EXPECT_NE(make(), color) << name;
  }
  const auto empty = GenerateBuiltinColor::Empty();
  EXPECT_EQ(empty->Name(), "EMPTY");
  EXPECT_EQ(empty->color, (Engine::Color{0.5F, 0.5F, 0.5F, 1}));
  EXPECT_EQ(empty->smoothness, 0);
  EXPECT_EQ(empty->smoothnessMode, ColorSmoothnessMode::Transparency);

  // The second colour, its smoothness and the group stay as a new element has them, in every slot's default too.
  const GameSettings defaults;
  for (const auto& color : {empty, GenerateBuiltinColor::Unpainted(), GenerateBuiltinColor::UnpaintedDarkSelected(),
                            defaults.FreeModeUnpaintedColor.Source, defaults.IndexedModeEmptyColor.Source}) {
    EXPECT_EQ(color->color2, Engine::Color::Clear()) << color->Name();
    EXPECT_EQ(color->smoothness2, 0) << color->Name();
    EXPECT_EQ(color->Group(), nullptr) << color->Name();
  }
}

TEST(MeshPainterBrush, AngleMatrixTurnsItsUpperLeftBlockAndFillsTheRestWithOnes) {
  const float angle = 0.7F;
  const Engine::Matrix4 m = MeshPainter::AngleToMat(angle);
  // glm indexes column first.
  const float rows[4][4] = {
      {std::cos(angle), -std::sin(angle), 1, 1}, {std::sin(angle), std::cos(angle), 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) EXPECT_FLOAT_EQ(m[column][row], rows[row][column]) << row << column;
  // Multiplying by the x axis picks out the first column, (cos, sin, 1, 1), so atan2 of its first
  // two parts returns the angle. The brush test below reads the turn back the same way.
  const Engine::Vector4 turned = m * Engine::Vector4(1, 0, 0, 0);
  EXPECT_NEAR(std::atan2(turned.y, turned.x), angle, 1e-6F);
}

TEST_F(PainterTest, SetUpNeedsAReadableAreaMap) {
  Engine::Object& rock = Engine::Object::Create("Pebble");
  // Set-up runs when the rock is activated, so the map has to be in place before that.
  rock.SetActive(false);
  Engine::Object::Create("Mesh", &rock.GetTransform()).AddComponent<Engine::MeshRenderer>();
  auto& painter = rock.AddComponent<MeshPainter>();
  painter.ColorData = std::make_shared<Engine::BytesAsset>(Engine::BytesAsset{"not a picture"});
  rock.SetActive(true);
  EXPECT_TRUE(Logged("NullError: failed to generate reference texture in Pebble"));
  // A failed set-up is logged, not thrown; the painter stays without a layer, and a later fast
  // paint throws.
  EXPECT_EQ(painter.GetPaintLayer(), nullptr);
  EXPECT_THROW(painter.PerformFastPaint(), Engine::InvalidOperationError);
}

TEST_F(PainterTest, PainterThatFailedHalfWayTakesNoFill) {
  // Without a patterned colour there is no atlas: the set-up stops after making the layers.
  Paint("striped")->pattern = nullptr;
  Paint("ramped")->pattern = nullptr;
  MeshPainter& painter = MakePainter(GameMode::FreePaint);
  ASSERT_TRUE(Logged("NullError: failed to locate the pattern atlas of the colour catalogue in Rock"));
  const auto shared = Engine::Assets::Load<Engine::Material>("materials/painter_brush.json");
  ASSERT_EQ(painter.brushPaintMat, shared);

  const PaintHit hit{.textureCoord = {0.2F, 0.3F}, .valFrom = 2, .plonketColor = Paint("red")};
  // The painter still holds the shared brush material here, so a fill or a brush step that went
  // through would write into the loaded asset itself.
  EXPECT_THROW(Access::StartFill(painter, hit, 0.5F, false), Engine::InvalidOperationError);
  painter.BrushStep();
  EXPECT_EQ(shared->GetInt("_refValFrom"), -1) << "the shared brush material took the fill";
  EXPECT_FALSE(shared->HasProperty("_ColorTo"));
}

TEST_F(PainterTest, SetUpReadsTheMapAndGivesTheSurfaceItsOwnMaterial) {
  MeshPainter& painter = MakePainter();
  EXPECT_EQ(painter.GetPaintLayer()->Size(), Engine::Vector2Int(Size, Size));
  auto* renderer = painter.GetObject().GetComponentInChildren<Engine::MeshRenderer>();
  EXPECT_EQ(renderer->SharedMaterial(), painter.GetMainMaterial());
  EXPECT_EQ(painter.GetMainMaterial()->GetTexture("_MainTex"), painter.GetPaintLayer()->ColorTexture());
  EXPECT_NE(painter.brushPaintMat, Engine::Assets::Load<Engine::Material>("materials/painter_brush.json"));
  EXPECT_EQ(painter.fastPaintMat, Engine::Assets::Load<Engine::Material>("materials/painter_fast.json"));
  EXPECT_EQ(painter.fastPaintMat->GetVector("_PatternMulUV"),
            Engine::Vector4(258.0F / 1032, 258.0F / 516, 256.0F / 1032, 256.0F / 516));
  EXPECT_EQ(painter.fastPaintMat->GetFloat("_ColorStep"), 0.00390625F);

  // Taps read texels; reads beyond an edge wrap round.
  const std::pair<Engine::Vector2, int> taps[] = {{{0.1F, 0.1F}, 1},       {{0.75F, 0.75F}, 2},   {{0.01F, 0.3F}, 7},
                                                  {{0.99F, 0.3F}, 7},      {{0.77F, 0.14F}, 255}, {{0.5F, 0.5F}, 0},
                                                  {{1.0F + 0.1F, 0.1F}, 1}};
  for (auto [uv, area] : taps) EXPECT_EQ(painter.GetColorRefIndex(uv), area) << uv.x << ", " << uv.y;
  // The conversion neither wraps nor clamps to the map, so u = 1 gives Size, one past the last
  // texel; wrapping is left to the lookup of the area.
  EXPECT_EQ(painter.ConvertUVToPixelPosition({1, 0.5F}), Engine::Vector2Int(Size, Size / 2));
  // A coordinate past the int range saturates and one that is not a number reads as 0, as the engine converts.
  EXPECT_EQ(painter.ConvertUVToPixelPosition({3e9F, NAN}), Engine::Vector2Int(INT_MAX, 0));
  EXPECT_EQ(painter.ConvertUVToPixelPosition({-3e9F, 0}), Engine::Vector2Int(INT_MIN, 0));
  // Column -1 wraps to Size - 1, inside the band of area 7 that spans the full width.
  EXPECT_EQ(painter.AreaAt(-1, 11), 7);
  // Both coordinates are a whole map away from texel (4, 4), the first corner of area 1.
  EXPECT_EQ(painter.AreaAt(4 + Size, 4 - Size), 1);

  // Each rectangle is x, y, width and height; area 3 is not on the map and gets an empty one.
  const std::pair<int, Engine::PixelRect> bounds[] = {
      {1, {4, 4, 16, 16}}, {7, {0, 10, Size, 4}}, {255, {30, 5, 2, 1}}, {3, {}}};
  for (auto [area, rect] : bounds) EXPECT_EQ(Access::Bounds(painter, area), rect) << area;
}

TEST_F(PainterTest, TargetTexturesLeaveTheSharedFastMaterialWithTheirRock) {
  MeshPainter& painter = MakePainter();
  painter.ClearToDefaultTargets();
  painter.SetTextureTargets();
  const std::shared_ptr<Engine::Material> fast = painter.fastPaintMat;
  ASSERT_NE(fast->GetTexture("_cToTex"), nullptr);
  Engine::Object::Destroy(painter.GetObject());
  // The painter is gone after the flush and must by then have taken its three textures out of the
  // material, which stays loaded and would otherwise keep them for the next rock.
  Engine::SceneManager::FlushDestroyed();
  for (const char* name : {"_cToTex", "_cTo2Tex", "_cPatRectTex"}) EXPECT_EQ(fast->GetTexture(name), nullptr) << name;
}

TEST_F(PainterTest, PatternCodesNameTheTileTheGridOrNone) {
  MeshPainter& painter = MakePainter();
  const auto grid = catalogue->patternsAtlas->Find("grid");
  const auto half = catalogue->patternsAtlas->Find("half");
  // No pattern is marked in alpha and the grid in blue; the remaining tile puts its two numbers
  // into red and green as whole bytes, here 3 and 1.
  const std::pair<const PatternSprite*, Engine::Color> codes[] = {
      {nullptr, {0, 0, 0, 1}}, {grid.get(), {0, 0, 1, 0}}, {half.get(), {3 / 255.0F, 1 / 255.0F, 0, 0}}};
  for (auto [sprite, code] : codes) {
    const Engine::Color found = painter.SpriteToTile(sprite);
    EXPECT_EQ(Engine::Color32::From(found), Engine::Color32::From(code)) << (sprite ? sprite->Name : "none");
    EXPECT_FLOAT_EQ(found.b, code.b);
    EXPECT_FLOAT_EQ(found.a, code.a);
  }
  painter.SetColorTarget(9, *Paint("striped"));
  EXPECT_EQ(Engine::Color32::From(Access::PatternCodes(painter)[9]), (Engine::Color32{3, 1, 0, 0}));
  EXPECT_EQ(Access::FirstColors(painter)[9], Paint("striped")->GetColorWithSmoothness());
}

TEST_F(PainterTest, DefaultTargetsFollowTheModeAndTheRocksColourType) {
  struct Case {
    GameMode mode;
    RockColorType type;
    std::shared_ptr<CreateElementPlonketColor> background, rest;
  };
  // Paint by numbers uses one empty colour for the background and the rest, even on a dark rock;
  // free paint has a separate background colour and picks the unpainted one by the rock's type.
  const Case cases[] = {
      {GameMode::PaintByNumbers, RockColorType::Dark, settings->IndexedModeEmptyColor.Source,
       settings->IndexedModeEmptyColor.Source},
      {GameMode::FreePaint, RockColorType::Light, settings->FreeModeEmptyColor.Source,
       settings->FreeModeUnpaintedColor.Source},
      {GameMode::FreePaint, RockColorType::Dark, settings->FreeModeEmptyColor.Source,
       settings->FreeModeUnpaintedDarkColor.Source},
  };
  for (const Case& test : cases) {
    MeshPainter& painter = MakePainter(test.mode, test.type);
    painter.ClearToDefaultTargets();
    const auto& targets = Access::FirstColors(painter);
    EXPECT_EQ(targets[0], test.background->GetColorWithSmoothness());
    for (int area : {1, 128, 255}) EXPECT_EQ(targets[area], test.rest->GetColorWithSmoothness()) << area;
  }
}

TEST_F(PainterTest, UnpaintedColourLeavesTheBackgroundTarget) {
  MeshPainter& painter = MakePainter(GameMode::FreePaint);
  painter.SetColorTarget(0, *Paint("red"));
  painter.SetColorTarget(1, *Paint("blue"));
  // The clear replaces the targets of the areas above 0 and redraws the layer, so blue is gone
  // from area 1 while red stays on the background.
  painter.ClearToUnpaintedColor();
  const auto& unpainted = *settings->IndexedUnpaintedColor.Source;
  EXPECT_EQ(Access::FirstColors(painter)[0], Paint("red")->GetColorWithSmoothness());
  EXPECT_EQ(LayerAt(painter, 5, 5), Shown(unpainted));
  EXPECT_EQ(LayerAt(painter, 0, 0), Shown(*Paint("red")));
}

TEST_F(PainterTest, ColorMapSkipsIllegalAreasAndDrawsSavedCopies) {
  MeshPainter& painter = MakePainter(GameMode::FreePaint);
  auto painting = PlonketData::New();
  // 300 lies above 255, the largest area a red byte can name; it is logged and skipped, and the
  // other entries are still drawn.
  painting->SetColor(1, 300, "red", {0.5F, 0.5F});
  painting->SetColor(1, 1, "blue", {0.5F, 0.5F});
  // Colours that left the catalogue: one with a copy of itself, one without.
  painting->SetColor(1, 2, "retired", {0.5F, 0.5F});
  // The copy alone supplies the look; the entry keeps the id "retired", which the coloured areas
  // report.
  auto retired = MakeColorCopy();
  (*painting->GetPaintDic(1).Find(2))->colorData = std::make_shared<PlonketColorSaver>(*retired);
  // With neither a catalogue entry nor a copy, area 7 is drawn unpainted and left out of the
  // coloured areas.
  painting->SetColor(1, 7, "forgotten", {0.5F, 0.5F});
  Access::Bind(painter, painting);

  painter.PerformFastPaint();
  EXPECT_TRUE(Logged("Illegal color index: 300"));
  EXPECT_EQ(LayerAt(painter, 5, 5), Shown(*Paint("blue")));
  EXPECT_EQ(LayerAt(painter, 30, 30), Shown(*retired));
  EXPECT_EQ(LayerAt(painter, 1, 11), Shown(*settings->FreeModeUnpaintedColor.Source));
  EXPECT_EQ(LayerAt(painter, 20, 20), Shown(*settings->FreeModeEmptyColor.Source));
  EXPECT_EQ(painter.ColoredAreas(), (std::unordered_map<int, std::string>{{1, "blue"}, {2, "retired"}}));
}

// The timer over the duration, capped at 1, goes through a sine ease-out and then an exponential
// curve, or a cubic one while bursting. Half way, t = sin(pi / 4) = 0.707: the exponential gives
// 0.9926 and a phase of about 0.60, the cubic 0.9749 and about 1.30.
TEST_F(PainterTest, BrushPhaseRunsFrom40To0Point3AndTheFrontTurnsTenRadians) {
  MeshPainter& painter = MakePainter();
  PaintHit hit{.textureCoord = {0.2F, 0.3F}, .valFrom = 2, .plonketColor = Paint("striped")};
  const float pi = 3.14159265F;
  // The jump to 1 at the end matters: 1 - 2^-10 would leave the phase at about 0.34 instead of
  // 0.3.
  auto exponential = [](float p) { return p >= 1 ? 1.0F : 1 - std::exp2(-10 * p); };
  auto cubic = [](float p) { return (p - 1) * (p - 1) * (p - 1) + 1; };
  for (bool bursting : {false, true}) {
    Access::StartFill(painter, hit, 0.5F, bursting);
    const float base = Access::BaseAngle(painter);
    EXPECT_GE(base, 0);
    EXPECT_LT(base, 100);
    for (float timer : {0.0F, 0.1F, 0.25F, 0.5F, 0.7F}) {
      // Setting the timer by hand tests the curve at exact points, without frame steps; 0.7 lies
      // past the duration and must stay at the end values.
      Access::SetTimer(painter, timer);
      painter.BrushStep();
      const float t = std::sin(std::min(timer / 0.5F, 1.0F) * pi / 2);
      const float expected = 40 + (0.3F - 40) * (bursting ? cubic(t) : exponential(t));
      EXPECT_NEAR(painter.brushPaintMat->GetFloat("_HitPhase"), expected, 1e-4F) << bursting << " " << timer;
      const Engine::Matrix4 turn = painter.brushPaintMat->GetMatrix("_RotMat");
      // The start angle may be anything from 0 to below 100, while atan2 returns an angle between
      // -pi and pi, so remainder folds the expected sum into that range.
      EXPECT_NEAR(std::atan2(turn[0][1], turn[0][0]), std::remainder(base + 10 * t, 2 * pi), 1e-3F) << timer;
    }
    EXPECT_NEAR(painter.brushPaintMat->GetFloat("_HitPhase"), 0.3F, 1e-6F);
  }
  EXPECT_EQ(painter.brushPaintMat->GetInt("_refValFrom"), 2);
  EXPECT_EQ(painter.brushPaintMat->GetVector("_HitPose"), Engine::Vector4(0.2F, 0.3F, 0, 0));
  EXPECT_EQ(Engine::Color32::From(painter.brushPaintMat->GetColor("_cPatRect")), (Engine::Color32{3, 1, 0, 0}));
  EXPECT_EQ(Engine::Color32::From(painter.brushPaintMat->GetColor("_ColorTo2")), ShownSecond(*Paint("striped")));
}

}  // namespace
}  // namespace Tessary::Testing
