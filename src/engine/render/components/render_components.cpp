/*
 * Adds the render component types to the registry it is given. It keeps no state, so each registry
 * that is to know these types needs its own call.
 */
#include "engine/render/components/render_components.h"

#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/render_settings.h"

namespace Engine {

void RegisterRenderComponents(TypeRegistry& registry) {
  registry.Register<MeshFilter>();
  registry.Register<MeshRenderer>();
  registry.Register<Camera>();
  registry.Register<Light>();
  registry.Register<RenderSettings>();
}

}  // namespace Engine
