/*
 * Casts rays at quads and a box whose answers can be worked out by hand, and checks every part of
 * the hit: point, distance, texture coordinate, triangle and normal. RaycastTest's Quad makes the
 * usual target, facing along z with corners at 0.5 from its centre. Table-driven tests reset the
 * scene for each case so that no earlier target stays in the ray's way. All quads in a test share
 * one mesh, so editing it reaches every MeshFilter, while colliders keep the shape they were
 * given.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/test_meshes.h"
#include "engine/scene/scene_fixture.h"

namespace Engine::Testing {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], tolerance) << what << " axis " << axis;
}

class RaycastTest : public SceneTest {
 protected:
  /// A textured unit quad with a mesh collider taken from its MeshFilter.
  Object& Quad(const char* name, Vector3 position = Vector3(0)) {
    Object& object = Object::Create(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<MeshFilter>().SetSharedMesh(quad);
    // Added once the MeshFilter has its mesh, as no mesh is set here and the collider takes its
    // shape from there.
    object.AddComponent<MeshCollider>();
    return object;
  }

  std::shared_ptr<Mesh> quad = UnitQuad();
};

TEST_F(RaycastTest, TexturedQuadGivesTheUvUnderTheTransform) {
  // Local (0.2, -0.3) lies in triangle 1 (bottom-left, top-right, bottom-right) at weights (0.3, 0.2, 0.5).
  const Vector3 local{0.2F, -0.3F, 0};
  const struct {
    const char* name;
    Vector3 euler, scale, parentScale;
  } cases[] = {
      {"as made", {0, 0, 0}, {1, 1, 1}, {1, 1, 1}},
      {"rotated", {30, 40, 10}, {1, 1, 1}, {1, 1, 1}},
      {"scaled unevenly", {0, 0, 0}, {3, 0.5F, 2}, {1, 1, 1}},
      {"mirrored", {0, 0, 0}, {-2, 1, 1}, {1, 1, 1}},
      {"mirrored in y and rotated", {-20, 15, 60}, {1, -1.5F, 1}, {1, 1, 1}},
      {"under a scaled, mirrored parent", {0, 30, 0}, {1, 1, 1}, {2, 1, -1}},
      {"flattened along its normal", {0, 0, 0}, {1, 1, 0}, {1, 1, 1}},
  };
  const Vector3 direction = Normalized(Vector3(0.2F, -0.1F, 1));
  for (const auto& c : cases) {
    SceneManager::Reset();
    SceneManager::CreateScene("Test");
    Object& parent = Object::Create("Parent");
    parent.GetTransform().SetPosition({0.5F, -1, 2});
    parent.GetTransform().SetLocalScale(c.parentScale);
    Object& object = Quad("Quad");
    object.GetTransform().SetParent(&parent.GetTransform());
    // Local values are set after SetParent, so they hold relative to the parent whatever the
    // change of parent did to them.
    object.GetTransform().SetLocalPosition({1, 2, 3});
    object.GetTransform().SetLocalEulerAngles(c.euler);
    object.GetTransform().SetLocalScale(c.scale);

    const Vector3 target = object.GetTransform().TransformPoint(local);
    // Starting 4 units back along a unit direction makes the expected distance 4 and the expected
    // point the target itself, whatever the transform.
    const auto hit = Physics::Raycast(Ray(target - direction * 4.0F, direction));
    ASSERT_TRUE(hit) << c.name;
    // Texture coordinates run from 0 to 1 across the quad, so local (0.2, -0.3) plus 0.5 gives
    // (0.7, 0.2).
    EXPECT_NEAR(hit->TextureCoord.x, 0.7F, 1e-4F) << c.name;
    EXPECT_NEAR(hit->TextureCoord.y, 0.2F, 1e-4F) << c.name;
    EXPECT_NEAR(hit->Distance, 4, 1e-4F) << c.name;
    ExpectNear(hit->Point, target, 1e-4F, c.name);
    EXPECT_EQ(hit->TriangleIndex, 1) << c.name;
    ExpectNear(hit->BarycentricCoordinate, {0.3F, 0.2F, 0.5F}, 1e-4F, c.name);
    EXPECT_EQ(hit->Collider.Get(), object.GetComponent<Collider>()) << c.name;
    const Transform& transform = object.GetTransform();
    // Subtracting the transformed origin cancels the translation and leaves the quad's two edge
    // directions in the world. A normal at right angles to both is correct under uneven scale too,
    // and its sign is settled by the last check: it points against the ray, mirrored or not.
    const Vector3 across = transform.TransformPoint({1, 0, 0}) - transform.TransformPoint({0, 0, 0});
    const Vector3 up = transform.TransformPoint({0, 1, 0}) - transform.TransformPoint({0, 0, 0});
    EXPECT_NEAR(glm::length(hit->Normal), 1, 1e-5F) << c.name;
    EXPECT_NEAR(glm::dot(hit->Normal, Normalized(across)), 0, 1e-4F) << c.name;
    EXPECT_NEAR(glm::dot(hit->Normal, Normalized(up)), 0, 1e-4F) << c.name;
    EXPECT_LT(glm::dot(hit->Normal, direction), 0) << c.name << ": faces the ray";
  }
}

TEST_F(RaycastTest, MissesCollidersItMustSkip) {
  // Each case changes one thing about a quad that would be hit at distance 5; hence 4.9 is just
  // too short. The first case and the one with a matching mask do hit, which shows that the ray
  // itself is good.
  const struct {
    const char* name;
    std::function<void(Object&)> spoil;
    float maxDistance;
    LayerMask mask;
    bool hit;
  } cases[] = {
      {"nothing wrong", [](Object&) {}, 100, LayerMask::Everything(), true},
      {"collider disabled", [](Object& o) { o.GetComponent<Collider>()->SetEnabled(false); }, 100,
       LayerMask::Everything(), false},
      {"object inactive", [](Object& o) { o.SetActive(false); }, 100, LayerMask::Everything(), false},
      {"parent inactive",
       [](Object& o) {
         Object& parent = Object::Create("Parent");
         o.GetTransform().SetParent(&parent.GetTransform());
         // The object's own active flag is left alone; being under an inactive parent must be
         // enough to skip it.
         parent.SetActive(false);
       },
       100, LayerMask::Everything(), false},
      {"object being destroyed", [](Object& o) { Object::Destroy(o); }, 100, LayerMask::Everything(), false},
      {"layer outside the mask", [](Object& o) { o.SetLayer(LayerMask::NameToLayer("Rock")); }, 100,
       LayerMask::GetMask("Default", "Icon"), false},
      {"layer inside the mask", [](Object& o) { o.SetLayer(LayerMask::NameToLayer("Rock")); }, 100,
       LayerMask::GetMask("Rock"), true},
      {"beyond the distance", [](Object&) {}, 4.9F, LayerMask::Everything(), false},
      {"flattened across the ray", [](Object& o) { o.GetTransform().SetLocalScale({0, 1, 1}); }, 100,
       LayerMask::Everything(), false},
  };
  for (const auto& c : cases) {
    SceneManager::Reset();
    SceneManager::CreateScene("Test");
    Object& object = Quad("Quad");
    // The ray is cast right after this with no frame in between, so an object passed to Destroy
    // has to be skipped at once. Scaling x to 0 shrinks the quad to a line without area at x = 0,
    // and the ray passes at x = 0.1.
    c.spoil(object);
    EXPECT_EQ(Physics::Raycast(Ray({0.1F, 0.1F, -5}, {0, 0, 1}), c.maxDistance, c.mask).has_value(), c.hit) << c.name;
  }
}

TEST_F(RaycastTest, NearestColliderWins) {
  // The nearest target is created neither first nor last, so taking the first or the last hit
  // found would give the wrong one.
  Quad("Far", {0, 0, 5});
  Object& box = Object::Create("Box");
  box.GetTransform().SetPosition({0, 0, 1});
  box.AddComponent<BoxCollider>().Size = {0.5F, 0.5F, 0.5F};
  Quad("Near", {0, 0, 3});
  const Ray ray({0.1F, 0.1F, -5}, {0, 0, 1});

  auto hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider.Get(), box.GetComponent<Collider>());
  // The box is centred at z = 1 with half a depth of 0.25, so its front is at 0.75, which is 5.75
  // from z = -5.
  EXPECT_NEAR(hit->Distance, 5.75F, 1e-5F);
  ExpectNear(hit->Normal, {0, 0, -1}, 1e-5F, "box face");
  // A box has no triangles to number, so the index is -1.
  EXPECT_EQ(hit->TriangleIndex, -1);

  // With the box out of the way the quad at z = 3 is next, 8 from the origin of the ray.
  box.GetComponent<Collider>()->SetEnabled(false);
  hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider->Name(), "Near");
  EXPECT_NEAR(hit->Distance, 8, 1e-5F);
}

TEST_F(RaycastTest, ColliderKeepsTheMeshAsItWasSet) {
  Object& object = Quad("Dented");
  for (Vector3& vertex : quad->EditVertices()) vertex.z += 2;  // the drawn mesh moves; the collider must not
  const Ray ray({0.25F, 0.25F, -5}, {0, 0, 1});
  auto hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  // Still 5, the distance to the old plane z = 0; following the edited mesh would give 7.
  EXPECT_NEAR(hit->Distance, 5, 1e-5F);
  EXPECT_NEAR(hit->TextureCoord.x, 0.75F, 1e-5F);

  Object& copy = Object::Instantiate(object);
  auto& copied = *copy.GetComponent<MeshCollider>();
  EXPECT_EQ(copied.Geometry(), object.GetComponent<MeshCollider>()->Geometry()) << "clones share the copy";
  // The clone stands in the same place, so the original is switched off to make sure the hit comes
  // from the clone.
  object.SetActive(false);
  hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider.Get(), &copied);
  EXPECT_NEAR(hit->Distance, 5, 1e-5F);

  copied.SetSharedMesh(quad);  // an explicit mesh is copied as it is now
  hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->Distance, 7, 1e-5F);
  // SharedMesh returns the mesh that was assigned, not the collider's copy of its shape.
  EXPECT_EQ(copied.SharedMesh(), quad);
}

}  // namespace
}  // namespace Engine::Testing
