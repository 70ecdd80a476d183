#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tessary {

struct Rgb {
  uint8_t R = 0, G = 0, B = 0;
  bool operator==(const Rgb&) const = default;
};

/// Painted shapes become areas; ink and glint are fixed details drawn over the paint.
enum class ShapeRole { Paint, Ink, Glint };

/// One drawn instance of a shape: a shape reached twice through `<use>` is two instances.
struct SvgShape {
  ShapeRole Role = ShapeRole::Paint;
  /// The fill, or the stroke of a shape without fill.
  Rgb Color;
  /// A catalogue colour named by `data-color` on the shape or a group around it; empty when the value decides.
  std::string ColorName;
  /// Where the shape is written in its file, from 1.
  int Line = 0;
  std::string Tag;
};

/// A rock's design, read from an SVG file of a square view box. The path with id "stone" is the pebble's outline;
/// shapes are drawn in document order, `<use>` copies expanded.
///
/// Presentation attributes and inline styles are read; style sheets, text, gradients, symbols and images are
/// refused. Every failure is a `FormatError` whose message starts with the file and, when there is one, the line.
class RockSvg {
 public:
  static RockSvg Load(const std::filesystem::path& file);
  /// From text; `file` only names it in messages.
  static RockSvg Parse(const std::string& text, const std::string& file);

  RockSvg(RockSvg&&) noexcept;
  RockSvg& operator=(RockSvg&&) noexcept;
  ~RockSvg();

  const std::string& File() const { return file_; }
  /// The `<title>`, or empty.
  const std::string& Title() const { return title_; }
  /// How the game shows the rock's unpainted areas: `data-color-type` on the root, "Light" (when absent), "Special"
  /// or "Dark".
  const std::string& ColorType() const { return colorType_; }
  /// Shape i is drawn with code i + 1 in `CodedSvg`.
  const std::vector<SvgShape>& Shapes() const { return shapes_; }
  /// The design with every shape filled with its code as an opaque colour, without antialiasing.
  const std::string& CodedSvg() const { return coded_; }
  /// Only the stone, white on nothing, without antialiasing.
  const std::string& StoneSvg() const { return stone_; }
  /// The view box: its top-left corner and its side, in design units.
  double ViewX() const { return viewX_; }
  double ViewY() const { return viewY_; }
  double ViewSize() const { return viewSize_; }
  /// "file: line n".
  std::string Place(int line) const;

 private:
  RockSvg() = default;

  std::string file_, title_, colorType_ = "Light", coded_, stone_;
  std::vector<SvgShape> shapes_;
  double viewX_ = 0, viewY_ = 0, viewSize_ = 0;
};

/// "#rgb", "#rrggbb", "rgb(r, g, b)" or one of a few colour words; false for anything else (also "none").
bool ParseSvgColor(const std::string& text, Rgb& color);

}  // namespace Tessary
