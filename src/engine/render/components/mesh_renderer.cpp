/*
 * Keeps a renderer's material slots and, in a parallel list of flags, which slots hold a private
 * copy. The setters put shared materials in and clear the flags; the non-const getters copy on
 * demand and set them. Both lists must keep the same length.
 */
#include "engine/render/components/mesh_renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/scene/object.h"

namespace Engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  // Loading through the setter sizes `instanced_` along with the materials; filling `materials_`
  // directly would leave `Instantiate` indexing flags that don't exist.
  fields.Property<std::vector<std::shared_ptr<Engine::Material>>>("materials", &MeshRenderer::SharedMaterials,
                                                                  &MeshRenderer::SetSharedMaterials);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    instanced_.push_back(false);
    return;
  }
  materials_.front() = std::move(material);
  // The slot is shared again, so the next `Material()` call makes a fresh copy.
  instanced_.front() = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
  materials_ = std::move(materials);
  instanced_.assign(materials_.size(), false);
}

void MeshRenderer::Instantiate(size_t slot) {
  // An existing copy is kept, so changes made to it survive repeated calls.
  if (instanced_[slot] || !materials_[slot]) return;
  materials_[slot] = std::make_shared<Engine::Material>(*materials_[slot]);
  instanced_[slot] = true;
}

std::shared_ptr<Material> MeshRenderer::Material() {
  if (materials_.empty()) return nullptr;
  Instantiate(0);
  return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::Materials() {
  for (size_t slot = 0; slot < materials_.size(); ++slot) Instantiate(slot);
  return materials_;
}

Mesh* MeshRenderer::DrawnMesh() const {
  const auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh().get() : nullptr;
}

}  // namespace Engine
