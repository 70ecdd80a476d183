/*
 * Builds the scene the morph tests share, a camera facing the baked Mushroom mesh, and gives them
 * simulated fingers, frame stepping and vertices in world space. SetUp resets the global scene,
 * time, input and assets before it creates anything, because these outlive a single test. Fingers
 * go from world to screen through the camera, and vertices from mesh space to world through the
 * mesh's transform. The audio component records its calls instead of playing them, so tests can
 * read them back between frames.
 */
#include "rock_fixture.h"

#include <algorithm>

#include "engine/app/scene_step.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/mesh.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "support/source_tree.h"
#include "tools/bake/pebble_mesh.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

std::shared_ptr<Engine::Mesh> BakedMushroom() {
  const PebbleMesh pebble = ReadMeshFile(std::filesystem::path(TESSARY_BAKED_CONTENT) / "rocks/Mushroom/mesh.bin");
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetVertices(pebble.Vertices);
  mesh->SetNormals(pebble.Normals);
  mesh->SetUV(pebble.UV);
  // 16-bit indices cannot address more than 65536 vertices. The wider format is set before the
  // triangles so that they are stored in it.
  if (pebble.Vertices.size() > 0xFFFF) mesh->SetIndexFormat(Engine::IndexFormat::UInt32);
  mesh->SetTriangles(pebble.Triangles);
  return mesh;
}

}  // namespace

std::filesystem::path ShippedContent() { return SourceTree() / "content"; }

void RecordingAudio::Press(const Engine::Finger&) {
  Log.push_back({"press", static_cast<float>(Engine::Time::GameTime())});
}
void RecordingAudio::Release(float volume) {
  // Only a release stores a volume; press and tap leave that value at its default.
  Log.push_back({"release", static_cast<float>(Engine::Time::GameTime()), volume});
}
void RecordingAudio::Tap(const Engine::Finger&) {
  Log.push_back({"tap", static_cast<float>(Engine::Time::GameTime())});
}
// Moves are counted and not logged, so Sounds() lists just presses, releases and taps in the order
// they came.
void RecordingAudio::Move(Engine::Vector3, float speed) {
  ++Moves;
  LastMoveSpeed = speed;
}
void RecordingAudio::NoMove() { ++NoMoves; }

std::vector<std::string> RecordingAudio::Sounds() const {
  std::vector<std::string> names;
  for (const Played& played : Log) names.push_back(played.Sound);
  return names;
}

void RockTest::SetUp() {
  Engine::SceneManager::Reset();
  Engine::Time::Reset();
  Engine::Input::Reset();
  Engine::Assets::SetRoot(ShippedContent());
  Engine::SceneManager::CreateScene("Test");

  controller = &Engine::Object::Create("TessaryManager").AddComponent<PlonkRecorder>();
  Engine::Object& eye = Engine::Object::Create("Main Camera");
  eye.GetTransform().SetPosition({0, 0, -10});
  camera = &eye.AddComponent<Engine::Camera>();

  rock = &Engine::Object::Create("Mushroom");
  Engine::Object& pose = Engine::Object::Create("Pose", &rock->GetTransform());
  Engine::Object& meshObject = Engine::Object::Create("Mesh", &pose.GetTransform());
  meshTransform = &meshObject.GetTransform();
  // The half turn about y flips x and z between mesh and world space, so tests must transform
  // vertices and normals before comparing them with world positions.
  meshTransform->SetLocalEulerAngles({0, 180, 0});
  meshObject.AddComponent<Engine::MeshFilter>().SetSharedMesh(BakedMushroom());
  meshObject.AddComponent<Engine::MeshCollider>();

  audio = &rock->AddComponent<RecordingAudio>();
  wrinkles = &rock->AddComponent<PlonketWrinkles>();
  wrinkles->settings = Engine::Assets::LoadRecord<PlonketWrinklesSettings>("rocks/rock_wrinkles.json");
  morpher = &rock->AddComponent<MeshMorpher>();
  // The configuration is in place before the morpher is switched on and before the first frame
  // runs.
  morpher->Configuration = Tuning();
  morpher->SetIsActive(true);
  Frame();
  // Drops whatever switching on and the first frame recorded, so each test counts from zero.
  audio->Log.clear();
  audio->Moves = audio->NoMoves = 0;
}

void RockTest::TearDown() {
  // The global pointer may refer to a panel in the test's scene, so it is cleared before that
  // scene is reset.
  PlonketUI::FingerPanel = nullptr;
  Engine::SceneManager::Reset();
  Engine::Input::Reset();
  Engine::Assets::Reset();
}

void RockTest::Frame(float seconds) {
  // Input is handed over as a callback, so StepScene decides when in the frame the fingers are
  // updated. Both use the same duration.
  Engine::StepScene(seconds, [seconds] { Engine::Input::Update(seconds); });
}

std::shared_ptr<MeshMorpherConfiguration> RockTest::Tuning() const {
  // Each call makes a new copy, so a test can change its fields without altering the loaded record
  // or another test's tuning.
  return std::make_shared<MeshMorpherConfiguration>(
      *Engine::Assets::LoadRecord<MeshMorpherConfiguration>("rocks/rock_morpher.json"));
}

Engine::Vector2 RockTest::ScreenOf(Engine::Vector3 world) const {
  return Engine::Vector2(camera->WorldToScreenPoint(world));
}

int RockTest::Press(Engine::Vector2 screen) { return Engine::Input::AddSimulatedFinger(screen); }
void RockTest::MoveTo(int finger, Engine::Vector2 screen) { Engine::Input::MoveSimulatedFinger(finger, screen); }
void RockTest::Lift(int finger) { Engine::Input::RemoveSimulatedFinger(finger); }

std::vector<Engine::Vector3> RockTest::WorldVertices() const {
  std::vector<Engine::Vector3> world;
  for (Engine::Vector3 vertex : morpher->Mesh()->Vertices()) world.push_back(meshTransform->TransformPoint(vertex));
  return world;
}

std::vector<Engine::Vector3> RockTest::WorldRest() const {
  std::vector<Engine::Vector3> world;
  for (Engine::Vector3 vertex : morpher->RestPositions()) world.push_back(meshTransform->TransformPoint(vertex));
  return world;
}

float RockTest::MaxDisplacement() const {
  // Both lists follow the mesh's vertex order, so equal indices are the same vertex. The result is
  // in world units and is 0 for a rock at rest.
  const std::vector<Engine::Vector3> now = WorldVertices(), rest = WorldRest();
  float largest = 0;
  for (size_t i = 0; i < now.size(); ++i) largest = std::max(largest, glm::distance(now[i], rest[i]));
  return largest;
}

}  // namespace Tessary::Testing
