#pragma once

#include <memory>
#include <vector>

#include "engine/render/components/listed.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

class Mesh;

/// Draws its object's MeshFilter mesh once per material. Drawn by a camera only while enabled, its object active
/// in the hierarchy and not being destroyed, and its object's layer in the camera's culling mask.
///
/// Materials are shared until `Material()` or `Materials()` is asked for: that copies the material into an
/// instance for this renderer alone, which then replaces the shared one in its slot.
class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  /// The first slot's material, or null.
  std::shared_ptr<Engine::Material> SharedMaterial() const;
  /// Replaces the first slot (adding it when there is none) with a shared material.
  void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
  const std::vector<std::shared_ptr<Engine::Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials);

  /// The first slot's material as this renderer's own instance, copied on the first call. Null without a slot.
  std::shared_ptr<Engine::Material> Material();
  /// Every slot as an instance.
  const std::vector<std::shared_ptr<Engine::Material>>& Materials();

  /// Enabled, active in the hierarchy and not being destroyed.
  bool IsVisible() const { return IsActiveAndEnabled(); }
  /// The MeshFilter's mesh, or null.
  Mesh* DrawnMesh() const;

  static const std::vector<MeshRenderer*>& All() { return Listed<MeshRenderer>::All(); }

 private:
  void Instantiate(size_t slot);

  std::vector<std::shared_ptr<Engine::Material>> materials_;
  /// Per slot: whether it holds this renderer's own copy.
  std::vector<bool> instanced_;
  Listed<MeshRenderer> listed_{this};
};

}  // namespace Engine
