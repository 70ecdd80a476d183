#pragma once

#include <memory>
#include <utility>

#include "engine/scene/enum_names.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Tessary {

/// Which material the painter changes; every painter works on an instance.
enum class PainterMaterialMode { Instance = 0, Shared = 1 };

/// The painter's hold on the rock's surface material.
struct PainterMaterial {
  /// The renderer's own instance of its first material, copied on the first call, so that what the painter sets
  /// never reaches the shared material asset. Null when the renderer has no material.
  static std::shared_ptr<Engine::Material> SelectPainterMaterial(Engine::MeshRenderer& renderer);
  /// Leaves the material as it is: the instance holds nothing to give back.
  static void RevertPainterTextures(Engine::Material& material);
  /// Set when an edit of a painting is asked for; nothing reads it.
  static inline bool IgnoreNext = false;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::PainterMaterialMode> {
  static constexpr std::pair<Tessary::PainterMaterialMode, const char*> Table[] = {
      {Tessary::PainterMaterialMode::Instance, "Instance"}, {Tessary::PainterMaterialMode::Shared, "Shared"}};
};
