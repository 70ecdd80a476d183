#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "painting/grid/calculate_uv_world_position.h"

namespace Tessary {
namespace {

using Engine::Vector2;
using Engine::Vector3;

/// Two triangles that meet along the uv diagonal from (0, 0) to (1, 1) but sit apart in space: the first at z = 0,
/// the second at z = 1, so a hit shows which one won.
std::shared_ptr<Engine::Mesh> SplitQuad(bool degenerateFirst = false) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 1, 1}, {1, 0, 1}, {9, 9, 9}});
  mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}, {0.5F, 0.5F}});
  std::vector<uint32_t> triangles{0, 1, 2, 3, 4, 5};
  // A triangle with no area in uv space, lying on the diagonal, ahead of the others.
  if (degenerateFirst) triangles.insert(triangles.begin(), {0, 6, 2});
  mesh->SetTriangles(triangles);
  return mesh;
}

class CalculateUVWorldPositionTest : public Engine::Testing::SceneTest {};

TEST_F(CalculateUVWorldPositionTest, FirstTriangleHoldingTheCoordinateWins) {
  Engine::Object& rock = Engine::Object::Create("Rock");
  rock.GetTransform().SetPosition({10, 20, 30});
  rock.GetTransform().SetLocalScale(Vector3(2));
  rock.AddComponent<Engine::MeshFilter>().SetSharedMesh(SplitQuad());
  const auto degenerate = SplitQuad(true);

  const struct {
    Vector2 uv;
    Vector3 world;
  } hits[] = {
      {{0.25F, 0.75F}, {10.5F, 21.5F, 30}},  // only the first triangle
      {{0.75F, 0.25F}, {11.5F, 20.5F, 32}},  // only the second
      {{0.5F, 0.5F}, {11, 21, 30}},          // the shared edge belongs to the first
      {{0, 0}, {10, 20, 30}},                // a shared corner too
  };
  for (const auto& hit : hits) {
    Vector3 world(-1);
    EXPECT_TRUE(CalculateUVWorldPosition::Perform(rock.GetTransform(), hit.uv, world)) << hit.uv.x << ", " << hit.uv.y;
    EXPECT_EQ(world, hit.world) << hit.uv.x << ", " << hit.uv.y;
    EXPECT_TRUE(CalculateUVWorldPosition::Perform(rock.GetTransform(), *degenerate, hit.uv, world));
    EXPECT_EQ(world, hit.world) << "with a flat triangle first: " << hit.uv.x << ", " << hit.uv.y;
  }
}

TEST_F(CalculateUVWorldPositionTest, CoordinateOutsideEveryTriangleGivesFalseAndZero) {
  Engine::Object& rock = Engine::Object::Create("Rock");
  rock.GetTransform().SetPosition({10, 20, 30});
  auto& filter = rock.AddComponent<Engine::MeshFilter>();
  filter.SetSharedMesh(SplitQuad());
  for (Vector2 uv : {Vector2(1.01F, 0.5F), Vector2(-0.01F, 0), Vector2(0.5F, 1.5F)}) {
    Vector3 world(-1);
    EXPECT_FALSE(CalculateUVWorldPosition::GetUVWorldPosition(filter, uv, world));
    EXPECT_EQ(world, Vector3(0));
  }
  Engine::Object& bare = Engine::Object::Create("Bare");
  Vector3 world;
  EXPECT_THROW(CalculateUVWorldPosition::Perform(bare.GetTransform(), {0.5F, 0.5F}, world), Engine::NullError);
}

TEST(SignedTriangleArea, PositiveCounterClockwise) {
  EXPECT_EQ(CalculateUVWorldPosition::CalculateSignedTriangleArea({0, 0}, {1, 0}, {0, 1}), 0.5F);
  EXPECT_EQ(CalculateUVWorldPosition::CalculateSignedTriangleArea({0, 0}, {0, 1}, {1, 0}), -0.5F);
  EXPECT_EQ(CalculateUVWorldPosition::CalculateSignedTriangleArea({0, 0}, {1, 1}, {2, 2}), 0);
}

}  // namespace
}  // namespace Tessary
