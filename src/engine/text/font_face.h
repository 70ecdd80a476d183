#pragma once

#include <string>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

enum class FontWeight { Regular, Medium, Bold };

/// A family and a weight, as text styles name a font.
struct Font {
  std::string Family = "Quicksand";
  FontWeight Weight = FontWeight::Regular;
  bool operator==(const Font&) const = default;
};

/// Vertical measures of a face at one pixel size, in pixels, unrounded.
struct FontMetrics {
  /// From the baseline up to the top of the tallest letters.
  float Ascent = 0;
  /// From the baseline down to the bottom of the lowest letters; positive.
  float Descent = 0;
  /// Baseline to baseline at a line spacing of 1.
  float LineHeight = 0;
};

/// One opened font file. Owned by a `FontLibrary`; used by one thread at a time, as the face keeps its current size.
class FontFace {
 public:
  /// Throws ArgumentError naming `path` when the file is missing, FormatError when it holds no usable face.
  FontFace(FT_LibraryRec_* library, std::string family, FontWeight weight, std::string path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& Family() const { return family_; }
  FontWeight Weight() const { return weight_; }
  const std::string& Path() const { return path_; }

  /// Whether the face has a glyph of its own for `character`.
  bool Covers(char32_t character) const;
  FontMetrics Metrics(float pixelSize) const;

  /// The FreeType face, set to `pixelSize` (kept to 1/64 px). Shaping and rasterising both scale through it.
  FT_FaceRec_* SizedHandle(float pixelSize) const;
  FT_FaceRec_* Handle() const { return face_; }

 private:
  FT_FaceRec_* face_ = nullptr;
  std::string family_;
  FontWeight weight_;
  std::string path_;
  mutable long size26_6_ = 0;
};

/// A pixel size in FreeType's 26.6 fixed point, at least 1/64 px.
long ToFixed26_6(float pixelSize);

}  // namespace Engine
