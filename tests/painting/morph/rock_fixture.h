#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/finger.h"
#include "engine/scene/component.h"
#include "game/audio/plonket_audio_manager.h"
#include "game/tessary_manager.h"
#include "painting/morph/mesh_morpher.h"
#include "painting/morph/mesh_morpher_configuration.h"
#include "painting/morph/plonket_wrinkles.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tessary::Testing {

/// The source tree's content folder.
std::filesystem::path ShippedContent();

/// Stands in for the rock's touch sounds and writes down what they were asked, with the game time.
class RecordingAudio : public Engine::ComponentOf<RecordingAudio, PlonketAudioManager> {
 public:
  struct Played {
    std::string Sound;
    float Time = 0;
    float Value = 0;
  };
  std::vector<Played> Log;
  int Moves = 0, NoMoves = 0;
  float LastMoveSpeed = 0;

  void Press(const Engine::Finger& finger) override;
  void Release(float volume) override;
  void Tap(const Engine::Finger& finger) override;
  void Move(Engine::Vector3 position, float speed) override;
  void NoMove() override;
  /// The names of the press, release and tap sounds, in order.
  std::vector<std::string> Sounds() const;
};

/// Stands in for the game controller and writes down every plonk notice.
class PlonkRecorder : public Engine::ComponentOf<PlonkRecorder, TessaryManager> {
 public:
  std::vector<bool> Plonks;
  void UserPlonk(bool up) override { Plonks.push_back(up); }
};

/// The baked Mushroom as the game shows it: a root with the morpher, its wrinkles and its sounds, a pose child and
/// the "Mesh" turned 180 degrees about y, seen by a main camera 10 units before it. Fingers are simulated input.
class RockTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Input, then one frame of the scene, `seconds` long.
  static void Frame(float seconds = 1.0F / 60);
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  /// The shipped tuning, as a copy that a test may change.
  std::shared_ptr<MeshMorpherConfiguration> Tuning() const;
  Engine::Vector2 ScreenOf(Engine::Vector3 world) const;
  /// Puts a finger down at the world point's screen position; it is listed from the next frame.
  static int Press(Engine::Vector2 screen);
  static void MoveTo(int finger, Engine::Vector2 screen);
  static void Lift(int finger);

  /// World-space vertex positions of the deformed mesh and of its rest pose.
  std::vector<Engine::Vector3> WorldVertices() const;
  std::vector<Engine::Vector3> WorldRest() const;
  /// The largest distance of a vertex from its rest position, in world units.
  float MaxDisplacement() const;

  Engine::Camera* camera = nullptr;
  Engine::Object* rock = nullptr;
  Engine::Transform* meshTransform = nullptr;
  MeshMorpher* morpher = nullptr;
  PlonketWrinkles* wrinkles = nullptr;
  RecordingAudio* audio = nullptr;
  PlonkRecorder* controller = nullptr;
};

}  // namespace Tessary::Testing
