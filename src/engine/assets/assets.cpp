/*
 * Turns resource paths into files under the content roots, reads them, and caches the assets that
 * loaders build from them. Paths are checked before they touch the disk, and the main root is
 * searched before the extra ones. Fetch is the centre: it looks in the cache by type and normal
 * path, picks a loader, and stores the outcome, including an empty slot for a tolerated failure.
 * The cache holds shared pointers, so dropping an entry frees the asset only when nobody else
 * holds it.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "platform/log.h"

namespace Engine {
namespace {

/// By type and normal path. A failed load keeps an empty slot, so that it is logged only once.
using CacheMap = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>;

// Created on first use, so it does not depend on the order in which static objects are
// initialised.
CacheMap& Cache() {
  static CacheMap cache;
  return cache;
}

/// "a/./b" and "a//b" name the same asset as "a/b".
std::string Normal(std::string_view path) { return std::filesystem::path(path).lexically_normal().generic_string(); }

/// Context for reading a record file: no objects to refer to, and messages that name the file.
struct RecordFileContext : LoadContext {
  std::string where;
  explicit RecordFileContext(std::string where) : where(std::move(where)) {}
  Object* FindObject(const std::string&) override { return nullptr; }
  std::string Where() const override { return where; }
};

}  // namespace

// Drops the extra roots as well, so AddRoot has to come after this call.
void Assets::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  extraRoots_.clear();
}

void Assets::AddRoot(std::filesystem::path root) { extraRoots_.push_back(std::move(root)); }

// Accepts relative paths without a ".." segment. Whole segments are compared: "a/../b" is refused,
// "a..b/c" is accepted.
bool Assets::IsResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  // `start` may equal the size, which is the empty segment after a trailing slash; the next step
  // goes past it and ends the loop.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::filesystem::path Assets::FileOf(std::string_view path) {
  if (!IsResourcePath(path)) throw ArgumentError("not a resource path: path=" + std::string(path));
  if (root_.empty()) throw InvalidOperationError("the content root is not set: path=" + std::string(path));
  const std::filesystem::path relative(path);
  std::filesystem::path file = root_ / relative;
  std::error_code error;
  // Without extra roots there is no choice to make, so the disk is not asked. A file found nowhere
  // also resolves to the main root, and opening it then fails in the caller.
  if (extraRoots_.empty() || std::filesystem::exists(file, error)) return file;
  for (const auto& extra : extraRoots_)
    if (std::filesystem::exists(extra / relative, error)) return extra / relative;
  return file;
}

bool Assets::Exists(std::string_view path) {
  std::error_code error;
  return std::filesystem::is_regular_file(FileOf(path), error);
}

// Merges the folder over all roots: a name present in several appears once, and the set leaves the
// names sorted. Subfolders are not entered.
std::vector<std::string> Assets::ListFiles(std::string_view path) {
  if (!IsResourcePath(path)) throw ArgumentError("not a resource path: path=" + std::string(path));
  if (root_.empty()) throw InvalidOperationError("the content root is not set: path=" + std::string(path));
  std::set<std::string> names;
  std::vector<std::filesystem::path> roots{root_};
  roots.insert(roots.end(), extraRoots_.begin(), extraRoots_.end());
  for (const auto& root : roots) {
    std::error_code error;
    // With the error code a root that lacks this folder yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(root / std::filesystem::path(path), error))
      if (entry.is_regular_file(error)) names.insert(entry.path().filename().string());
  }
  return {names.begin(), names.end()};
}

std::string Assets::ReadText(std::string_view path) {
  // Binary mode keeps the bytes as they are on disk, which ReadBytes depends on.
  std::ifstream file(FileOf(path), std::ios::binary);
  if (!file) throw GeneralError("cannot read resource: path=" + std::string(path));
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> Assets::ReadBytes(std::string_view path) {
  const std::string text = ReadText(path);
  return {text.begin(), text.end()};
}

Json Assets::ReadJson(std::string_view path) {
  const std::string text = ReadText(path);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw FormatError(std::string(path) + ": not JSON: " + error.what());
  }
}

std::unordered_map<std::type_index, Assets::ErasedLoader>& Assets::Loaders() {
  static std::unordered_map<std::type_index, ErasedLoader> loaders;
  return loaders;
}

// With `required` a failure throws; without it the result is null and the failure is logged.
std::shared_ptr<void> Assets::Fetch(std::type_index type, const std::string& path, const std::string& typeName,
                                    const ErasedLoader& fallback, bool required) {
  if (!IsResourcePath(path)) throw ArgumentError("not a resource path: path=" + path + ", type=" + typeName);
  const auto key = std::make_pair(type, Normal(path));
  auto& cache = Cache();
  // An empty slot answers an optional request at once, but a required one runs the loader again,
  // so that it can succeed now or throw with the reason.
  if (auto found = cache.find(key); found != cache.end() && (found->second || !required)) return found->second;

  const auto registered = Loaders().find(type);
  // A registered loader takes precedence over the caller's `fallback`, which may be empty.
  const ErasedLoader& loader = registered != Loaders().end() ? registered->second : fallback;
  if (!loader) throw InvalidOperationError("no loader for asset type: type=" + typeName + ", path=" + path);

  std::shared_ptr<void> asset;
  std::string failure;
  try {
    asset = loader(key.second);
    if (!asset) failure = "the loader gave nothing";
  } catch (const Failure& error) {
    // Leaves before the cache is written, so a required failure adds no slot.
    if (required) throw;
    failure = error.what();
  } catch (const std::exception& error) {
    if (required) throw GeneralError("cannot load " + typeName + ": path=" + path + ": " + error.what());
    failure = error.what();
  }
  if (!asset && required) throw GeneralError("cannot load " + typeName + ": path=" + path + ": " + failure);
  // Has to be asked before the assignment below, which creates the slot.
  const bool known = cache.contains(key);
  cache[key] = asset;
  if (!asset && !known) Platform::Log::Error("cannot load " + typeName + ": path=" + path + ": " + failure);
  return asset;
}

void Assets::ReadRecordFile(const TypeInfo& type, void* record, const std::string& path) {
  RecordFileContext context(path + ": " + type.Name);
  ReadRecord(type, record, ReadJson(path), context);
}

std::string Assets::PathOf(const void* asset) {
  // Failed loads are cached as null, so a null argument would otherwise match the first of them.
  if (!asset) return {};
  for (const auto& [key, cached] : Cache())
    if (cached.get() == asset) return key.second;
  return {};
}

std::vector<std::string> Assets::LoadedPaths() {
  std::set<std::string> paths;
  for (const auto& [key, cached] : Cache())
    if (cached) paths.insert(key.second);
  return {paths.begin(), paths.end()};
}

// Drops the path under every type, failed slots included, so the next request loads anew. Current
// holders keep the old object.
void Assets::Unload(const std::string& path) {
  const std::string normal = Normal(path);
  std::erase_if(Cache(), [&](const auto& item) { return item.first.second == normal; });
}

int Assets::UnloadUnused() {
  int dropped = 0;
  // An asset may hold another (a material its textures): each round frees what the last one let go.
  for (bool again = true; again;) {
    const auto before = Cache().size();
    // A count of 1 means that only the cache holds the asset. Empty slots stay, which keeps their
    // failures from being logged again.
    std::erase_if(Cache(), [](const auto& item) { return item.second && item.second.use_count() == 1; });
    // If a texture is visited before the material that holds it, round one drops the material,
    // round two the texture, and round three finds nothing: the result is 2.
    again = Cache().size() < before;
    dropped += static_cast<int>(before - Cache().size());
  }
  return dropped;
}

void Assets::ClearCache() { Cache().clear(); }

// Returns to the state before any setup; the root and the registered loaders must be set again
// before the next load.
void Assets::Reset() {
  ClearCache();
  Loaders().clear();
  root_.clear();
  extraRoots_.clear();
}

}  // namespace Engine
