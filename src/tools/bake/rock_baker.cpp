/*
 * Turns one drawing into the files of a rock: pictures, meshes, numbering and a template that
 * names them. BakeRock renders the drawing on a fine grid, lays out its areas there and votes them
 * down to the smaller reference image, from which the colour weights, the hints and the back of
 * the pebble are taken. The fine grid counts rows from the top and the reference image from the
 * bottom, so the steps between them flip rows. The design checks made here come before the first
 * write, so a design they refuse leaves no files.
 */
#include "tools/bake/rock_baker.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/core/failure.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/ray.h"
#include "platform/image_codec.h"
#include "tools/bake/distance_field.h"
#include "tools/bake/pebble_shadow.h"
#include "tools/bake/png_file.h"
#include "tools/bake/rock_preview.h"
#include "tools/bake/svg_raster.h"

namespace Tessary {
namespace {

// Gives 1 where the top byte of the pixel is 128 or more and 0 elsewhere, which cuts soft edges
// halfway. BakeRock's search for a cell equal to 1 relies on these two values.
ByteGrid Mask(const Grid<uint32_t>& pixels) {
  ByteGrid mask(pixels.Width, pixels.Height);
  for (size_t i = 0; i < pixels.Size(); ++i) mask.Cells[i] = (pixels.Cells[i] >> 24) >= 128;
  return mask;
}

/// Each texel takes the id covering most of its block of the fine grid; rows turned to count from the bottom.
AreaImage Reference(const AreaLayout& layout, int size, std::vector<uint8_t>& covered) {
  // BakeRock checks beforehand that this divides evenly: 4096 fine pixels over 1024 texels give a
  // step of 4, so 16 votes a texel.
  const int step = layout.Ids.Width / size;
  AreaImage image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size)};
  covered.assign(image.Ids.size(), 0);
  // One counter for each id, reused from texel to texel, so ids must stay within 0 to 255. The
  // voters list remembers which counters a block touched.
  std::vector<int> votes(256);
  std::vector<int> voters;
  for (int row = 0; row < size; ++row)
    for (int x = 0; x < size; ++x) {
      voters.clear();
      int hidden = 0;
      for (int dy = 0; dy < step; ++dy)
        for (int dx = 0; dx < step; ++dx) {
          const int fx = x * step + dx, fy = row * step + dy;
          const int id = layout.Ids.At(fx, fy);
          if (votes[id]++ == 0) voters.push_back(id);
          hidden += layout.Ink.At(fx, fy) | layout.Glint.At(fx, fy);
        }
      // The most votes wins, the lower id on a tie.
      int winner = voters.front();
      for (const int id : voters) {
        if (votes[id] > votes[winner] || (votes[id] == votes[winner] && id < winner)) winner = id;
      }
      // Clearing just the touched counters saves a pass over all 256 for each texel; one left
      // standing would count towards the next texel.
      for (const int id : voters) votes[id] = 0;
      // Fine row 0, the top of the drawing, lands in the last row. The covered flags share this
      // index with the ids.
      const size_t i = static_cast<size_t>(size - 1 - row) * size + x;
      image.Ids[i] = static_cast<uint8_t>(winner);
      // More than half of the block must be hidden: of 16 pixels, 9 mark the texel as covered and
      // 8 do not.
      covered[i] = hidden * 2 > step * step;
    }
  return image;
}

/// The bare texel farthest from every area: where the back of the pebble samples.
Engine::Vector2 BareUV(const AreaImage& reference) {
  ByteGrid painted(reference.Width, reference.Height);
  for (size_t i = 0; i < reference.Ids.size(); ++i) painted.Cells[i] = reference.Ids[i] != 0;
  const DistanceField field = ComputeDistanceField(painted);
  size_t best = 0;
  for (size_t i = 0; i < field.Squared.Size(); ++i)
    if (field.Squared.Cells[i] > field.Squared.Cells[best]) best = i;
  const size_t width = static_cast<size_t>(reference.Width), column = best % width, row = best / width;
  // Half a texel is added to hit the centre: column 10 of 1024 gives 10.5 / 1024, about 0.0103.
  return {(static_cast<float>(column) + 0.5F) / static_cast<float>(reference.Width),
          (static_cast<float>(row) + 0.5F) / static_cast<float>(reference.Height)};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw Engine::GeneralError(file.string() + ": cannot be written");
}

}  // namespace

