#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace Tessary {

/// The hint point of one area: where on the reference image and on the rock's surface it lies.
struct AreaPoint {
  Engine::Vector2 UV{0};
  /// The area, 0..255, as in the reference image.
  int AreaIndex = 0;
  /// The area's size in texels of the reference image.
  int AreaSize = 0;
  /// A child of the rock placed on the surface at the point.
  Engine::Handle<Engine::Transform> Point;

  static void Describe(Engine::RecordFields<AreaPoint>& fields);
};

/// The hint points of a rock: one per area, with its texture coordinate and size.
class MeshHintFocus : public Engine::ComponentOf<MeshHintFocus> {
 public:
  static void Describe(Engine::Fields<MeshHintFocus>& fields);

  std::vector<AreaPoint> AreaPoints;
};

}  // namespace Tessary
