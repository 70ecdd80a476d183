/*
 * Ensures the data folder exists and returns a null pointer whatever rock id is passed, so callers
 * must handle null.
 */
#include "tools/editing/indexed_coloring_tools.h"

#include "foundation/legacy/runtime_utilities.h"

namespace Tessary {

std::shared_ptr<IndexedColoringData> GenerateIndexedColoringData::Perform(std::string_view rockId) {
  (void)rockId;
  Kelvorin::Extended::Common::Utilities::EnsureAssetFolderExists::Perform(
      "Assets/Kelvorin/Tessary/Data/IndexedColoring");
  return nullptr;
}

}  // namespace Tessary
