/*
 * Opens font files through one FreeType library handle and picks a face for a requested family and
 * weight. `Add` opens a file and enters it under its family; `Face` and `Chain` look a family up
 * with `Find` and settle the weight with `Nearest`. `faces_` owns the faces, while the weight
 * slots in `families_` only point at them, so the two have to change together. The faces hang on
 * the FreeType handle, so they are destroyed before it.
 */
#include "engine/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>

#include "engine/core/failure.h"

namespace Engine {

namespace {

// Indexed by the value of `FontWeight`, so the order must follow the enum.
constexpr int kWeightValue[] = {400, 500, 700};

}  // namespace

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&library_) != 0) throw GeneralError("FreeType did not start");
}

FontLibrary::~FontLibrary() {
  // FT_Done_FreeType also discards faces still open on the handle, so a `FontFace` that outlived
  // it would hold a dangling pointer.
  faces_.clear();
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

// Moving the vector of unique_ptr leaves each face at its address, so the pointers in `families_`
// stay valid. The null left in `other` keeps its destructor from closing the handle that now
// belongs here.
FontLibrary::FontLibrary(FontLibrary&& other) noexcept
    : library_(std::exchange(other.library_, nullptr)),
      faces_(std::move(other.faces_)),
      families_(std::move(other.families_)),
      fallbacks_(std::move(other.fallbacks_)) {}

FontLibrary& FontLibrary::operator=(FontLibrary&& other) noexcept {
  if (this != &other) {
    faces_.clear();
    if (library_ != nullptr) FT_Done_FreeType(library_);
    library_ = std::exchange(other.library_, nullptr);
    faces_ = std::move(other.faces_);
    families_ = std::move(other.families_);
    fallbacks_ = std::move(other.fallbacks_);
  }
  return *this;
}

FontLibrary FontLibrary::Standard(const std::string& quicksandFolder, const std::string& dejaVuFolder) {
  FontLibrary library;
  library.Add("Quicksand", FontWeight::Regular, quicksandFolder + "/Quicksand-Regular.ttf");
  library.Add("Quicksand", FontWeight::Medium, quicksandFolder + "/Quicksand-Medium.ttf");
  library.Add("Quicksand", FontWeight::Bold, quicksandFolder + "/Quicksand-Bold.ttf");
  library.Add("DejaVu Sans", FontWeight::Regular, dejaVuFolder + "/DejaVuSans.ttf");
  library.Add("DejaVu Sans", FontWeight::Bold, dejaVuFolder + "/DejaVuSans-Bold.ttf");
  library.SetFallbacks({"DejaVu Sans"});
  return library;
}

void FontLibrary::Add(std::string_view family, FontWeight weight, const std::string& path) {
  // Opened before anything is changed, so a file that throws leaves the library as it was.
  auto face = std::make_unique<FontFace>(library_, std::string(family), weight, path);
  auto found = std::find_if(families_.begin(), families_.end(), [&](const Family& f) { return f.Name == family; });
  if (found == families_.end()) found = families_.insert(families_.end(), Family{.Name = std::string(family)});
  const FontFace*& slot = found->ByWeight[static_cast<size_t>(weight)];
  // `slot` still holds the old address while the owner is searched for; the next line overwrites
  // it.
  if (slot != nullptr) std::erase_if(faces_, [&](const auto& owned) { return owned.get() == slot; });
  slot = faces_.emplace_back(std::move(face)).get();
}

void FontLibrary::SetFallbacks(std::vector<std::string> families) { fallbacks_ = std::move(families); }

bool FontLibrary::Has(std::string_view family) const { return Find(family) != nullptr; }

const FontLibrary::Family* FontLibrary::Find(std::string_view family) const {
  const auto found =
      std::find_if(families_.begin(), families_.end(), [&](const Family& f) { return f.Name == family; });
  return found == families_.end() ? nullptr : &*found;
}

const FontFace* FontLibrary::Nearest(const Family& family, FontWeight weight) {
  const FontFace* best = nullptr;
  int bestDistance = 0;
  // Ties go to the lighter face: it is the one tried first.
  for (size_t i = 0; i < family.ByWeight.size(); ++i) {
    // With faces at Regular and Bold only, a request for Medium measures 100 and 200 and gets
    // Regular.
    const int distance = std::abs(kWeightValue[i] - kWeightValue[static_cast<size_t>(weight)]);
    if (family.ByWeight[i] != nullptr && (best == nullptr || distance < bestDistance)) {
      best = family.ByWeight[i];
      bestDistance = distance;
    }
  }
  return best;
}

const FontFace& FontLibrary::Face(const Font& font) const {
  const Family* family = Find(font.Family);
  if (family == nullptr) throw ArgumentError(fmt::format("No font family named '{}'", font.Family));
  // `Add` fills a slot of every family it creates, so `Nearest` has a face to return.
  return *Nearest(*family, font.Weight);
}

std::vector<const FontFace*> FontLibrary::Chain(const Font& font) const {
  std::vector<const FontFace*> chain{&Face(font)};
  for (const std::string& name : fallbacks_) {
    const Family* family = Find(name);
    // An unknown fallback name is passed over, whereas an unknown requested family throws in
    // `Face`.
    if (family == nullptr) continue;
    const FontFace* face = Nearest(*family, font.Weight);
    // The requested family may be a fallback too, and then yields the same pointer again.
    if (std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
  }
  return chain;
}

}  // namespace Engine
