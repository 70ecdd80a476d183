#pragma once

#include <memory>
#include <string_view>

namespace Tessary {

struct IndexedColoringData;

/// Saving paint-by-numbers data from a free-paint painting: there is nothing to save it into yet.
struct SaveIndexedColoringFromFreePaint {
  static void Perform() {}
};

/// Repainting a rock from its paint-by-numbers data: kept as an entry point with no work behind it.
struct RepaintByIndexedColoring {
  static void Perform() {}
};

/// Making a rock's paint-by-numbers data.
struct GenerateIndexedColoringData {
  /// Makes sure the project's "Assets/Kelvorin/Tessary/Data/IndexedColoring" folder exists; answers none.
  static std::shared_ptr<IndexedColoringData> Perform(std::string_view rockId);
  /// Answers none.
  static std::shared_ptr<IndexedColoringData> Perform(std::string_view assetFolder, std::string_view rockName) {
    (void)assetFolder;
    (void)rockName;
    return nullptr;
  }
};

}  // namespace Tessary
