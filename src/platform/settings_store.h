#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/file_system.h"

namespace Platform {

enum class SettingKind { Int, Float, String };

struct SettingsStoreOptions {
  /// Write on the calling thread at every change, instead of from the background writer.
  bool WriteAtOnce = false;
  /// How long the background writer gathers changes before it writes them.
  std::chrono::milliseconds Delay{500};
};

/// A persistent key-value store in a JSON file of the form {"int": {}, "float": {}, "string": {}}. A key lives in one
/// slot: setting it in another type moves it there. Floats are written in shortest round-trip form, numbers without
/// locale; strings that are not UTF-8 are saved with U+FFFD in place of the bad bytes.
///
/// Setting costs a lock and a map update; the background writer saves a snapshot through the durable write within
/// `Delay` (plus the write itself) of the first unsaved change. Destruction saves whatever is pending.
/// A file that cannot be parsed, or is not of the form, is renamed to "<file>.damaged-<n>" with one warning, and the
/// store starts empty. Any thread may call any member.
class SettingsStore {
 public:
  SettingsStore(FileSystem& files, std::filesystem::path path, SettingsStoreOptions options = {});
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  ~SettingsStore();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;
  std::optional<SettingKind> KindOf(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  /// A value that is not finite cannot be stored in JSON; it is refused with a warning and the key is left as it was.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes pending changes now, on the calling thread. Nothing pending is success.
  IoStatus Flush();

  const std::filesystem::path& Path() const { return path_; }
  /// The file's bytes for the current contents.
  std::string Serialise() const;

 private:
  template <class Map>
  using Slot = std::map<std::string, Map, std::less<>>;

  void Load();
  void SetAside(std::string_view reason);
  /// Removes `key` from every slot; needs `mutex_`.
  void EraseLocked(std::string_view key);
  /// Records a change made under `lock`, then writes or wakes the writer.
  void Changed(std::unique_lock<std::mutex>& lock);
  std::string SerialiseLocked() const;
  IoStatus WriteNow();
  void RunWriter();

  FileSystem& files_;
  const std::filesystem::path path_;
  const SettingsStoreOptions options_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  Slot<int> ints_;
  Slot<float> floats_;
  Slot<std::string> strings_;
  std::uint64_t version_ = 0;
  bool dirty_ = false;
  bool stopping_ = false;
  bool failing_ = false;
  std::chrono::steady_clock::time_point due_;

  /// Held across snapshot and write, so an older snapshot never lands after a newer one.
  std::mutex writeMutex_;
  bool folderReady_ = false;
  std::thread writer_;
};

inline constexpr std::string_view SettingsFileName = "settings.json";
inline constexpr std::string_view SharedPreferencesFileName = "shared-preferences.json";

/// The game's settings, saved by the background writer.
std::unique_ptr<SettingsStore> OpenSettings(FileSystem& files, const std::filesystem::path& folder);
/// The shared preferences, saved at every change.
std::unique_ptr<SettingsStore> OpenSharedPreferences(FileSystem& files, const std::filesystem::path& folder);

}  // namespace Platform
