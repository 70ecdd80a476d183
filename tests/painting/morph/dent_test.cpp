#include <algorithm>
#include <string>

#include "engine/render/mesh.h"
#include "rock_fixture.h"

namespace Tessary::Testing {
namespace {

/// The deepest push of any vertex away from the camera, in world units.
float Depth(const std::vector<Engine::Vector3>& now, const std::vector<Engine::Vector3>& rest) {
  float depth = 0;
  for (size_t i = 0; i < now.size(); ++i) depth = std::max(depth, now[i].z - rest[i].z);
  return depth;
}

// The shipped tuning on a baked rock: the numbers a player feels, in full and in painting mode.
TEST_F(RockTest, APressDentsSoftlyAndTheRockSpringsBackCalmly) {
  const struct {
    bool paint;
    float leastDepth, mostDepth, mostReach;
  } rows[] = {{false, 0.08F, 0.25F, 0.6F}, {true, 0.01F, 0.05F, 0.45F}};
  const std::vector<Engine::Vector3> rest = WorldRest();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.paint ? "paint morph" : "full");
    const std::string name = row.paint ? "Paint" : "Full";
    morpher->SetIsPaintMorph(row.paint);
    morpher->Reset();
    Frames(60);
    const int finger = Press(ScreenOf({0, 0, 0}));
    std::vector<float> depths;
    for (int frame = 0; frame < 30; ++frame) {
      Frame();
      depths.push_back(Depth(WorldVertices(), rest));
    }
    const float depth = depths.back();
    const auto sunk = std::find_if(depths.begin(), depths.end(), [&](float d) { return d >= 0.9F * depth; });
    const int framesToNinetyPercent = static_cast<int>(sunk - depths.begin()) + 1;
    // How far out the dent reaches, measured where it is at least a tenth of its depth.
    const std::vector<Engine::Vector3> held = WorldVertices();
    float reach = 0;
    for (size_t i = 0; i < held.size(); ++i)
      if (held[i].z - rest[i].z > 0.1F * depth) reach = std::max(reach, glm::length(Engine::Vector2(rest[i])));

    Lift(finger);
    Frame();
    const float afterOneFrame = MaxDisplacement();
    int framesToRest = 1;
    while (MaxDisplacement() > 0.02F * depth && framesToRest < 120) {
      Frame();
      ++framesToRest;
    }
    RecordProperty(name + "DentDepth", std::to_string(depth));
    RecordProperty(name + "DentRadius", std::to_string(reach));
    RecordProperty(name + "PressSeconds", std::to_string(framesToNinetyPercent / 60.0F));
    RecordProperty(name + "AfterOneFrame", std::to_string(afterOneFrame / depth));
    RecordProperty(name + "RecoverySeconds", std::to_string(framesToRest / 60.0F));

    EXPECT_GT(depth, row.leastDepth) << "visible on a dome half a unit high";
    EXPECT_LT(depth, row.mostDepth) << "soft";
    EXPECT_GT(reach, 0.25F);
    EXPECT_LT(reach, row.mostReach) << "about a fingertip";
    EXPECT_GT(framesToNinetyPercent, 6) << "sinks in, not at once";
    EXPECT_GT(afterOneFrame, 0.5F * depth) << "no snap back in one frame";
    EXPECT_GT(framesToRest, 15);
    EXPECT_LE(framesToRest, 45) << "back at rest in about half a second";
  }
}

TEST_F(RockTest, NormalsFollowTheDent) {
  // At rest the recomputed normals agree with the baker's.
  const auto baked = morpher->Mesh()->Normals();
  std::vector<Engine::Vector3> before(baked.begin(), baked.end());
  morpher->Mesh()->RecalculateNormals();
  int agreeing = 0;
  for (size_t i = 0; i < before.size(); ++i) agreeing += glm::dot(before[i], morpher->Mesh()->Normals()[i]) > 0.9F;
  EXPECT_GT(agreeing, static_cast<int>(before.size()) * 95 / 100);

  const std::vector<Engine::Vector3> rest = WorldRest();
  Press(ScreenOf({0, 0, 0}));
  Frames(20);
  // On the dent's slope the surface now faces in, toward the dent's centre.
  const auto normals = morpher->Mesh()->Normals();
  int tilted = 0, slope = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    const float out = glm::length(Engine::Vector2(rest[i]));
    if (rest[i].z > -0.3F || out < 0.2F || out > 0.35F) continue;
    ++slope;
    const Engine::Vector3 world = meshTransform->TransformDirection(normals[i]);
    const Engine::Vector3 was = meshTransform->TransformDirection(before[i]);
    tilted += glm::dot(Engine::Vector2(world) - Engine::Vector2(was), Engine::Vector2(rest[i])) < 0;
  }
  ASSERT_GT(slope, 10);
  EXPECT_GT(tilted, slope * 9 / 10);
}

}  // namespace
}  // namespace Tessary::Testing
