#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/failure.h"

namespace Engine {

long ToFixed26_6(float pixelSize) { return std::max(1L, std::lround(pixelSize * 64.0F)); }

FontFace::FontFace(FT_LibraryRec_* library, std::string family, FontWeight weight, std::string path)
    : family_(std::move(family)), weight_(weight), path_(std::move(path)) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path_, error)) throw ArgumentError(fmt::format("No font file at {}", path_));
  if (FT_New_Face(library, path_.c_str(), 0, &face_) != 0) {
    face_ = nullptr;
    throw FormatError(fmt::format("{} is not a font file FreeType can open", path_));
  }
  if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
    FT_Done_Face(face_);
    face_ = nullptr;
    throw FormatError(fmt::format("{} holds no scalable face", path_));
  }
}

FontFace::~FontFace() {
  if (face_ != nullptr) FT_Done_Face(face_);
}

bool FontFace::Covers(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

FontMetrics FontFace::Metrics(float pixelSize) const {
  const float scale = pixelSize / static_cast<float>(face_->units_per_EM);
  // A face that gives no line height is set solid: ascent plus descent.
  const int height = face_->height > 0 ? face_->height : face_->ascender - face_->descender;
  return {.Ascent = static_cast<float>(face_->ascender) * scale,
          .Descent = static_cast<float>(-face_->descender) * scale,
          .LineHeight = static_cast<float>(height) * scale};
}

FT_FaceRec_* FontFace::SizedHandle(float pixelSize) const {
  const long size = ToFixed26_6(pixelSize);
  if (size != size26_6_) {
    // At 72 dots per inch a point is a pixel, so the char size is the pixel size itself, fractions kept.
    if (FT_Set_Char_Size(face_, 0, size, 72, 72) != 0) {
      throw ArgumentError(fmt::format("{} cannot be set to {} px", path_, pixelSize));
    }
    size26_6_ = size;
  }
  return face_;
}

}  // namespace Engine
