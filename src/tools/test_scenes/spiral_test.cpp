/*
 * Asks the spiral generator for its grid offsets once at start and places a debug cube at each of
 * them.
 */
#include "tools/test_scenes/spiral_test.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "foundation/core/text.h"
#include "painting/painter/generate_spiral_points_2d.h"
#include "tools/debug/debug_cube.h"

namespace Tessary {

void SpiralTest::Describe(Engine::Fields<SpiralTest>& fields) {
  fields.Field("Distance", &SpiralTest::Distance).Field("WithCenter", &SpiralTest::WithCenter);
}

void SpiralTest::Start() {
  const auto offsets = GenerateSpiralPoints2D::Perform(Distance, WithCenter);
  Engine::Object& root = Engine::Object::Create(Kelvorin::Format("Spiral-{0}", Distance));
  // Created once, outside the loop, so that all cubes share one material.
  const auto material = DebugCube::ColorMaterial(Engine::Color{0.49F, 0.65F, 0.48F, 1});
  for (const auto& offset : offsets) {
    Engine::Object& cube = DebugCube::Create("Cube", &root.GetTransform(), material);
    // Offsets become world units one to one: (2, -1) lands at (2, -1, 0).
    cube.GetTransform().SetPosition({static_cast<float>(offset.x), static_cast<float>(offset.y), 0});
  }
}

}  // namespace Tessary
