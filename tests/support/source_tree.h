#pragma once

#include <filesystem>

namespace Tessary::Testing {

/// The root of the source tree the tests were built from, for its content and sample files.
inline std::filesystem::path SourceTree() { return TESSARY_SOURCE_DIR; }

}  // namespace Tessary::Testing