std::string RockIdOf(const std::filesystem::path& svgFile) {
  std::string id;
  // True at the start and after any character that is no letter or digit, so the next kept one is
  // raised; the others keep their case: "mossy_old-owl2.svg" gives "MossyOldOwl2".
  bool wordStart = true;
  for (char c : svgFile.stem().string()) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      wordStart = true;
      continue;
    }
    id += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return id;
}

/// Stops the bake: the hint of `area`, meant for `at` in the drawing, cannot be placed on the pebble.
[[noreturn]] void RefuseHint(const RockSvg& svg, const LaidArea& area, Engine::Vector2 at, const std::string& why) {
  throw Engine::FormatError(fmt::format("{}: area {} at ({:.0f}, {:.0f}) cannot be reached: {}",
                                        svg.Place(svg.Shapes()[area.Shape].Line), area.Id, at.x, at.y, why));
}

// Follows a tap there and back: from the hint's texture coordinate to a point on the front, by a
// ray onto the mesh, and from the hit to a texel whose id must be the area's own. The result has
// one entry for each area, in the layout's order, since an area without a hint stops the bake.
std::vector<PlacedHint> PlaceOnMesh(const RockSvg& svg, const AreaLayout& layout, const AreaImage& reference,
                                    const std::vector<HintPoint>& hints, const PebbleMesh& mesh) {
  const Engine::CollisionMesh collider(mesh.Vertices, mesh.UV, mesh.Triangles);
  std::vector<PlacedHint> placed;
  for (const LaidArea& area : layout.Areas) {
    const auto hint =
        std::find_if(hints.begin(), hints.end(), [&](const HintPoint& h) { return h.AreaIndex == area.Id; });
    // The place in drawing units, for the error text: with a view box from -512, 1024 units wide,
    // on 4096 fine pixels, pixel 2048 lies at -512 + 2048 * 0.25 = 0.
    const Engine::Vector2 at{static_cast<float>(svg.ViewX() + area.Roomiest.x * layout.UnitsPerPixel),
                             static_cast<float>(svg.ViewY() + area.Roomiest.y * layout.UnitsPerPixel)};
    if (hint == hints.end()) RefuseHint(svg, area, at, "no texel of the reference image is its");
    const auto point = FrontPointAt(mesh, hint->UV);
    if (!point) RefuseHint(svg, area, at, "it lies off the pebble's face");
    const auto hit =
        collider.Raycast(Engine::Ray({point->x, point->y, point->z + 5}, {0, 0, -1}), Engine::Matrix4(1), 50);
    if (!hit) RefuseHint(svg, area, at, "a tap there misses the pebble");
    const Engine::Vector2 uv = collider.TextureCoord(hit->Triangle, hit->Barycentric);
    // A coordinate of exactly 1 would index one past the last texel, so 1.0 * 1024 is brought back
    // to 1023.
    const int tx = std::clamp(static_cast<int>(uv.x * reference.Width), 0, reference.Width - 1);
    const int ty = std::clamp(static_cast<int>(uv.y * reference.Height), 0, reference.Height - 1);
    if (reference.At(tx, ty) != area.Id)
      RefuseHint(svg, area, at, fmt::format("a tap there lands on area {}", reference.At(tx, ty)));
    placed.push_back({*hint, *point});
  }

  return placed;
}

