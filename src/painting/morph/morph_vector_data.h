#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Tessary {

/// A distance kept between two vertices of a deformed mesh.
struct Constraint {
  /// The other vertex.
  int32_t i = 0;
  float restDistance = 0;
  float strength = 0;
  bool isActive = true;
};

/// The spring state of one vertex of a deformed mesh.
struct MorphVectorData {
  /// A fixed vertex never moves by the spring.
  explicit MorphVectorData(bool isFixed) : isPermanentlyFixed(isFixed) {}

  bool isPermanentlyFixed = false;
  /// 0..1: how much the spring moves the vertex this frame.
  float physicsInfluenceFactor = 0;
  bool isFlipped = false;
  /// A bubble vertex keeps its influence factor from frame to frame.
  bool isBubble = false;
  std::vector<int32_t> childBubbles;
  bool isTorn = false;
  /// Mesh-local units per frame.
  Engine::Vector3 velocity{0};
  std::vector<Constraint> constraints;

  void AddConstraint(int32_t i, float restDistance, float strength);
  /// Back to a free vertex at rest: no velocity, no influence, no constraints.
  void Reset();
};

}  // namespace Tessary
