#pragma once

#include <filesystem>
#include <string>

#include "tools/bake/area_layout.h"
#include "tools/bake/hint_points.h"
#include "tools/bake/overlay_field.h"
#include "tools/bake/paint_palette.h"
#include "tools/bake/pebble_mesh.h"
#include "tools/bake/rock_template.h"

namespace Tessary {

struct BakeSettings {
  /// Pixels across the view box: the fine grid the design is cut on, the reference image, the overlay. The fine
  /// size is a whole multiple of the other two.
  int FineSize = 4096;
  int ReferenceSize = 1024;
  int OverlaySize = 2048;
  AreaRules Areas;
  OverlayStyle Overlay;
  PebbleShape Pebble;
  RockCommons Commons;
  /// The resource folder the output folder is in the content, for the paths the template names.
  std::string ResourceFolder = "rocks";
  /// When not empty, pictures of the rock (finished, unpainted with numbers, icon size, a four-times zoom) go here.
  std::filesystem::path PreviewFolder;
};

struct BakeReport {
  std::string Id;
  int Areas = 0;
  int Numbers = 0;
  double Seconds = 0;
};

/// Bakes one design into `folder`: "<Id>.json", the template, and "<Id>/" holding reference.png (the area id of
/// each texel in red, green and blue), overlay.png, mesh.bin and numbering.json. The id comes from the file name.
/// Throws `FormatError` naming the file (and the line or the area's place) for a design that cannot be a rock.
BakeReport BakeRock(const std::filesystem::path& svgFile, const std::filesystem::path& folder,
                    const PaintPalette& palette, const BakeSettings& settings);

/// Puts each area's hint point on the pebble's face, and refuses (`FormatError` naming the file, the area's line and
/// place) an area that a tap from the front at its hint point does not reach.
std::vector<PlacedHint> PlaceOnMesh(const RockSvg& svg, const AreaLayout& layout, const AreaImage& reference,
                                    const std::vector<HintPoint>& hints, const PebbleMesh& mesh);

/// The rock id a design bakes to: its file name's words joined, each with a capital ("red-fox.svg" is "RedFox").
std::string RockIdOf(const std::filesystem::path& svgFile);

}  // namespace Tessary
