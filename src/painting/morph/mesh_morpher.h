#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/finger.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "painting/morph/finger_data.h"
#include "painting/morph/mesh_morpher_configuration.h"
#include "painting/morph/morph_vector_data.h"

namespace Engine {
class Camera;
class Collider;
class Mesh;
class Transform;
}  // namespace Engine

namespace Tessary {

class PlonketAudioManager;
class PlonketWrinkles;

/// Dents the rock's mesh under the fingers: vertices under a finger sink in, are dragged a little along its motion
/// and pulled toward it, and spring back when it lets go. Works on the processor, once a frame, on the rock's own
/// copy of the first mesh under its object, in the space of the first collider under it (which sits on the mesh's
/// object). While the rock is touched it plays the touch sounds of the `PlonketAudioManager` beside it, feeds the
/// `PlonketWrinkles` beside it and tells the game controller (`UserPlonk`). The onboarding pointer, while it plonks,
/// acts as one more finger of index `DEMO_FINGER_INDEX`, which sounds but is never the user's touch.
///
/// Cost a frame: one pass over the vertices per finger on the rock, one spring pass, a full vertex write and a
/// normal recomputation, even at rest. The per-vertex state is made once, on the first frame; a frame allocates
/// only its short finger list.
class MeshMorpher : public Engine::ComponentOf<MeshMorpher> {
 public:
  static constexpr int32_t DEMO_FINGER_INDEX = 99;

  MeshMorpher();
  ~MeshMorpher() override;
  static void Describe(Engine::Fields<MeshMorpher>& fields);

  std::shared_ptr<MeshMorpherConfiguration> Configuration;

  /// Deformation by fingers. Switching off also puts the surface at rest at once (`Reset`); either value silences
  /// the touch sounds.
  bool IsActive() const { return isActive_; }
  void SetIsActive(bool active);
  /// The weak painting-mode deformation: a fifth of the press, 70 % of the radius, a tenth of the pull and drag, no
  /// touch sounds, no wrinkles. Switching on releases every wrinkle.
  bool IsPaintMorph() const { return isPaintMorph_; }
  void SetIsPaintMorph(bool paintMorph);

  /// Forgets the fingers and the wrinkles and puts every vertex at rest, on the mesh too.
  void Reset();

  /// The last world point of a finger on the rock.
  Engine::Vector3 LatestFingerPos() const { return latestFingerPos_; }
  /// A user's finger moved on the rock by more than 0.05 world units in a frame since the last reset.
  bool IsFingerActive() const { return isFingerActive_; }
  /// A user's finger touched the rock since the last reset.
  bool IsFingerTouching() const { return isFingerTouching_; }
  /// Called with the frame's growth of the largest displacement (times half the mesh's z scale and the
  /// configuration's factor) when it exceeds 0.01.
  void SetMorphAction(std::function<void(float)> action) { morphAction_ = std::move(action); }

  /// Takes the rock's own mesh and builds the per-vertex state; runs on the first frame.
  void Init();
  /// Whether the finger is on the rock: not started over the UI, and the first collider a ray from the main camera
  /// meets is the rock's. Outside painting mode it starts or releases the finger's wrinkle.
  bool IsTouchingPlonket(const Engine::Finger& finger);

  /// The mesh being deformed; null before `Init`.
  const std::shared_ptr<Engine::Mesh>& Mesh() const { return mesh_; }
  /// Rest positions in the mesh's space; empty before `Init`.
  std::span<const Engine::Vector3> RestPositions() const { return origPos_; }
  std::span<const MorphVectorData> Vertices() const { return vecData_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  /// Appends the onboarding pointer's finger while it plonks, and once more as lifting after; true when appended.
  bool SetDemoFinger(std::vector<const Engine::Finger*>& fingers);
  /// What the touching fingers of a frame add up to, for the drag and press sounds.
  struct FrameSums {
    Engine::Vector3 Position{0};
    float Movement = 0;
    /// The last finger that went down this frame.
    const Engine::Finger* PressFinger = nullptr;
  };
  /// Deforms the surface under one finger on the rock and plays its lift and tap sounds.
  void ProcessFinger(const Engine::Finger& finger, FingerData& data, const Engine::Camera& camera, FrameSums& sums);
  void CalculateFingerTouch(const Engine::Finger& finger, size_t i, Engine::Vector3 lPos, Engine::Vector3 f,
                            Engine::Vector3 delta);
  void SwapBuffers();
  void UploadMesh();
  void Relax();
  void RunMorphAction();

  struct TrackedFinger {
    FingerData Data;
    bool Seen = false;
  };

  // Working strengths of the frame, from the configuration.
  float fingerRadius_ = 0, fingerPressStrength_ = 0, fingerSwipeStrength_ = 0, fingerPressLimit_ = 0,
        attractFactor_ = 0;
  bool isActive_ = false;
  bool isPaintMorph_ = false;
  std::shared_ptr<Engine::Mesh> mesh_;
  std::vector<MorphVectorData> vecData_;
  std::vector<Engine::Vector3> origPos_;
  std::vector<Engine::Vector3> newPos1_, newPos2_;
  std::vector<Engine::Vector3>* prevPos_ = &newPos2_;
  std::vector<Engine::Vector3>* newPos_ = &newPos1_;
  std::unordered_map<int32_t, TrackedFinger> fingerDataDict_;
  float currentPhysicsSpeed_ = 1;
  float lastFingerTouchTime_ = -9999;
  std::optional<Engine::Finger> demoFinger_;
  Engine::Vector3 latestFingerPos_{0};
  bool isFingerActive_ = false;
  bool isFingerTouching_ = false;
  Engine::Handle<PlonketAudioManager> plonketAudioManager_;
  Engine::Handle<PlonketWrinkles> plonketWrinkles_;
  Engine::Handle<Engine::Collider> col_;
  Engine::Handle<Engine::Transform> modelTransform_;
  float lastAudioPressTime_ = -1000, lastAudioReleaseTime_ = -1000;
  float meshScaleFactor_ = 1;
  float epsilon_ = 0.01F;
  float prevMaxDist_ = -10;
  float maxDistDiff_ = 0;
  std::function<void(float)> morphAction_;
  // Mesh space to world and back, taken once a frame.
  Engine::Matrix4 toWorld_{1}, toLocal_{1};
};

}  // namespace Tessary
