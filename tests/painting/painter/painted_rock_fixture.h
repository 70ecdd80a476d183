#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_library.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painting_fixture.h"
#include "support/gl_test_context.h"

namespace Engine {
class Camera;
}

namespace Tessary {
class CaptureViewer;
class ColorPalette;
}  // namespace Tessary

namespace Tessary::Testing {

/// A painted rock on screen: a 1 x 1 quad in front of an orthographic main camera, its texture coordinates running
/// 0..1 over it, with a mesh collider, the content's painter materials and a 16 x 16 area map:
///
///   area 1: x 0-7,  y 8-15      area 2: x 8-15, y 8-15
///   area 3: x 0-7,  y 0-7       area 0: x 8-15, y 0-7, but for
///   area 4: the texel (12, 4)   area 5: the texel (11, 2)
///
/// so that from the texel (11, 3) the spiral meets area 4 (one up and right) before area 5 (straight below).
/// Weights are the areas' texel shares. The numbers: basic1 on 1 and 3, basic2 on 2, basic3 on 4 and 5.
///
/// Around it: the catalogue, the interface's palette (active), undo/redo panel and magnifier.
class PaintedRockTest : public PaintingTest {
 public:
  static constexpr int MapSize = 16;
  static int AreaOf(int x, int y);

 protected:
  void SetUp() override;
  void TearDown() override;

  /// The painter bound to `painting` (fast paint unless `burst`), active.
  MeshPainter& Bind(std::shared_ptr<PlonketData> painting, bool burst = false);
  std::shared_ptr<CreateElementPlonketColor> Color(const std::string& name) const;

  /// The centre of a texel as a texture coordinate, and where it shows on the screen.
  static Engine::Vector2 UVOf(int x, int y);
  Engine::Vector2 ScreenOf(int x, int y) const;
  /// A finger down on the texel for one frame, then lifted: a tap through the touch input.
  void Tap(int x, int y);
  /// Fills the area through the painter's own tap handling, as a tap on the texel would.
  void TapArea(int area);
  /// The paint layer's texels of `area`, read back.
  std::vector<Engine::Color32> LayerTexels(int area);

  TestSupport::GlTestContext context;
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Engine::Graphics graphics{shaders};
  TestSupport::TestContent content{shaders};
  Engine::SceneRenderer sceneRenderer{graphics};

  MeshPainter* painter = nullptr;
  Engine::Camera* camera = nullptr;
  ColorPalette* palette = nullptr;
  CaptureViewer* magnifier = nullptr;
};

}  // namespace Tessary::Testing
