#pragma once

#include <memory>
#include <string>

namespace Engine {

/// A content file kept as its raw bytes, for readers that decode it themselves.
struct BytesAsset {
  std::string Bytes;

  /// Throws `GeneralError` when the file cannot be read.
  static std::shared_ptr<BytesAsset> LoadAsset(const std::string& path);
};

}  // namespace Engine
