#pragma once

#include <string>
#include <string_view>

namespace Kelvorin::SDK::Common::Utilities {

/// Logs which compiler and standard library built the program, for reports from the field.
struct OutputRuntimeBuildVersion {
  /// "C++ runtime build: " followed by `Describe()`.
  static void Perform();
  /// Such as "clang 19.1.7, libstdc++ 20240904, C++ 202002".
  static std::string Describe();
};

}  // namespace Kelvorin::SDK::Common::Utilities

namespace Kelvorin::Extended::Common::Utilities {

/// Makes a folder of the project's own files below the working directory, for the offline content tools.
struct EnsureAssetFolderExists {
  /// Creates `assetFolder` below the working directory with any missing parents; an existing folder is fine.
  /// Throws ArgumentError for an absolute path or one that climbs out of the working directory, and GeneralError
  /// when the folder cannot be made.
  static void Perform(std::string_view assetFolder);
};

}  // namespace Kelvorin::Extended::Common::Utilities
