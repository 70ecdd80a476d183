/*
 * Reads a scene from JSON and casts a ray at it, which ties together component registration, asset
 * loading, layers and colliders.
 */
#include <gtest/gtest.h>

#include "engine/assets/temp_content.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/components/render_components.h"
#include "engine/render/components/test_meshes.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/scene_reader.h"

namespace Engine::Testing {
namespace {

TEST_F(SceneTest, RockFromSceneDataIsHitWhereItsFileSaysItIs) {
  // The disabled box stands in front of the rock.
  TempContent content;
  TypeRegistry& registry = TypeRegistry::Instance();
  // The component types have to be registered before ReadScene, which finds them by the names in
  // the file.
  RegisterSceneComponents(registry);
  RegisterRenderComponents(registry);
  RegisterPhysicsComponents(registry);
  const auto quad = UnitQuad();
  // Returns the same quad object for the rock's path, so the last check can compare pointers.
  Assets::SetLoader<Mesh>([&](const std::string& path) { return path == "meshes/rock.mesh" ? quad : nullptr; });
  content.Write("scenes/rock.json", R"({"objects": [
    {"name": "Rock", "layer": 8, "transform": {"position": [0, 0, 2], "scale": [4, 4, 1]},
     "components": [{"type": "MeshFilter", "mesh": "meshes/rock.mesh"}, {"type": "MeshCollider"}]},
    {"name": "Box", "transform": {"position": [0, 0, 1]}, "components": [{"type": "BoxCollider", "enabled": false}]}
  ]})");
  SceneReader::ReadScene("scenes/rock.json");

  // From z = -3 to the rock at z = 2 is 5.
  const auto hit = Physics::Raycast(Ray({0.2F, -0.2F, -3}, {0, 0, 1}), 10, LayerMask::GetMask("Default", "Rock"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider->Name(), "Rock");
  EXPECT_NEAR(hit->Distance, 5, 1e-5F);
  // The rock is scaled by 4, so x = 0.2 is local 0.05 and gives 0.55; y = -0.2 gives 0.45.
  EXPECT_NEAR(hit->TextureCoord.x, 0.55F, 1e-5F);
  EXPECT_NEAR(hit->TextureCoord.y, 0.45F, 1e-5F);
  EXPECT_EQ(hit->Collider->GetComponent<MeshCollider>()->SharedMesh(), quad);
}

}  // namespace
}  // namespace Engine::Testing
