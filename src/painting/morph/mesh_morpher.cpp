/*
 * Moves the vertices of a mesh under the touching fingers and lets them spring back, once a frame
 * in Update. Awake finds the neighbours, Start calls Init for the mesh copy and the per-vertex
 * state, and Update runs the fingers, the spring, the morph action and the upload in that order.
 * Positions live in two buffers: a finger pass reads prevPos_ and writes newPos_, and SwapBuffers
 * turns the result of one pass into the input of the next. The buffers, origPos_ and vecData_
 * share one vertex index and one length, which Init sets.
 */
#include "painting/morph/mesh_morpher.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "foundation/legacy/game_utils_math.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/math/ease_func.h"
#include "game/audio/plonket_audio_manager.h"
#include "game/tessary_manager.h"
#include "painting/morph/plonket_wrinkles.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Kelvorin::Extended::Common::Utilities::Eased;
using Kelvorin::Extended::Common::Utilities::EaseFunc;

/// The longest finger step of one frame, in world units.
constexpr float kMaxFingerStep = 0.2F;
/// A finger step that counts as the user moving on the rock.
constexpr float kActiveStep = 0.05F;
/// Touch sounds of one kind are at least this far apart, and a release needs a touch at least this old; seconds.
constexpr float kSoundSpacing = 0.5F;

Vector3 Transformed(const Engine::Matrix4& matrix, Vector3 point) {
  return Vector3(matrix * Engine::Vector4(point, 1));
}

float Now() { return static_cast<float>(Engine::Time::GameTime()); }

/// A copy of the streams and triangles, so that deforming it leaves the shared asset alone.
std::shared_ptr<Engine::Mesh> OwnCopy(const Engine::Mesh& shared) {
  auto own = std::make_shared<Engine::Mesh>();
  own->SetVertices({shared.Vertices().begin(), shared.Vertices().end()});
  own->SetNormals({shared.Normals().begin(), shared.Normals().end()});
  own->SetUV({shared.UV().begin(), shared.UV().end()});
  own->SetUV2({shared.UV2().begin(), shared.UV2().end()});
  own->SetColors({shared.Colors().begin(), shared.Colors().end()});
  own->SetIndexFormat(shared.IndexFormat());
  own->SetTriangles({shared.Triangles().begin(), shared.Triangles().end()});
  own->MarkDynamic();
  return own;
}

}  // namespace

MeshMorpher::MeshMorpher() = default;
MeshMorpher::~MeshMorpher() = default;

void MeshMorpher::Describe(Engine::Fields<MeshMorpher>& fields) {
  fields.Field("Configuration", &MeshMorpher::Configuration)
      .Property<bool>("IsActive", &MeshMorpher::IsActive, &MeshMorpher::SetIsActive)
      .Property<bool>("IsPaintMorph", &MeshMorpher::IsPaintMorph, &MeshMorpher::SetIsPaintMorph)
      .Operation("Reset", &MeshMorpher::Reset);
}

// Without a collider modelTransform_ is null too: IsTouchingPlonket then returns false and Update
// processes no finger, while the spring still runs.
void MeshMorpher::Awake() {
  plonketAudioManager_ = GetComponent<PlonketAudioManager>();
  plonketWrinkles_ = GetComponent<PlonketWrinkles>();
  col_ = GetObject().GetComponentInChildren<Engine::Collider>();
  modelTransform_ = col_ ? &col_->GetTransform() : nullptr;
}

void MeshMorpher::Start() {
  const Engine::Transform* meshObject = GameUtils::DeepChild(GetTransform(), "Mesh");
  meshScaleFactor_ = meshObject ? meshObject->LocalScale().z : 1;
  lastAudioPressTime_ = lastAudioReleaseTime_ = -1000;
  Init();
}

// Without a mesh origPos_ is empty, so the per-vertex loops do nothing and the null mesh_ skips
// the upload. The buffers and vecData_ are filled after origPos_ because they take their contents
// or length from it.
void MeshMorpher::Init() {
  Engine::MeshFilter* filter = GetObject().GetComponentInChildren<Engine::MeshFilter>();
  mesh_ = filter && filter->SharedMesh() ? OwnCopy(*filter->SharedMesh()) : nullptr;
  if (mesh_) filter->SetSharedMesh(mesh_);
  if (mesh_) {
    origPos_.assign(mesh_->Vertices().begin(), mesh_->Vertices().end());
  } else {
    origPos_.clear();
  }
  // A negative value marks that no displacement has been measured yet, so RunMorphAction makes no
  // call on its first run.
  prevMaxDist_ = -10;
  newPos1_ = origPos_;
  newPos2_ = origPos_;
  vecData_.assign(origPos_.size(), MorphVectorData(false));
  newPos_ = &newPos1_;
  prevPos_ = &newPos2_;
  fingerDataDict_.clear();
}

