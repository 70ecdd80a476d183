/*
 * Gives the baker's tests a temporary folder, small bake settings and a colour palette, with
 * helpers that go from SVG text to a result. Design wraps shapes into a whole document, which a
 * test either passes to LayOut, to get the areas in memory, or saves with Write and hands to Bake,
 * which puts its output in the folder's "rocks". The folder goes when the fixture does.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/source_tree.h"
#include "tools/bake/area_layout.h"
#include "tools/bake/paint_palette.h"
#include "tools/bake/rock_baker.h"
#include "tools/bake/svg_raster.h"

namespace Tessary::Testing {

/// Where the baker's test colour table and the shipped designs lie.
inline std::filesystem::path SourceRoot() { return Tessary::Testing::SourceTree(); }

/// Designs written on a 1024-unit view; small grids keep a bake quick (the fine grid is one pixel a unit).
class BakeTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folders.
  BakeTest() : folder_(std::filesystem::temp_directory_path() / ("tessary-bake-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
    settings_.FineSize = 1024;
    settings_.ReferenceSize = 256;
    settings_.OverlaySize = 512;
  }
  ~BakeTest() override { std::filesystem::remove_all(folder_); }

  static std::string Design(const std::string& shapes,
                            const std::string& stone = "M-480 0A480 480 0 1 0 480 0A480 480 0 1 0-480 0Z") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-512 -512 1024 1024"><defs><path id="stone" d=")" +
           stone + "\"/></defs>\n" + shapes + "\n</svg>\n";
  }

  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    const auto file = folder_ / name;
    std::ofstream(file) << text;
    return file;
  }

  // Both lists hold one entry per shape, in the order of svg.Shapes(), so an index means the same
  // shape in each.
  AreaLayout LayOut(const std::string& text) const {
    const RockSvg svg = RockSvg::Parse(text, "test.svg");
    std::vector<std::string> names;
    std::vector<Rgb> colors;
    for (const SvgShape& shape : svg.Shapes()) {
      names.push_back(palette_.Nearest(shape.Color).Name);
      colors.push_back(palette_.Nearest(shape.Color).Color);
    }
    ByteGrid stone(settings_.FineSize, settings_.FineSize);
    const auto stonePixels = RenderSvg(svg.StoneSvg(), settings_.FineSize, "test.svg");
    // The top byte of a rendered pixel decides: 128 or more makes the cell 1, so a pixel at least
    // about half covered belongs to the stone.
    for (size_t i = 0; i < stone.Size(); ++i) stone.Cells[i] = (stonePixels.Cells[i] >> 24) >= 128;
    return LayOutAreas(svg, RenderSvg(svg.CodedSvg(), settings_.FineSize, "test.svg"), stone, names, colors,
                       settings_.Areas);
  }

  BakeReport Bake(const std::filesystem::path& svg) const {
    return BakeRock(svg, folder_ / "rocks", palette_, settings_);
  }

  std::filesystem::path folder_;
  BakeSettings settings_;
  // The initialiser runs for each fixture object, so a test starts with a freshly loaded palette.
  PaintPalette palette_ = PaintPalette::Load(SourceRoot() / "tests/tools/bake/palette.json");
};

}  // namespace Tessary::Testing
