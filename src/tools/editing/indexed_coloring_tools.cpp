#include "tools/editing/indexed_coloring_tools.h"

#include <filesystem>

#include "engine/core/failure.h"
#include "platform/file_system.h"

namespace Tessary {

std::shared_ptr<IndexedColoringData> GenerateIndexedColoringData::Perform(std::string_view rockId) {
  (void)rockId;
  const std::filesystem::path folder =
      std::filesystem::path("Assets") / "Kelvorin" / "Tessary" / "Data" / "IndexedColoring";
  Platform::FileSystem files;
  if (const auto status = files.CreateFolders(folder); !status.Ok())
    throw Engine::GeneralError("cannot make " + folder.string() + ": " + status.Describe());
  return nullptr;
}

}  // namespace Tessary
