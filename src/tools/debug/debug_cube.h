#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"

namespace Engine {
class Material;
class Object;
class Transform;
}  // namespace Engine

namespace Tessary {

/// The markers of the developer aids: unit cubes centred on their object, drawn unlit with their faces shaded a
/// little so that their edges read.
struct DebugCube {
  /// A new object with the shared cube mesh and `material`, under `parent` (a root when none).
  static Engine::Object& Create(std::string name, Engine::Transform* parent,
                                std::shared_ptr<Engine::Material> material);
  /// A new "Unlit/Color" material of `color`.
  static std::shared_ptr<Engine::Material> ColorMaterial(Engine::Color color);
};

}  // namespace Tessary
