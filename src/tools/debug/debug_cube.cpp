/*
 * Makes marker cubes out of one mesh and a material per call. The mesh is built once, on first
 * use, and shared by the cubes; its face shades are baked into the vertex colours and need no
 * lights. A material from `ColorMaterial` can be handed to `Create`, which attaches it and the
 * mesh to a new object.
 */
#include "tools/debug/debug_cube.h"

#include <array>
#include <vector>

#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_state.h"
#include "engine/render/shader_library.h"
#include "engine/scene/object.h"
#include "painting/painter/painter_gpu.h"

namespace Tessary {
namespace {

// The static keeps its own reference, so the mesh outlives the cubes; a change to it would show on
// each of them.
std::shared_ptr<Engine::Mesh> CubeMesh() {
  static const std::shared_ptr<Engine::Mesh> mesh = [] {
    // `u` and `v` span the face. In each row `v` cross `u` gives the normal, so all six faces wind
    // the same way; swapping the two in one row would turn that face round.
    struct Face {
      Engine::Vector3 normal, u, v;
      uint8_t shade;
    };
    // The top is brightest and the sides step down, as under a light from above.
    const std::array<Face, 6> faces{{{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 255},
                                     {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}, 150},
                                     {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 215},
                                     {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 185},
                                     {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 200},
                                     {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 230}}};
    std::vector<Engine::Vector3> positions, normals;
    std::vector<Engine::Vector2> uv;
    std::vector<Engine::Color32> colors;
    std::vector<uint32_t> indices;
    for (const Face& face : faces) {
      // Corners are not shared between faces, since each face has its own normal and shade: 24
      // vertices in all, the third face starting at 8.
      const auto base = static_cast<uint32_t>(positions.size());
      const Engine::Vector3 centre = face.normal * 0.5F;
      const std::array<Engine::Vector2, 4> corners{{{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}}};
      for (const Engine::Vector2 corner : corners) {
        // For the top face the corner (-0.5, -0.5) lands at (-0.5, 0.5, -0.5) with uv (0, 0).
        positions.push_back(centre + face.u * corner.x + face.v * corner.y);
        normals.push_back(face.normal);
        uv.push_back(corner + Engine::Vector2(0.5F));
        colors.push_back({face.shade, face.shade, face.shade, 255});
      }
      for (const uint32_t i : {0U, 1U, 2U, 0U, 2U, 3U}) indices.push_back(base + i);
    }
    auto made = std::make_shared<Engine::Mesh>();
    made->SetVertices(std::move(positions));
    made->SetNormals(std::move(normals));
    made->SetUV(std::move(uv));
    made->SetColors(std::move(colors));
    made->SetTriangles(std::move(indices));
    return made;
  }();
  return mesh;
}

}  // namespace

Engine::Object& DebugCube::Create(std::string name, Engine::Transform* parent,
                                  std::shared_ptr<Engine::Material> material) {
  Engine::Object& cube = Engine::Object::Create(std::move(name), parent);
  cube.AddComponent<Engine::MeshFilter>().SetSharedMesh(CubeMesh());
  cube.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  return cube;
}

std::shared_ptr<Engine::Material> DebugCube::ColorMaterial(Engine::Color color) {
  auto material = std::make_shared<Engine::Material>(PainterGpu::Graphics().Shaders().Find("Unlit/Color"));
  material->SetColor("u_Color", color);
  // `state` is a copy, so it has to be set back. With culling off, faces are drawn from both
  // sides, also from inside the cube.
  Engine::RenderState state = material->State();
  state.Cull = Engine::CullMode::Off;
  material->SetState(state);
  return material;
}

}  // namespace Tessary