BakeReport BakeRock(const std::filesystem::path& svgFile, const std::filesystem::path& folder,
                    const PaintPalette& palette, const BakeSettings& settings) {
  const auto start = std::chrono::steady_clock::now();
  const RockSvg svg = RockSvg::Load(svgFile);
  const std::string& file = svg.File();
  // Reference cuts the fine grid into whole blocks; a remainder would leave the last rows and
  // columns of the drawing unread.
  if (settings.FineSize % settings.ReferenceSize != 0 || settings.FineSize % settings.OverlaySize != 0)
    throw Engine::ArgumentError("the fine grid must be a whole multiple of the reference and the overlay");

  // Both lists run parallel to svg.Shapes(), so one index serves all three. A shape that names no
  // colour takes the nearest in the palette, while an unknown name is refused rather than matched.
  std::vector<std::string> names;
  std::vector<Rgb> colors;
  for (const SvgShape& shape : svg.Shapes()) {
    const PaintPalette::Entry* entry =
        shape.ColorName.empty() ? &palette.Nearest(shape.Color) : palette.Find(shape.ColorName);
    if (!entry)
      throw Engine::FormatError(fmt::format("{}: data-color names \"{}\", which the catalogue lacks",
                                            svg.Place(shape.Line), shape.ColorName));
    names.push_back(entry->Name);
    colors.push_back(entry->Color);
  }

  const ByteGrid stone = Mask(RenderSvg(svg.StoneSvg(), settings.FineSize, file));
  if (std::find(stone.Cells.begin(), stone.Cells.end(), 1) == stone.Cells.end())
    throw Engine::FormatError(file + ": #stone encloses nothing inside the view box");
  const AreaLayout layout =
      LayOutAreas(svg, RenderSvg(svg.CodedSvg(), settings.FineSize, file), stone, names, colors, settings.Areas);

  std::vector<uint8_t> covered;
  const AreaImage reference = Reference(layout, settings.ReferenceSize, covered);
  const std::map<int, float> weights = GenerateColorWeights::Perform(reference);
  // MinRoom is in drawing units but hints are placed in texels: 1024 units over 512 texels make 2
  // units a texel, so a MinRoom of 6 becomes 3.
  const double unitsPerTexel = svg.ViewSize() / settings.ReferenceSize;
  const std::vector<HintPoint> hints =
      PlaceHintPoints(reference, covered, static_cast<float>(settings.Areas.MinRoom / unitsPerTexel));
  const PebbleMesh mesh = BuildPebble(layout.Stone, layout.UnitsPerPixel, svg.ViewX(), svg.ViewY(), svg.ViewSize(),
                                      BareUV(reference), settings.Pebble);

  const std::vector<PlacedHint> placed = PlaceOnMesh(svg, layout, reference, hints, mesh);

  const std::string id = RockIdOf(svgFile);
  std::filesystem::create_directories(folder / id);
  const std::string resources = settings.ResourceFolder.empty() ? id : settings.ResourceFolder + "/" + id;
  const RockFiles files{.Id = id,
                        .Reference = resources + "/reference.png",
                        .Overlay = resources + "/overlay.png",
                        .Mesh = resources + "/mesh.bin",
                        .Shadow = resources + "/shadow.bin",
                        .Numbering = resources + "/numbering.json",
                        .ColorType = svg.ColorType()};

  Platform::Image referencePicture{reference.Width, reference.Height,
                                   std::vector<uint8_t>(reference.Ids.size() * 4, 255)};
  // Picture rows run from the top, so row 0 of the reference image goes to the last one. Alpha
  // keeps the 255 it was filled with.
  for (int y = 0; y < reference.Height; ++y)
    for (int x = 0; x < reference.Width; ++x) {
      uint8_t* pixel =
          &referencePicture.Pixels[(static_cast<size_t>(reference.Height - 1 - y) * reference.Width + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = reference.At(x, y);
    }
  const Platform::Image overlay = BuildOverlay(layout, settings.OverlaySize, settings.Overlay);
  WriteFile(folder / id / "reference.png", EncodeDataPng(referencePicture));
  WriteFile(folder / id / "overlay.png", EncodeDataPng(overlay));
  WriteMeshFile(mesh, folder / id / "mesh.bin");
  WriteMeshFile(BuildPebbleShadow(mesh), folder / id / "shadow.bin");
  WriteFile(folder / id / "numbering.json", NumberingJson(layout, settings.FineSize).dump(1) + "\n");
  if (!settings.PreviewFolder.empty())
    WritePreviews(layout, reference, overlay, settings.Overlay, settings.PreviewFolder / id);
  // Written last, after the files it names, so a bake that throws midway leaves no new template.
  WriteFile(folder / (id + ".json"), RockTemplateJson(files, weights, placed, settings.Commons).dump(1) + "\n");

  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {.Id = id,
          .Areas = static_cast<int>(layout.Areas.size()),
          .Numbers = static_cast<int>(layout.Numbers.size()),
          .Seconds = took.count()};
}

}  // namespace Tessary
