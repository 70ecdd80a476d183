/*
 * Builds the paths of painting and icon files, prepares their two folders and lists the paintings
 * in name order. Every path starts from `Base`, and the folder work goes through `Files`, so one
 * call to `Use` redirects both together. `Perform` has to run before anything is being written,
 * because it deletes leftover temporary files.
 */
#include "data/storage/persistent_data.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "foundation/core/utf16.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace Tessary {
namespace {

namespace fs = std::filesystem;

// Borrowed, not owned; null selects the built-in file layer in `Files`.
Platform::FileSystem* usedFiles = nullptr;
fs::path usedBase;

/// The name from its first digit on.
std::u16string SortKey(const fs::path& path) {
  // "Rock12.tsy" gives "12.tsy", and a name without digits is kept whole. The key is compared as
  // text, so "10.tsy" sorts before "9.tsy".
  const std::string name = path.filename().string();
  const std::size_t digit = name.find_first_of(LoadPersistentData::_digits);
  return Kelvorin::ToUtf16(digit == std::string::npos ? std::string_view(name) : std::string_view(name).substr(digit));
}

}  // namespace

fs::path GetPersistentDataFileInfo::Base() { return usedBase.empty() ? Platform::DataFolder() : usedBase; }

fs::path GetPersistentDataFileInfo::RocksDirectory() { return Base() / _rocksFolderName; }

fs::path GetPersistentDataFileInfo::IconsDirectory() { return Base() / _iconsFolderName; }

fs::path GetPersistentDataFileInfo::RockFilePath(std::string_view fileName) {
  // The extension is appended to the string, so a dot inside the name survives: "a.b" becomes
  // "a.b.tsy".
  return RocksDirectory() / (std::string(fileName) + std::string(_dataFileExtension));
}

fs::path GetPersistentDataFileInfo::IconFilePath(std::string_view identity) {
  return IconsDirectory() / (std::string(identity) + std::string(IconFileExtension));
}

Platform::FileSystem& GetPersistentDataFileInfo::Files() {
  static Platform::FileSystem own;
  return usedFiles ? *usedFiles : own;
}

// Paths are worked out anew on each call, so a switch applies to the next lookup; paths handed out
// earlier still point at the old base.
void GetPersistentDataFileInfo::Use(Platform::FileSystem* files, fs::path base) {
  usedFiles = files;
  usedBase = std::move(base);
}

void InitializePersistentDataDirectories::Perform() {
  Platform::Log::Info("InitializingPersistentDataDirectories");
  EnsureDirectory(GetPersistentDataFileInfo::RocksDirectory());
  EnsureDirectory(GetPersistentDataFileInfo::IconsDirectory());
}

void InitializePersistentDataDirectories::EnsureDirectory(const fs::path& path) {
  Platform::FileSystem& files = GetPersistentDataFileInfo::Files();
  if (const Platform::IoStatus made = files.CreateFolders(path); !made) throw Engine::GeneralError(made.Describe());
  // Nothing writes yet at start-up, so a temporary file here is one whose write was cut short.
  const Platform::IoResult<std::vector<std::string>> listing = files.ListFolder(path);
  // Clean-up is optional, so a folder that cannot be listed ends it quietly, whereas one that
  // cannot be made throws above.
  if (!listing) return;
  for (const std::string& name : listing.Value)
    if (name.ends_with(".tmp") || name.ends_with(".part"))
      if (const Platform::IoStatus removed = files.Remove(path / name); !removed)
        Platform::Log::Warning("cannot remove an interrupted write: " + removed.Describe());
}

std::vector<fs::path> LoadPersistentData::AllRockFiles() {
  const fs::path folder = GetPersistentDataFileInfo::RocksDirectory();
  const Platform::IoResult<std::vector<std::string>> listing = GetPersistentDataFileInfo::Files().ListFolder(folder);
  if (!listing) throw Engine::GeneralError(listing.Status.Describe());

  std::vector<std::pair<std::u16string, fs::path>> keyed;
  keyed.reserve(listing.Value.size());
  const std::string_view extension = GetPersistentDataFileInfo::_dataFileExtension;
  for (const std::string& name : listing.Value) {
    // A cut-short write such as "12.tsy.tmp" fails this test and is not listed.
    if (name.size() < extension.size() || !name.ends_with(extension)) continue;
    fs::path path = folder / name;
    // The key is built from `path` before the pair's constructor moves it, as `std::move` by
    // itself changes nothing.
    keyed.emplace_back(SortKey(path), std::move(path));
  }
  // Each key is computed once, not at every comparison. The sort is not stable, so names with
  // equal keys, such as "a1.tsy" and "b1.tsy", may come out in either order.
  std::ranges::sort(keyed, {}, &std::pair<std::u16string, fs::path>::first);

  std::vector<fs::path> files;
  files.reserve(keyed.size());
  for (auto& [key, path] : keyed) files.push_back(std::move(path));
  return files;
}

int LoadPersistentData::CompareFileName(const fs::path& a, const fs::path& b) {
  // Must use the same key as `AllRockFiles`, or the two orders would drift apart.
  const std::u16string left = SortKey(a), right = SortKey(b);
  return left < right ? -1 : (right < left ? 1 : 0);
}

}  // namespace Tessary
