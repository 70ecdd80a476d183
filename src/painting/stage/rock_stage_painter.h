#pragma once

#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"

namespace Engine {
class Object;
}

namespace Tessary {

class MeshPainter;

/// How `RockStagePainter` leaves its rock: a fresh paint-by-numbers painting; the same with one number selected;
/// a brush fill of one area stopped part way; every number painted.
enum class RockStagePose { Unpainted, Highlighted, MidFill, Finished };

/// A painting session on a development stage, without the game around it: makes the rock of a template, binds a
/// fresh painting to its `MeshPainter` through `Init`, poses it as paint-by-numbers shows it (numbers shown) and
/// points the main camera at it. With the highlighted and mid-fill poses the numbers before `Number` are painted,
/// as part way through a session. Needs the colour catalogue in the scene; publishes the shipped settings when
/// none are.
///
/// Costs what the painter costs: a fast paint at start, and a few brush steps for the mid-fill.
class RockStagePainter : public Engine::ComponentOf<RockStagePainter> {
 public:
  static void Describe(Engine::Fields<RockStagePainter>& fields);

  /// The rock template's resource path, e.g. "rocks/Owl".
  std::string Rock = "rocks/Owl";
  RockStagePose Pose = RockStagePose::Unpainted;
  /// The number highlighted or filled, counted from 1 as its button shows it; clamped to the rock's numbers.
  int Number = 1;
  /// Frames the mid-fill's brush runs before the painter stops: at 60 a second, a fill takes 30.
  int FillFrames = 8;
  /// How many times the camera magnifies, from 1 (the whole rock) up; and the point of the unmagnified view, in
  /// 0..1 from the bottom left, that it magnifies round.
  float Zoom = 1;
  Engine::Vector2 ZoomCentre{0.5F, 0.5F};

  /// The rock made at start; null before.
  Engine::Object* RockObject() const { return rock_.Get(); }
  /// The pose is in place: after start, and for the mid-fill once its brush has stopped.
  bool Posed() const { return posed_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void PoseRock(MeshPainter& painter);
  void PointCamera() const;

  Engine::Handle<Engine::Object> rock_;
  int framesLeft_ = 0;
  bool posed_ = false;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::RockStagePose> {
  static constexpr std::pair<Tessary::RockStagePose, const char*> Table[] = {
      {Tessary::RockStagePose::Unpainted, "Unpainted"},
      {Tessary::RockStagePose::Highlighted, "Highlighted"},
      {Tessary::RockStagePose::MidFill, "MidFill"},
      {Tessary::RockStagePose::Finished, "Finished"}};
};