void MeshMorpher::SetIsActive(bool active) {
  isActive_ = active;
  if (!active) Reset();
  if (PlonketAudioManager* audio = plonketAudioManager_.Get()) {
    audio->NoMove();
    audio->StopAll();
  }
}

void MeshMorpher::SetIsPaintMorph(bool paintMorph) {
  isPaintMorph_ = paintMorph;
  if (PlonketWrinkles* wrinkles = plonketWrinkles_.Get(); paintMorph && wrinkles) wrinkles->ReleaseAll();
}

void MeshMorpher::Reset() {
  fingerDataDict_.clear();
  if (PlonketWrinkles* wrinkles = plonketWrinkles_.Get()) wrinkles->Clear();
  demoFinger_.reset();
  currentPhysicsSpeed_ = 1;
  lastFingerTouchTime_ = -9999;
  latestFingerPos_ = Vector3(0);
  isFingerActive_ = isFingerTouching_ = false;
  for (MorphVectorData& vertex : vecData_) vertex.Reset();
  // Filling one buffer is enough: the next swap makes it the source, and the other is overwritten
  // whole before it is read.
  std::copy(origPos_.begin(), origPos_.end(), newPos_->begin());
  if (mesh_) UploadMesh();
}

// Besides answering, it starts and releases wrinkles, so Update calls it before ProcessFinger,
// whose wrinkle factor has an effect only on a wrinkle that already exists.
bool MeshMorpher::IsTouchingPlonket(const Engine::Finger& finger) {
  if (finger.StartedOverUi) return false;
  const Engine::Camera* camera = Engine::Camera::Main();
  const std::optional<Engine::RaycastHit> hit =
      camera ? Engine::Physics::Raycast(camera->ScreenPointToRay(finger.ScreenPosition)) : std::nullopt;
  const bool touching = hit && col_ && hit->Collider.Get() == col_.Get();
  if (isPaintMorph_) return touching;
  if (PlonketWrinkles* wrinkles = plonketWrinkles_.Get()) {
    if (finger.Up || !touching) {
      wrinkles->ReleaseWrinkle(finger.Index);
    } else {
      wrinkles->SetWrinkle(finger.Index, *hit);
    }
  }
  return touching;
}

// Steps the pointer's finger through a touch: Down in the first frame, held while the panel
// plonks, Up for one frame afterwards, then gone. The list gets a pointer into demoFinger_, so it
// must be used before that finger is reset.
bool MeshMorpher::SetDemoFinger(std::vector<const Engine::Finger*>& fingers) {
  const FingerPanel* panel = PlonketUI::FingerPanel.Get();
  if (isActive_ && panel && panel->isPlonking()) {
    const Vector3 point = panel->pointPos();
    const Vector2 screen(point.x, point.y);
    if (!demoFinger_) {
      demoFinger_ = Engine::Finger{.Index = DEMO_FINGER_INDEX,
                                   .ScreenPosition = screen,
                                   .LastScreenPosition = screen,
                                   .StartScreenPosition = screen,
                                   .Age = 0,
                                   .TotalMovement = 0,
                                   .Down = true,
                                   .StartedOverUi = false};
    } else {
      demoFinger_->Down = false;
      demoFinger_->Age += Engine::Time::UnscaledDeltaTime();
    }
    demoFinger_->LastScreenPosition = demoFinger_->ScreenPosition;
    demoFinger_->ScreenPosition = screen;
    fingers.push_back(&*demoFinger_);
    return true;
  }
  if (demoFinger_ && !demoFinger_->Up) {
    // Reads as lifted this frame.
    demoFinger_->Down = false;
    demoFinger_->Up = true;
    fingers.push_back(&*demoFinger_);
    return true;
  }
  demoFinger_.reset();
  return false;
}

