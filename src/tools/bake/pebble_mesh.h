#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "tools/bake/grid.h"

namespace Tessary {

/// A closed pebble, in the local space of the rock's "Mesh" object: the design faces +z and is mirrored in x, so
/// that the object's rest turn of 180 degrees about y shows it to a camera looking along +z. Front faces wind
/// clockwise seen from outside.
struct PebbleMesh {
  std::vector<Engine::Vector3> Vertices;
  std::vector<Engine::Vector3> Normals;
  /// The front maps the design's view box onto 0..1 (v up); the back maps to one bare point of the reference image.
  std::vector<Engine::Vector2> UV;
  std::vector<uint32_t> Triangles;
  /// The first triangles, up to this count, are the front's: a height field over the design.
  int FrontTriangleCount = 0;
};

struct PebbleShape {
  /// Design units per world unit.
  double UnitsPerWorld = 256;
  /// How far the pebble reaches beyond the stone's outline, in design units: a band of bare stone round the design.
  double Rim = 22;
  /// Height of the front's dome and depth of the back's, in world units.
  double FrontHeight = 0.5;
  double BackDepth = 0.38;
  int Spokes = 160;
  int FrontRings = 32;
  int BackRings = 12;
};

/// Builds the pebble round the stone's mask (fine grid, rows from the top; `unitsPerPixel` design units a pixel;
/// the view box's top-left corner at design (`viewX`, `viewY`), its side `viewSize`). `bareUV` is where the back
/// samples the reference image. The outline is taken as seen from the mask's centre: a stone that curls round
/// that centre is filled out to its farthest edge on every ray.
PebbleMesh BuildPebble(const ByteGrid& stone, double unitsPerPixel, double viewX, double viewY, double viewSize,
                       Engine::Vector2 bareUV, const PebbleShape& shape);

/// The point of the front whose uv is `uv`, or nothing off the front.
std::optional<Engine::Vector3> FrontPointAt(const PebbleMesh& mesh, Engine::Vector2 uv);

/// In the form of `Engine::MeshFile`. Throws `GeneralError` when the file cannot be written.
void WriteMeshFile(const PebbleMesh& mesh, const std::filesystem::path& file);
/// Throws `FormatError` naming the file when it cannot be read or is not of that form. Leaves the front count 0.
PebbleMesh ReadMeshFile(const std::filesystem::path& file);

}  // namespace Tessary
