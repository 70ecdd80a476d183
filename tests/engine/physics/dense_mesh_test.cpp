/*
 * Checks the collider's tree on a sphere of about 20,000 triangles, for correctness and for speed.
 * Random rays are first cast through Physics::Raycast under the clock, and a sample of them is
 * then compared with BruteForce, which tests every triangle in world space. Results are stored
 * during the timed loop so that the checks do not count towards the time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/triangle_intersection.h"
#include "engine/render/components/test_meshes.h"
#include "engine/scene/scene_fixture.h"

namespace Engine::Testing {
namespace {

using Clock = std::chrono::steady_clock;

/// The nearest hit over every triangle, without the tree.
std::optional<float> BruteForce(const CollisionMesh& mesh, const Matrix4& localToWorld, const Ray& ray) {
  std::optional<float> nearest;
  for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
    auto corners = mesh.Triangle(triangle);
    for (Vector3& corner : corners) corner = Vector3(localToWorld * Vector4(corner, 1));
    // The nearest distance so far is passed as the limit, so a later hit replaces it only when it
    // lies within that.
    const auto hit = IntersectTriangle(ray, corners[0], corners[1], corners[2], nearest.value_or(1e9F));
    if (hit) nearest = hit->Distance;
  }
  return nearest;
}

TEST_F(SceneTest, RaycastOnADenseSphereMatchesEveryTriangleAndIsFast) {
  const auto sphere = UnitSphere(100, 101);
  Object& rock = Object::Create("Rock");
  rock.GetTransform().SetPosition({0.3F, -0.2F, 4});
  rock.GetTransform().SetEulerAngles({10, 70, -25});
  // Uneven and mirrored on top of the rotation, so distances measured in local space would not
  // match those in the world.
  rock.GetTransform().SetLocalScale({1.2F, 0.8F, -1});
  auto& collider = rock.AddComponent<MeshCollider>();
  const auto buildStart = Clock::now();
  // The tree is built inside this call, which is why the clock runs around it.
  collider.SetSharedMesh(sphere);
  const double buildMs = std::chrono::duration<double, std::milli>(Clock::now() - buildStart).count();
  ASSERT_GE(collider.Geometry()->TriangleCount(), 19'900);

  // Rays from a shell around the rock towards points near it; some pass by.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1);
  const auto around = [&](float radius) {
    return Normalized(Vector3(unit(random), unit(random), unit(random))) * radius;
  };
  const Vector3 centre = rock.GetTransform().Position();
  std::vector<Ray> rays;
  for (int i = 0; i < 2000; ++i) {
    const Vector3 origin = centre + around(4);
    const Vector3 aim = centre + around(1.3F) * std::abs(unit(random));
    rays.emplace_back(origin, aim - origin);
  }

  std::vector<std::optional<RaycastHit>> hits(rays.size());
  const auto castStart = Clock::now();
  for (size_t i = 0; i < rays.size(); ++i) hits[i] = Physics::Raycast(rays[i]);
  const double castUs =
      std::chrono::duration<double, std::micro>(Clock::now() - castStart).count() / static_cast<double>(rays.size());
  std::printf("20k-triangle sphere: tree built in %.2f ms, %.2f us a raycast\n", buildMs, castUs);
  RecordProperty("RaycastMicroseconds", std::to_string(castUs));
  // An average over all 2000 rays, so one slow cast does not fail the test by itself.
  EXPECT_LT(castUs, 250);

  int hitCount = 0;
  // Every fourth ray gives 500 checks, already about ten million triangle tests by brute force.
  for (size_t i = 0; i < rays.size(); i += 4) {
    const auto expected = BruteForce(*collider.Geometry(), rock.GetTransform().LocalToWorld(), rays[i]);
    // Has to stop the test on a mismatch, because the distance is read from hits[i] below.
    ASSERT_EQ(hits[i].has_value(), expected.has_value()) << "ray " << i;
    if (!expected) continue;
    ++hitCount;
    EXPECT_NEAR(hits[i]->Distance, *expected, 1e-4F) << "ray " << i;
  }
  // Guards against an empty success: if every ray missed on both sides, the comparisons above
  // would all pass.
  EXPECT_GT(hitCount, 100);
}

}  // namespace
}  // namespace Engine::Testing