void MeshMorpher::Update() {
  if (!Configuration) return;
  const MeshMorpherConfiguration& config = *Configuration;
  // The influence starts each frame at 1 so that fingers can only lower it before Relax reads it;
  // a permanently fixed vertex gets 0 and stays out of the spring.
  for (MorphVectorData& vertex : vecData_) {
    if (!vertex.isBubble) vertex.physicsInfluenceFactor = vertex.isPermanentlyFixed ? 0 : 1;
    vertex.isFlipped = false;
  }
  fingerPressStrength_ = config.fingerPressStrength * (isPaintMorph_ ? 0.2F : 1);
  fingerRadius_ = config.fingerRadius * (isPaintMorph_ ? 0.7F : 1);
  attractFactor_ = config.attractFactor / 100 * (isPaintMorph_ ? 0.1F : 1);
  fingerSwipeStrength_ = config.fingerSwipeStrength * (isPaintMorph_ ? 0.1F : 1);
  fingerPressLimit_ = config.fingerPressLimit;

  std::vector<const Engine::Finger*> fingers =
      isActive_ ? Engine::Input::Fingers() : std::vector<const Engine::Finger*>{};
  SetDemoFinger(fingers);

  // Fingers not listed this frame keep Seen false and are made inactive below, so that a later
  // touch with the same index gets a fresh start position.
  for (auto& [index, tracked] : fingerDataDict_) tracked.Seen = false;
  FrameSums sums;
  const Engine::Camera* camera = Engine::Camera::Main();
  if (modelTransform_) {
    toWorld_ = modelTransform_->LocalToWorld();
    toLocal_ = glm::inverse(toWorld_);
  }

  for (const Engine::Finger* finger : fingers) {
    TrackedFinger& tracked = fingerDataDict_[finger->Index];
    tracked.Seen = true;
    FingerData& data = tracked.Data;
    const bool touching = IsTouchingPlonket(*finger);
    // data.isActive still holds last frame's state here: a finger off the rock goes on only if it
    // was deforming before, so one that starts beside the rock does nothing until it slides onto
    // it.
    if ((touching || (config.keepMorphingOutside && data.isActive)) && camera && modelTransform_) {
      ProcessFinger(*finger, data, *camera, sums);
    } else {
      data.isActive = false;
    }
  }

  for (auto& [index, tracked] : fingerDataDict_)
    if (!tracked.Seen) tracked.Data.isActive = false;

  if (PlonketAudioManager* audio = isPaintMorph_ ? nullptr : plonketAudioManager_.Get()) {
    if (fingers.empty()) {
      audio->NoMove();
    } else {
      audio->Move(sums.Position, sums.Movement);
      if (sums.PressFinger && Now() - lastAudioPressTime_ > kSoundSpacing) {
        audio->Press(*sums.PressFinger);
        lastAudioPressTime_ = Now();
      }
    }
  }

  // After these two lines prevPos_ keeps the positions from before the spring, and newPos_ holds a
  // copy that Relax moves in place.
  SwapBuffers();
  std::copy(prevPos_->begin(), prevPos_->end(), newPos_->begin());
  Relax();
  RunMorphAction();
  if (mesh_) UploadMesh();
  currentPhysicsSpeed_ = Engine::Lerp(currentPhysicsSpeed_, config.physicsSpeed, GameUtils::LerpTimeFactor(0.2F));
}

