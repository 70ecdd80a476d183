#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// A block of texels; (X, Y) is its bottom-left texel, rows counted from the bottom as textures count them.
struct AtlasRect {
  int X = 0, Y = 0, Width = 0, Height = 0;

  bool Empty() const { return Width <= 0 || Height <= 0; }
  /// The smallest block holding both; an empty block adds nothing.
  AtlasRect Union(const AtlasRect& other) const;
  bool operator==(const AtlasRect&) const = default;
};

/// One square page of glyph coverage, one byte (R8) per texel, shelf-packed. A renderer uploads `Pixels()`, or only
/// the `Dirty()` block of it, and then calls `MarkClean`.
class AtlasPage {
 public:
  /// Free texels kept around every block, so that filtering never reads a neighbour.
  static constexpr int kPadding = 1;

  /// A fresh page is all zero and dirty in full.
  explicit AtlasPage(int size);

  int Size() const { return size_; }
  /// Size() × Size() bytes; the bottom row first, Size() bytes per row, no gaps.
  std::span<const uint8_t> Pixels() const { return pixels_; }
  uint8_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * size_ + x]; }
  /// The block written since the last `MarkClean`; nullopt when nothing was.
  std::optional<AtlasRect> Dirty() const;
  void MarkClean() { dirty_ = {}; }

  /// Reserves a width × height block. nullopt when the page has no room left for it, or the block is empty.
  std::optional<AtlasRect> Allocate(int width, int height);
  /// Copies `rows` into `block`; `rows` lists the TOP row first, `pitch` bytes apart, as a rasteriser writes them.
  void WriteTopDown(const AtlasRect& block, const uint8_t* rows, int pitch);

 private:
  struct Shelf {
    int Y = 0, Height = 0, NextX = 0;
  };

  int size_;
  std::vector<uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  AtlasRect dirty_;
};

/// A block placed in a `GlyphAtlas`.
struct AtlasPlacement {
  int Page = 0;
  AtlasRect Texels;
};

/// Pages of glyph coverage that grow as glyphs arrive: a block goes on the first page with room, and a new page opens
/// when none has any. Nothing is evicted before `Clear`.
class GlyphAtlas {
 public:
  static constexpr int kDefaultPageSize = 1024;

  explicit GlyphAtlas(int pageSize = kDefaultPageSize);

  /// Places a non-empty block of coverage whose rows come top row first. nullopt only for a block larger than a page.
  std::optional<AtlasPlacement> Add(int width, int height, const uint8_t* topDownRows, int pitch);

  int PageSize() const { return pageSize_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& Page(int index) const { return pages_.at(static_cast<size_t>(index)); }
  AtlasPage& Page(int index) { return pages_.at(static_cast<size_t>(index)); }

  /// Drops every page. Quads made before then point at glyphs that are gone; `Generation` tells them apart.
  void Clear();
  /// Changes on every `Clear`.
  uint64_t Generation() const { return generation_; }

 private:
  int pageSize_;
  std::vector<AtlasPage> pages_;
  uint64_t generation_ = 0;
};

}  // namespace Engine
