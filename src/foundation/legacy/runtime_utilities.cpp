/*
 * Two separate jobs: describing the toolchain that built the program, put together from predefined
 * macros and logged as one line, and creating an asset folder below the working directory. The
 * folder path is checked as text before the disk is touched, so a rejected path creates nothing.
 */
#include "foundation/legacy/runtime_utilities.h"

#include <version>

#include "engine/core/failure.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace Kelvorin::SDK::Common::Utilities {

std::string OutputRuntimeBuildVersion::Describe() {
#if defined(__clang__)
  std::string text = "clang " __clang_version__;
#elif defined(__GNUC__)
  std::string text = "gcc " __VERSION__;
#else
  // Has a single space, so the cut at the second space below leaves it whole.
  std::string text = "unknown compiler";
#endif
  // __clang_version__ may carry a trailing space and a source location after the number.
  if (const auto space = text.find(' ', text.find(' ') + 1); space != std::string::npos) text.resize(space);
#if defined(_LIBCPP_VERSION)
  text += ", libc++ " + std::to_string(_LIBCPP_VERSION);
#elif defined(__GLIBCXX__)
  text += ", libstdc++ " + std::to_string(__GLIBCXX__);
#endif
  text += ", C++ " + std::to_string(__cplusplus);
  return text;
}

void OutputRuntimeBuildVersion::Perform() { Platform::Log::Info("C++ runtime build: " + Describe()); }

}  // namespace Kelvorin::SDK::Common::Utilities

namespace Kelvorin::Extended::Common::Utilities {

void EnsureAssetFolderExists::Perform(std::string_view assetFolder) {
  // Normalising folds inner ".." parts, so any left over stand at the front: "a/../../b" becomes
  // "../b". Testing the first part is therefore enough.
  const std::filesystem::path normal = std::filesystem::path(assetFolder).lexically_normal();
  // A folder named from outside must not lead anywhere but below the working directory.
  if (normal.has_root_path() || (!normal.empty() && *normal.begin() == ".."))
    throw Engine::ArgumentError("Asset folder must lie below the working directory: " + std::string(assetFolder));
  // The root check has to come first, since joining an absolute path would replace the working
  // directory. An empty name yields the working directory itself.
  const std::filesystem::path folder = std::filesystem::current_path() / normal;
  Platform::FileSystem files;
  if (const auto status = files.CreateFolders(folder); !status.Ok())
    throw Engine::GeneralError("cannot make " + folder.string() + ": " + status.Describe());
}

}  // namespace Kelvorin::Extended::Common::Utilities
