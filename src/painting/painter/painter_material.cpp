/*
 * Takes the painter's material straight from the renderer, which already supplies an instance, so
 * reverting does nothing.
 */
#include "painting/painter/painter_material.h"

#include "engine/render/components/mesh_renderer.h"

namespace Tessary {

std::shared_ptr<Engine::Material> PainterMaterial::SelectPainterMaterial(Engine::MeshRenderer& renderer) {
  return renderer.Material();
}

void PainterMaterial::RevertPainterTextures(Engine::Material&) {}

}  // namespace Tessary
