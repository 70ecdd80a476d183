/*
 * Converts mesh streams to and from a flat byte string and builds a Mesh from them. Encode and
 * Decode share one layout: magic, a three-number header, then the arrays back to back, with
 * lengths taken from the header alone. Decode moves a single offset through the bytes by
 * successive Take calls, so their order must match the Append calls in Encode.
 */
#include "engine/render/mesh_file.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

// Numbers are copied as raw memory with no byte swapping, so a big-endian build would produce a
// different format.
static_assert(std::endian::native == std::endian::little, "mesh files are read and written in memory order");

constexpr char kMagic[4] = {'T', 'M', 'S', 'H'};
constexpr uint32_t kVersion = 1;

template <class T>
void Append(std::string& out, const std::vector<T>& values) {
  out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

/// Reads `count` values of `T` at `offset`; false when the bytes run out first.
template <class T>
bool Take(std::string_view bytes, size_t& offset, size_t count, std::vector<T>& values) {
  // Dividing the remaining bytes avoids the overflow that count * sizeof(T) could hit, and
  // checking before the resize keeps a false count from causing a huge allocation. `offset` must
  // not exceed the size, or the subtraction wraps.
  if (count > (bytes.size() - offset) / sizeof(T)) return false;
  values.resize(count);
  std::memcpy(values.data(), bytes.data() + offset, count * sizeof(T));
  offset += count * sizeof(T);
  return true;
}

}  // namespace

std::string MeshFile::Encode() const {
  if (Normals.size() != Vertices.size() || UV.size() != Vertices.size())
    throw ArgumentError(fmt::format("mesh streams differ in length: vertices={}, normals={}, uv={}", Vertices.size(),
                                    Normals.size(), UV.size()));
  if (Triangles.size() % 3 != 0)
    throw ArgumentError(fmt::format("mesh index count is not a multiple of 3: indices={}", Triangles.size()));
  const uint32_t header[3] = {kVersion, static_cast<uint32_t>(Vertices.size()),
                              static_cast<uint32_t>(Triangles.size())};
  // kMagic has no terminating zero, hence the explicit length.
  std::string out(kMagic, sizeof kMagic);
  out.append(reinterpret_cast<const char*>(header), sizeof header);
  Append(out, Vertices);
  Append(out, Normals);
  Append(out, UV);
  Append(out, Triangles);
  return out;
}

MeshFile MeshFile::Decode(std::string_view bytes, std::string_view name) {
  uint32_t header[3] = {};
  if (bytes.size() < sizeof kMagic + sizeof header || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    throw FormatError(fmt::format("{}: not a mesh file", name));
  // Copied rather than cast, since `bytes` may not be aligned for uint32_t.
  std::memcpy(header, bytes.data() + sizeof kMagic, sizeof header);
  if (header[0] != kVersion) throw FormatError(fmt::format("{}: mesh file version {} is not known", name, header[0]));
  if (header[2] % 3 != 0) throw FormatError(fmt::format("{}: index count {} is not a multiple of 3", name, header[2]));
  MeshFile mesh;
  size_t offset = sizeof kMagic + sizeof header;
  // With 3 vertices and 3 indices the arrays take 36 + 36 + 24 + 12 = 108 bytes after the 16 of
  // magic and header, so the file must be exactly 124 bytes.
  if (!Take(bytes, offset, header[1], mesh.Vertices) || !Take(bytes, offset, header[1], mesh.Normals) ||
      !Take(bytes, offset, header[1], mesh.UV) || !Take(bytes, offset, header[2], mesh.Triangles))
    throw FormatError(fmt::format("{}: the mesh file is cut short", name));
  if (offset != bytes.size())
    throw FormatError(fmt::format("{}: the mesh file has {} bytes past its end", name, bytes.size() - offset));
  for (const uint32_t index : mesh.Triangles)
    if (index >= header[1]) throw FormatError(fmt::format("{}: a triangle points past the vertices", name));
  return mesh;
}

std::shared_ptr<Mesh> MeshFile::ToMesh() const {
  auto mesh = std::make_shared<Mesh>();
  // 65536 vertices still fit 16 bits, as the last index is 65535.
  if (Vertices.size() > 65536) mesh->SetIndexFormat(IndexFormat::UInt32);
  // The setters receive copies, so this MeshFile stays intact and can make further meshes.
  mesh->SetVertices(Vertices);
  mesh->SetNormals(Normals);
  mesh->SetUV(UV);
  mesh->SetTriangles(Triangles);
  return mesh;
}

}  // namespace Engine
