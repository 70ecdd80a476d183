#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/rock_svg.h"

namespace Tessary {

/// The catalogue colours a design snaps to.
class PaintPalette {
 public:
  struct Entry {
    std::string Name;
    Rgb Color;
  };

  /// Every object of the JSON file with a text `name` and a `color` is a colour: "#rrggbb", or [r, g, b(, a)] with
  /// channels from 0 to 1. The game's placeholder colours (names in capitals) are left out. Throws `FormatError`
  /// naming the file when it cannot be read or holds no colour.
  static PaintPalette Load(const std::filesystem::path& file);
  explicit PaintPalette(std::vector<Entry> entries);

  const std::vector<Entry>& Entries() const { return entries_; }
  /// The entry of that name, or null.
  const Entry* Find(const std::string& name) const;
  /// The entry nearest to the colour by eye (distance in the OKLab space); the earlier one on a tie.
  const Entry& Nearest(Rgb color) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace Tessary
