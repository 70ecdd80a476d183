/*
 * Packs rectangular blocks of coverage into square pages and tracks which texels changed. A page
 * is filled with horizontal shelves stacked from the bottom up, each filled from left to right;
 * shelves are never closed or moved. `GlyphAtlas::Add` offers a block to the pages in order,
 * reserves space with `Allocate`, then copies the rows with `WriteTopDown`, which also widens the
 * dirty block.
 */
#include "engine/text/glyph_atlas.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstring>

#include "engine/core/failure.h"

namespace Engine {

AtlasRect AtlasRect::Union(const AtlasRect& other) const {
  if (other.Empty()) return *this;
  // Without the two early returns, an empty rectangle at (0, 0) would stretch the union to the
  // page's corner.
  if (Empty()) return other;
  const int left = std::min(X, other.X), bottom = std::min(Y, other.Y);
  const int right = std::max(X + Width, other.X + other.Width), top = std::max(Y + Height, other.Y + other.Height);
  return {left, bottom, right - left, top - bottom};
}

AtlasPage::AtlasPage(int size)
    : size_(size), pixels_(static_cast<size_t>(size) * static_cast<size_t>(size)), dirty_{0, 0, size, size} {
  // With a padding of 1, a page of 2 is all border, and a page of 3 has one usable texel.
  if (size <= 2 * kPadding) throw ArgumentError(fmt::format("An atlas page of {} texels holds nothing", size));
}

std::optional<AtlasRect> AtlasPage::Dirty() const {
  if (dirty_.Empty()) return std::nullopt;
  return dirty_;
}

std::optional<AtlasRect> AtlasPage::Allocate(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  // The lowest shelf tall enough that wastes the least height; a shelf far taller than the block is left for others.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.Height >= height && shelf.NextX + width + kPadding <= size_;
    // On a new page, a 10x12 block opens a shelf at Y 1 and lands at (1, 1). An 8x9 block allows
    // shelves up to 9 + 4 + 2 = 15 high, so it joins at (12, 1). An 8x4 block allows only 8, so it
    // opens a new shelf at Y 1 + 12 + 1 = 14.
    const bool snug = shelf.Height <= height + height / 2 + 2;
    if (fits && snug && (best == nullptr || shelf.Height < best->Height)) best = &shelf;
  }
  if (best == nullptr) {
    const int top = shelves_.empty() ? kPadding : shelves_.back().Y + shelves_.back().Height + kPadding;
    if (top + height + kPadding > size_ || kPadding + width + kPadding > size_) {
      // No room for a new shelf: take any shelf that still fits, however tall.
      for (Shelf& shelf : shelves_) {
        if (shelf.Height >= height && shelf.NextX + width + kPadding <= size_) {
          if (best == nullptr || shelf.Height < best->Height) best = &shelf;
        }
      }
      if (best == nullptr) return std::nullopt;
    } else {
      best = &shelves_.emplace_back(Shelf{.Y = top, .Height = height, .NextX = kPadding});
    }
  }
  const AtlasRect block{best->NextX, best->Y, width, height};
  best->NextX += width + kPadding;
  return block;
}

void AtlasPage::WriteTopDown(const AtlasRect& block, const uint8_t* rows, int pitch) {
  if (block.Empty()) return;
  if (block.X < 0 || block.Y < 0 || block.X + block.Width > size_ || block.Y + block.Height > size_) {
    throw RangeError(fmt::format("Block {}x{} at ({}, {}) lies outside a page of {}", block.Width, block.Height,
                                 block.X, block.Y, size_));
  }
  for (int row = 0; row < block.Height; ++row) {
    // Flips the rows: for a block at Y 1 with height 12, row 0 goes to y 12 and row 11 to y 1.
    const int y = block.Y + block.Height - 1 - row;
    // The offset is signed because `pitch` may be negative, in which case the source is walked
    // backwards from its top row.
    std::memcpy(&pixels_[static_cast<size_t>(y) * size_ + block.X], rows + static_cast<ptrdiff_t>(row) * pitch,
                static_cast<size_t>(block.Width));
  }
  dirty_ = dirty_.Union(block);
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {
  if (pageSize <= 2 * AtlasPage::kPadding)
    throw ArgumentError(fmt::format("An atlas page of {} texels holds nothing", pageSize));
}

std::optional<AtlasPlacement> GlyphAtlas::Add(int width, int height, const uint8_t* topDownRows, int pitch) {
  if (width <= 0 || height <= 0)
    throw ArgumentError(fmt::format("An atlas block of {}x{} holds nothing", width, height));
  // Passing this test means that an empty page can take the block, so the loop below never opens a
  // page in vain.
  if (width + 2 * AtlasPage::kPadding > pageSize_ || height + 2 * AtlasPage::kPadding > pageSize_) return std::nullopt;
  // The first pass tries the existing pages and opens a new one if all refuse; the second pass
  // then reaches that page.
  for (int attempt = 0;; ++attempt) {
    for (int index = 0; index < PageCount(); ++index) {
      if (const auto block = pages_[static_cast<size_t>(index)].Allocate(width, height)) {
        pages_[static_cast<size_t>(index)].WriteTopDown(*block, topDownRows, pitch);
        return AtlasPlacement{index, *block};
      }
    }
    if (attempt > 0) return std::nullopt;
    pages_.emplace_back(pageSize_);
  }
}

void GlyphAtlas::Clear() {
  pages_.clear();
  // Page indices start again at 0, so an old index may name a valid page holding other glyphs;
  // only this counter shows the difference.
  ++generation_;
}

}  // namespace Engine
