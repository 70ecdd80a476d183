#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/paintings/plonket_data.h"
#include "data/settings/game_settings.h"
#include "engine/core/color.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_library.h"
#include "painting/painter/mesh_painter.h"
#include "platform/random.h"
#include "support/gl_test_context.h"

namespace Engine {
inline void PrintTo(const Color32& texel, std::ostream* out) {
  *out << '(' << int{texel.r} << ", " << int{texel.g} << ", " << int{texel.b} << ", " << int{texel.a} << ')';
}
}  // namespace Engine

namespace Tessary {

class PlonketCreateData;

/// What the painter's tests read and set of its private state.
struct MeshPainterTestAccess {
  static void Bind(MeshPainter& painter, std::shared_ptr<PlonketData> data) { painter.plonketData_ = std::move(data); }
  /// The brush side of a fill starting: the per-fill brush values, the clock at 0 of `duration`.
  static void StartFill(MeshPainter& painter, const PaintHit& hit, float duration, bool bursting) {
    painter.ApplyFillToBrush(hit);
    painter._timer = 0;
    painter._fillDurationActual = duration;
    painter._isBursting = bursting;
  }
  static void SetTimer(MeshPainter& painter, float timer) { painter._timer = timer; }
  static float BaseAngle(const MeshPainter& painter) { return painter._baseAngle; }
  static const std::array<Engine::Color, MeshPainter::ColorDepth>& FirstColors(const MeshPainter& painter) {
    return painter._colorTarget1;
  }
  static const std::array<Engine::Color, MeshPainter::ColorDepth>& PatternCodes(const MeshPainter& painter) {
    return painter._patternRect;
  }
  static Engine::PixelRect Bounds(const MeshPainter& painter, int area) {
    return painter._areaBounds[static_cast<std::size_t>(area)];
  }
};

namespace Testing {

/// A painter on a rock over the software GL context, with its own settings and colour catalogue.
///
/// The area map is 40 x 40 (rows from the bottom): area 1 fills x 4..19, y 4..19; area 2 fills x 24..35, y 24..35;
/// area 7 runs across the left and right edges (x 0..2 and 37..39, y 10..13); area 255 is the two texels (30, 5)
/// and (31, 5); the rest is area 0.
///
/// The pattern atlas has tiles of 256 texels on a pitch of 258: "half" at column 3, row 1 is opaque in its left
/// half; "grid" at column 1, row 0 is opaque in its bottom half; "ramp" at column 2, row 0 is a steep sawtooth.
/// Patterns repeat every 8 texels of the layer.
///
/// Catalogue colours: "red", "blue", "green" (plain), "striped" (pattern "half") and "ramped" (pattern "ramp").
/// Numbers: 0 "red" {1, 255}, 1 "blue" {2}, 2 "green" {7, 9}; the weight map lists areas 0, 1, 2, 7 and 255, not 9.
class PainterTest : public testing::Test {
 public:
  static constexpr int Size = 40;
  static int AreaOf(int x, int y);

 protected:
  PainterTest();
  ~PainterTest() override;

  /// An active rock with a painter set up, in game mode `mode`.
  MeshPainter& MakePainter(GameMode mode = GameMode::PaintByNumbers, RockColorType type = RockColorType::Light);
  std::shared_ptr<CreateElementPlonketColor> Paint(const std::string& name) const;

  std::vector<Engine::Color32> Layer(const MeshPainter& painter);
  Engine::Color32 LayerAt(const MeshPainter& painter, int x, int y);
  /// How the layer shows a plain colour: its colour with the smoothness alpha, in bytes.
  static Engine::Color32 Shown(const CreateElementPlonketColor& color);
  static Engine::Color32 ShownSecond(const CreateElementPlonketColor& color);

  bool Logged(std::string_view line) const;

  TestSupport::GlTestContext context;
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Engine::Graphics graphics{shaders};
  TestSupport::TestContent content{shaders};
  Engine::SceneRenderer renderer{graphics};
  Platform::SeededRandom random{7};
  std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
  PlonketCreateData* catalogue = nullptr;
  std::vector<std::string> errors;
};

}  // namespace Testing
}  // namespace Tessary