void MeshMorpher::ProcessFinger(const Engine::Finger& finger, FingerData& data, const Engine::Camera& camera,
                                FrameSums& sums) {
  const MeshMorpherConfiguration& config = *Configuration;
  // Both screen points are taken at the same depth, the camera's distance to the model, so their
  // difference is the finger's motion near the rock in world units.
  const float distance = glm::distance(modelTransform_->Position(), camera.GetTransform().Position());
  const Vector3 p0 = camera.ScreenToWorldPoint(Vector3(finger.LastScreenPosition, distance));
  const Vector3 p1 = camera.ScreenToWorldPoint(Vector3(finger.ScreenPosition, distance));
  if (finger.Down || !data.isActive) {
    data.startPosition = p1;
    data.isActive = true;
  }
  latestFingerPos_ = p1;

  Vector3 delta = p1 - p0;
  float moved = glm::length(delta);
  // A step of 0.5 is shortened to 0.2 with its direction kept, so that a fast swipe does not drag
  // vertices far in one frame; p1 itself stays as it is.
  if (moved > kMaxFingerStep) {
    delta *= kMaxFingerStep / moved;
    moved = kMaxFingerStep;
  }

  const float fromStart = glm::distance(Vector2(p1), Vector2(data.startPosition));
  // With the default settings the effect falls from 1 at the touch's start to 0.5 at 1.5 units and
  // 0 at 3.
  const float effect =
      Eased(1, config.fingerEffectAtMaxDistance, fromStart, config.maxFingerDistanceFromOrigin, EaseFunc::Linear);
  // The products carry over to the next finger of the frame.
  fingerPressStrength_ *= effect * std::pow(GameUtils::ScaleTimeFactor(0.2F, 5), 0.3F);
  attractFactor_ *= effect;
  fingerSwipeStrength_ *= effect;
  if (PlonketWrinkles* wrinkles = plonketWrinkles_.Get()) wrinkles->SetWrinkleFactor(finger.Index, effect);

  const float now = Now();
  if (finger.Index != DEMO_FINGER_INDEX) {
    if (TessaryManager* manager = TessaryManager::Instance()) manager->UserPlonk(finger.Up);
    isFingerTouching_ = true;
    lastFingerTouchTime_ = now;
    if (moved > kActiveStep) isFingerActive_ = true;
  }

  PlonketAudioManager* audio = isPaintMorph_ ? nullptr : plonketAudioManager_.Get();
  if (finger.Up && finger.Age > kSoundSpacing && now - lastAudioReleaseTime_ > kSoundSpacing) {
    if (audio) audio->Release(effect * effect);
    lastAudioReleaseTime_ = now;
  }
  if (finger.Tap && audio) audio->Tap(finger);

  const int steps = std::max(1, std::min(5, static_cast<int>(std::ceil(moved / 0.4F))));
  sums.Position += p1;
  sums.Movement += moved;
  if (finger.Down) sums.PressFinger = &finger;

  for (int step = 0; step < steps; ++step) {
    // CalculateFingerTouch must write next[i] on each of its paths, because after this swap the
    // buffer called newPos_ still holds older positions.
    SwapBuffers();
    const Vector3 point = p0 + (p1 - p0) * Engine::Clamp01(static_cast<float>(step) / static_cast<float>(steps));
    for (size_t k = 0; k < origPos_.size(); ++k) CalculateFingerTouch(finger, k, (*prevPos_)[k], point, delta);
  }
}

// Moves vertex i, at lPos in mesh space, for a finger at the world point f. The work is done in
// world space and turned back at the end; besides the position it changes only the vertex's
// velocity, on a lift, or its influence, while pressed.
void MeshMorpher::CalculateFingerTouch(const Engine::Finger& finger, size_t i, Vector3 lPos, Vector3 f, Vector3 delta) {
  std::vector<Vector3>& next = *newPos_;
  const Vector3 world = Transformed(toWorld_, lPos);
  const float dx = world.x - f.x, dy = world.y - f.y;
  // Only x and y count: the camera looks along z.
  const float q = (dx * dx + dy * dy) / (fingerRadius_ * fingerRadius_);
  // Written as a negation so that a NaN also counts as outside, as from a zero radius with the
  // vertex exactly under the finger.
  if (!(q <= 1)) {
    next[i] = lPos;
    return;
  }
  const MeshMorpherConfiguration& config = *Configuration;
  const Vector3 rest = Transformed(toWorld_, origPos_[i]);
  const float t = 1 - std::sqrt(q);
  float press = config.fingerPressCurve.Evaluate(t);
  MorphVectorData& vertex = vecData_[i];

  if (finger.Up) {
    next[i] = lPos;
    if (press > 0.25F) {
      // A kick along the mesh's z axis, stronger toward the front.
      float kick = config.materialStickiness * GameUtils::ScaleTimeFactor(0.2F, 5);
      if (lPos.z > 0) kick += kick * lPos.z * 0.15F;
      // The weight runs from 0 at a press of 0.25 to 1 at a press of 1; a press of 0.625 gives
      // 0.5.
      vertex.velocity.z += (press - 0.25F) / 0.75F * currentPhysicsSpeed_ * kick;
    }
    return;
  }

  Vector2 moved = Vector2(world) + Vector2(delta) * fingerSwipeStrength_ * config.fingerSwipeCurve.Evaluate(t);
  moved += (Vector2(f) - moved) * config.fingerAttractCurve.Evaluate(t) * attractFactor_;
  const Vector2 rest2(rest);
  const float swiped = glm::dot(moved - rest2, moved - rest2);
  // A move past the limit is dropped whole, not shortened: the vertex keeps its current x and y.
  // Comparing squares saves a root.
  const Vector2 side = swiped > config.maxSwipeDistance * config.maxSwipeDistance ? Vector2(world) : moved;

  // The press fades with depth: at z 1.75 half of it is left, from 3.5 on nothing.
  if (world.z > 0) press *= Engine::Clamp01(1 - world.z / 3.5F);
  const float depth = press * fingerPressStrength_;
  // For a press of 1, a strength of 0.5 and a limit of 1, depth is 0.5 and deepest lies 1.35
  // behind rest. From rest the vertex advances 0.065 in a pass, at half the way 0.0325, so it
  // nears the limit ever more slowly.
  const float deepest = rest.z + fingerPressLimit_ * depth * 2.7F;
  // With zero depth deepest equals rest.z, and the check avoids dividing by zero.
  const float closeness = deepest != rest.z ? Engine::Clamp((deepest - world.z) / (deepest - rest.z), 0.0F, 1.0F) : 1;
  const float stepped = world.z + closeness * depth * 0.13F;
  // A vertex already beyond deepest has closeness 0 and stays at its depth. A negative strength
  // moves the surface toward smaller z, so the limits are mirrored.
  const float z = fingerPressStrength_ > 0 ? std::min(std::max(deepest, world.z), stepped)
                                           : std::max(std::min(deepest, world.z), stepped);

  const float hold =
      config.fixedDuringSwipe > 0 ? Eased(0, config.fixedDuringSwipe, press, 1, EaseFunc::ExponentialEaseOut) : 0;
  // The minimum keeps the strongest hold when several fingers press one vertex. With the default
  // 0.75 a full press leaves an influence of 0.25.
  vertex.physicsInfluenceFactor = std::min(vertex.physicsInfluenceFactor, 1 - hold);
  next[i] = Transformed(toLocal_, Vector3(side, z));
}

