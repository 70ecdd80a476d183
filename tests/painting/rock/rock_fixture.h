#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/animation/animation_assets.h"
#include "engine/animation/animator.h"
#include "engine/app/scene_step.h"
#include "engine/assets/assets.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_fixture.h"
#include "game/backgrounds/background_manager.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/mesh_pinch_pan.h"
#include "painting/rock/plonket_rotator.h"
#include "support/source_tree.h"

namespace Tessary::Testing {

/// A box 3 wide, 2 high and 1 deep round its origin.
inline std::shared_ptr<Engine::Mesh> BoxMesh() {
  auto mesh = std::make_shared<Engine::Mesh>();
  std::vector<Engine::Vector3> corners;
  for (float x : {-1.5F, 1.5F})
    for (float y : {-1.0F, 1.0F})
      for (float z : {-0.5F, 0.5F}) corners.emplace_back(x, y, z);
  mesh->SetVertices(std::move(corners));
  return mesh;
}

/// A rock built as the game builds one: root "Rock" with the rotator, the shipped state machine and the mesh
/// animator, "Pose" below it and "Mesh" (box mesh, renderer, collider, turned 180 degrees about y) below that; the
/// pinch-pan added and initialised last. The main camera stands 10 before the rock; the game controller and the
/// background exist. A frame runs input, Update, the animators and LateUpdate, as the loop does. Positions above
/// y = 800 are over the UI.
class MovingRockTest : public Engine::Testing::SceneTest {
 protected:
  static constexpr float kFrame = 1.0F / 60;

  void SetUp() override {
    SceneTest::SetUp();
    Engine::Input::Reset();
    Engine::Input::SetOverUiTest([](Engine::Vector2 screen) { return screen.y > 800; });
    Engine::Screen::SetGameSize(540, 960);
    Engine::Assets::SetRoot(SourceTree() / "content");
    Engine::AnimationAssets::Clear();

    Engine::Object& eye = Engine::Object::Create("Main Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<Engine::Camera>();
    manager = &Engine::Object::Create("TessaryManager").AddComponent<TessaryManager>();
    background = &Engine::Object::Create("Background").AddComponent<BackgroundManager>();

    rock = &Engine::Object::Create("Rock");
    rock->SetActive(false);
    Engine::Object& pose = Engine::Object::Create("Pose", &rock->GetTransform());
    Engine::Object& mesh = Engine::Object::Create("Mesh", &pose.GetTransform());
    mesh.GetTransform().SetLocalEulerAngles({0, 180, 0});
    mesh.AddComponent<Engine::MeshFilter>().SetSharedMesh(BoxMesh());
    mesh.AddComponent<Engine::MeshRenderer>();
    collider = &mesh.AddComponent<Engine::BoxCollider>();
    if (withPainter) painter = &rock->AddComponent<MeshPainter>();
    rotator = &rock->AddComponent<PlonketRotator>();
    rotator->speedFactor = 6;
    rock->AddComponent<Engine::Animator>().SetController("rocks/rock_animator.json");
    animator = &rock->AddComponent<MeshAnimator>();
    rock->SetActive(true);
    pinchPan = &rock->AddComponent<MeshPinchPan>().Initialize();
    TessaryManager::SetCurrentRock(rock, nullptr);
    part = rotator->RotatingPart();
  }

  void TearDown() override {
    TessaryManager::SetCurrentRock(nullptr, nullptr);
    SceneTest::TearDown();
    Engine::Input::Reset();
    Engine::AnimationAssets::Clear();
  }

  static void Frame(float seconds = kFrame) {
    Engine::StepScene(seconds, [seconds] { Engine::Input::Update(seconds); });
  }
  static void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  /// Puts fingers down (they take effect with the next frame) and gives their indices.
  static std::vector<int> Press(std::initializer_list<Engine::Vector2> positions) {
    std::vector<int> fingers;
    for (Engine::Vector2 position : positions) fingers.push_back(Engine::Input::AddSimulatedFinger(position));
    return fingers;
  }
  /// Moves every finger by `step` once a frame for `frames` frames.
  static void Drag(const std::vector<int>& fingers, Engine::Vector2 step, int frames) {
    for (int i = 0; i < frames; ++i) {
      for (int finger : fingers)
        Engine::Input::MoveSimulatedFinger(finger, Engine::Input::FindFinger(finger)->ScreenPosition + step);
      Frame();
    }
  }
  /// Lifts every finger and lets the lift pass.
  static void LiftAll() {
    for (const Engine::Finger* finger : Engine::Input::FingersDown())
      Engine::Input::RemoveSimulatedFinger(finger->Index);
    Frames(2);
  }

  /// Where the zoom-and-pan source is, on screen.
  Engine::Vector2 SourceOnScreen() const {
    return Engine::Vector2(camera->WorldToScreenPoint(MeshPinchPan::Source()->Position()));
  }
  static void SetSourceScale(float scale) { MeshPinchPan::Source()->SetLocalScale(Engine::Vector3(scale)); }

  /// Set before SetUp: the rock gets a painter first, as templates have.
  bool withPainter = false;
  MeshPainter* painter = nullptr;
  Engine::Camera* camera = nullptr;
  TessaryManager* manager = nullptr;
  BackgroundManager* background = nullptr;
  Engine::Object* rock = nullptr;
  Engine::Transform* part = nullptr;
  Engine::Collider* collider = nullptr;
  PlonketRotator* rotator = nullptr;
  MeshAnimator* animator = nullptr;
  MeshPinchPan* pinchPan = nullptr;
};

}  // namespace Tessary::Testing
