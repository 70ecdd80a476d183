#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Mesh;

/// The streams of a mesh file: positions, normals and uv, one of each a vertex, and three indices a triangle.
///
/// File form, little-endian: "TMSH", u32 version 1, u32 vertex count, u32 index count, then positions (3 floats a
/// vertex), normals (3 floats), uv (2 floats) and the indices (u32, three a triangle).
struct MeshFile {
  std::vector<Vector3> Vertices;
  std::vector<Vector3> Normals;
  std::vector<Vector2> UV;
  std::vector<uint32_t> Triangles;

  /// Throws ArgumentError when the streams differ in length or the index count is not a multiple of 3.
  std::string Encode() const;
  /// Throws FormatError starting with `name` when `bytes` are not of the form above, are cut short, run on past the
  /// indices or have an index past the vertices.
  static MeshFile Decode(std::string_view bytes, std::string_view name);

  /// A mesh of these streams (32-bit indices when they need it); uploaded on first draw, so no GL context is needed.
  std::shared_ptr<Mesh> ToMesh() const;
};

}  // namespace Engine
