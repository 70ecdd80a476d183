#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/type_info.h"

namespace Engine {

/// The game's content: files under one root folder, read by resource path ("scenes/main.json"), and a cache of the
/// assets made from them.
///
/// A resource path is relative, separated by '/', and never leaves the root: absolute paths and ".." components throw
/// `ArgumentError` everywhere. Each asset type gets a loader from `SetLoader`; without one, a type with
/// `static std::shared_ptr<T> LoadAsset(const std::string& path)` uses that, and a record type (one with
/// `Describe(RecordFields<T>&)`) reads its JSON file. Cached assets are shared: treat them as read-only.
class Assets {
 public:
  /// The content folder; set at start-up, before anything reads.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root() { return root_; }
  /// A further folder searched, in the order added, for files the root lacks: content made by the build.
  static void AddRoot(std::filesystem::path root);

  /// True for a non-empty relative path with no ".." component.
  static bool IsResourcePath(std::string_view path);
  /// The file on disk: below the root, or below the first further root that has it. Throws `ArgumentError` for a path
  /// that is not a resource path, `InvalidOperationError` before `SetRoot`.
  static std::filesystem::path FileOf(std::string_view path);
  static bool Exists(std::string_view path);
  /// The names of the files directly in the folder `path`, below the root and every further root, each once,
  /// sorted; none when no root has the folder.
  static std::vector<std::string> ListFiles(std::string_view path);
  /// The whole file; `GeneralError` when it cannot be read.
  static std::string ReadText(std::string_view path);
  static std::vector<uint8_t> ReadBytes(std::string_view path);
  /// The file parsed as JSON; `FormatError` naming the path when it is not JSON.
  static Json ReadJson(std::string_view path);

  template <class T>
  static void SetLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
    Loaders()[typeid(T)] = [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void> {
      return loader(path);
    };
  }

  /// The cached asset, loaded on first use. A failure (the loader threw or gave nothing) returns nullptr and is
  /// logged once; later calls return nullptr quietly until `Unload` or `ClearCache`.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, TypeName<T>(), DefaultLoader<T>(), false));
  }
  /// As `Load`, but a failure throws: the loader's own `Failure`, or `GeneralError` for anything else.
  template <class T>
  static std::shared_ptr<T> LoadRequired(const std::string& path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, TypeName<T>(), DefaultLoader<T>(), true));
  }
  /// A data record read from its JSON file, cached; a mistake in the file throws `FormatError`.
  template <DescribedRecord T>
  static std::shared_ptr<T> LoadRecord(const std::string& path) {
    return LoadRequired<T>(path);
  }
  /// Reads a record file without caching it.
  template <DescribedRecord T>
  static std::shared_ptr<T> ReadRecordFile(const std::string& path) {
    auto record = std::make_shared<T>();
    ReadRecordFile(RecordType<T>(), record.get(), path);
    return record;
  }

  /// The resource path a cached asset came from; empty for anything else.
  static std::string PathOf(const void* asset);
  /// The resource paths of the assets in the cache now, each once, sorted; failed loads are not among them.
  static std::vector<std::string> LoadedPaths();
  /// Drops the cached assets of `path`, of every type. Holders keep theirs.
  static void Unload(const std::string& path);
  /// Drops every cached asset that nothing but the cache holds, and what only those held in turn. Returns how many
  /// went. The next load of one reads it anew.
  static int UnloadUnused();
  static void ClearCache();
  /// Drops the cache and every loader, and forgets the root; for tests and shutdown.
  static void Reset();

 private:
  using ErasedLoader = std::function<std::shared_ptr<void>(const std::string& path)>;

  static std::unordered_map<std::type_index, ErasedLoader>& Loaders();
  static std::shared_ptr<void> Fetch(std::type_index type, const std::string& path, const std::string& typeName,
                                     const ErasedLoader& fallback, bool required);
  static void ReadRecordFile(const TypeInfo& type, void* record, const std::string& path);

  template <class T>
  static ErasedLoader DefaultLoader() {
    if constexpr (requires(const std::string& path) {
                    { T::LoadAsset(path) } -> std::convertible_to<std::shared_ptr<T>>;
                  }) {
      return [](const std::string& path) -> std::shared_ptr<void> { return T::LoadAsset(path); };
    } else if constexpr (DescribedRecord<T>) {
      return [](const std::string& path) -> std::shared_ptr<void> { return ReadRecordFile<T>(path); };
    } else {
      return nullptr;
    }
  }

  static inline std::filesystem::path root_;
  static inline std::vector<std::filesystem::path> extraRoots_;
};

/// A field of an asset type reads as its resource path through `Assets::Load`; null or "" is none. A path the cache
/// cannot load leaves the field empty (and is logged once).
template <class T>
struct Serializer<std::shared_ptr<T>> {
  static void Read(const Json& json, std::shared_ptr<T>& value, LoadContext& context) {
    if (json.is_null() || (json.is_string() && json.get<std::string>().empty())) {
      value = nullptr;
      return;
    }
    if (!json.is_string() || !Assets::IsResourcePath(json.get<std::string>()))
      ThrowFieldFormat(context, "a resource path", json);
    value = Assets::Load<T>(json.get<std::string>());
  }
  static Json Write(const std::shared_ptr<T>& value) {
    if (!value) return nullptr;
    return Assets::PathOf(value.get());
  }
  static void Remap(std::shared_ptr<T>&, const CloneMap&) {}
};

}  // namespace Engine
