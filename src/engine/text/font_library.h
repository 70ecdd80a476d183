#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_face.h"

namespace Engine {

/// The font files the game draws text with, by family and weight, and the families that stand in for characters a
/// family lacks. Configured once at start-up; faces stay at the same address for the library's life. Move-only.
class FontLibrary {
 public:
  inline static const std::string kQuicksandFolder = "/usr/share/fonts/truetype/quicksand";
  inline static const std::string kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";

  FontLibrary();
  ~FontLibrary();
  FontLibrary(FontLibrary&& other) noexcept;
  FontLibrary& operator=(FontLibrary&& other) noexcept;

  /// Quicksand Regular, Medium and Bold, with DejaVu Sans (Regular and Bold) as the fallback, read from the folders
  /// given. Throws as `Add` does for a missing file.
  static FontLibrary Standard(const std::string& quicksandFolder = kQuicksandFolder,
                              const std::string& dejaVuFolder = kDejaVuFolder);

  /// Opens `path` as the face of `family` at `weight`, replacing one already there (only before any text is set with
  /// the library: glyphs cached from the old face would outlive it). Throws ArgumentError naming the
  /// file when it is missing, FormatError when it is not a font.
  void Add(std::string_view family, FontWeight weight, const std::string& path);
  /// Families tried in this order for a character the requested family has no glyph for.
  void SetFallbacks(std::vector<std::string> families);
  const std::vector<std::string>& Fallbacks() const { return fallbacks_; }

  bool Has(std::string_view family) const;
  /// The face of `family` nearest to `weight`. Throws ArgumentError for a family with no face.
  const FontFace& Face(const Font& font) const;
  /// The requested face, then the nearest-weight face of each fallback family that has one; no face twice.
  std::vector<const FontFace*> Chain(const Font& font) const;

 private:
  struct Family {
    std::string Name;
    std::array<const FontFace*, 3> ByWeight{};
  };
  const Family* Find(std::string_view family) const;
  static const FontFace* Nearest(const Family& family, FontWeight weight);

  FT_LibraryRec_* library_ = nullptr;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::vector<Family> families_;
  std::vector<std::string> fallbacks_;
};

}  // namespace Engine