void MeshMorpher::SwapBuffers() {
  prevPos_ = newPos_;
  newPos_ = newPos_ == &newPos1_ ? &newPos2_ : &newPos1_;
}

// Adds a share of each vertex's offset from rest to a velocity that lasts between frames. Without
// damping, an offset of 1 and a spring of 0.25 move it by 0.25, then by 0.25 + 0.75 * 0.25 =
// 0.4375. The influence scales the velocity before it moves the vertex, and 0 stops it.
void MeshMorpher::Relax() {
  const MeshMorpherConfiguration& config = *Configuration;
  // While the speed is still more than a tenth above the configured one, as it can be after Reset,
  // a fixed rate replaces the configured decay.
  const float rate = currentPhysicsSpeed_ > config.physicsSpeed * 1.1F ? 0.3F : std::pow(config.velocityDecay, 5.0F);
  const float damp = GameUtils::LerpTimeFactor(rate);
  const float spring = Engine::Clamp01(GameUtils::LerpTimeFactor(std::pow(currentPhysicsSpeed_, 5.0F)));
  std::vector<Vector3>& positions = *newPos_;
  for (size_t i = 0; i < positions.size(); ++i) {
    MorphVectorData& vertex = vecData_[i];
    vertex.velocity += (origPos_[i] - positions[i]) * spring;
    vertex.velocity *= vertex.physicsInfluenceFactor;
    positions[i] += vertex.velocity;
    vertex.velocity *= 1 - damp;
  }
}

// Only growth is reported: when the surface relaxes the difference is negative and no call is
// made. A growth of 0.1 with a scale and factor of 1 passes 0.05.
void MeshMorpher::RunMorphAction() {
  float maxDist = 0;
  const std::vector<Vector3>& positions = *newPos_;
  for (size_t i = 0; i < positions.size(); ++i) maxDist = std::max(maxDist, glm::distance(positions[i], origPos_[i]));
  maxDistDiff_ = (maxDist - prevMaxDist_) * 0.5F * meshScaleFactor_ * Configuration->morphActionEffectFactor;
  if (prevMaxDist_ >= 0 && maxDistDiff_ > epsilon_ && morphAction_) morphAction_(maxDistDiff_);
  prevMaxDist_ = maxDist;
}

// Needs a mesh, which the callers check. The normals are recomputed because the copied ones belong
// to the rest shape and would not show the dents.
void MeshMorpher::UploadMesh() {
  const std::span<Vector3> vertices = mesh_->EditVertices();
  std::copy(newPos_->begin(), newPos_->end(), vertices.begin());
  mesh_->RecalculateNormals();
}

}  // namespace Tessary
