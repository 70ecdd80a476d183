#pragma once

#include "tools/bake/pebble_mesh.h"

namespace Tessary {

/// How the soft shadow that a pebble casts on what lies behind it is shaped. World units, in the local space of the
/// pebble's "Mesh" object (x mirrored: a negative x here shows to the right).
struct ShadowShape {
  /// Where the shadow's centre sits relative to the pebble's outline centre.
  Engine::Vector2 Offset{-0.1F, -0.26F};
  /// How far behind the pebble's back the shadow lies.
  float Gap = 0.02F;
  /// The width of the fade at the edge: half of it inside the outline, half outside.
  float Softness = 0.5F;
  int Spokes = 96;
};

/// A flat disc in the pebble's outline, behind its back: full strength inside, fading to nothing over `Softness` at
/// the edge. Each vertex carries its strength in u (0 to 1); v is 0.
PebbleMesh BuildPebbleShadow(const PebbleMesh& pebble, const ShadowShape& shape = {});

}  // namespace Tessary
