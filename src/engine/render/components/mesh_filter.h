#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gives its object a mesh to draw. The mesh is shared: clones and other filters may hold the same one, and
/// editing its vertices changes them all.
class MeshFilter : public ComponentOf<MeshFilter> {
 public:
  static void Describe(Fields<MeshFilter>& fields);

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace Engine
