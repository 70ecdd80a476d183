#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class FileSystem;
}

namespace Tessary {

/// Where saved paintings and their icons live: two folders under the data folder.
struct GetPersistentDataFileInfo {
  static constexpr std::string_view _rocksFolderName = "Rocks";
  static constexpr std::string_view _iconsFolderName = "Icons";
  static constexpr std::string_view _dataFileExtension = ".tsy";
  static constexpr std::string_view IconFileExtension = ".jpg";
  static constexpr std::string_view AllDataFilesSearchPattern = "*.tsy";

  /// The data folder.
  static std::filesystem::path Base();
  static std::filesystem::path RocksDirectory();
  static std::filesystem::path IconsDirectory();
  /// A bare name, without folder or extension.
  static std::filesystem::path RockFilePath(std::string_view fileName);
  static std::filesystem::path IconFilePath(std::string_view identity);

  /// The file layer that every painting and icon file goes through.
  static Platform::FileSystem& Files();
  /// Points the paintings at another file layer and data folder; null and empty put the program's own back. For
  /// tests and tools; the caller keeps `files` alive while in use.
  static void Use(Platform::FileSystem* files, std::filesystem::path base);
};

/// Creates the two folders at start-up.
struct InitializePersistentDataDirectories {
  /// Logs "InitializingPersistentDataDirectories", then makes "Rocks" and "Icons" when missing. Throws GeneralError
  /// when a folder cannot be made. What an interrupted write left in them (its ".tmp" or ".part" file, never the
  /// saved file itself) is removed.
  static void Perform();
  static void EnsureDirectory(const std::filesystem::path& path);
};

/// Lists the painting files in the order the library reads them: newest first.
struct LoadPersistentData {
  /// The digits, 1 to 9 then 0, that find where a name's sort key begins.
  static constexpr std::string_view _digits = "1234567890";

  /// Every "*.tsy" file of the Rocks folder as a full path, in `CompareFileName` order. Opens no file. Throws
  /// GeneralError when the folder cannot be listed.
  static std::vector<std::filesystem::path> AllRockFiles();
  /// Orders two painting files by their names from the first digit on (the whole name without digits), comparing
  /// UTF-16 units: negative, zero or positive.
  static int CompareFileName(const std::filesystem::path& a, const std::filesystem::path& b);
};

}  // namespace Tessary
