/*
 * Keeps typed settings in memory and saves them as one JSON file. Setters change the maps under
 * `mutex_` and end in Changed, which either writes on the calling thread or wakes the writer
 * thread. Both ways, Flush and the destructor meet in WriteNow, which takes a snapshot under the
 * lock and writes it with the lock released. `dirty_` says whether anything is unsaved, and
 * `version_` tells whether the maps moved on during a write.
 */
#include "platform/settings_store.h"

#include <cerrno>
#include <climits>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace Platform {
namespace {

using Json = nlohmann::json;

// Without the replace handler, dump throws on bytes that are not UTF-8.
std::string Quoted(std::string_view text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

// Appends one named object of the file. `write` formats a value, and `last` leaves out the comma
// JSON forbids after the final member. An empty slot closes on its own line as {}.
template <class Map, class Write>
void AppendSlot(std::string& out, std::string_view name, const Map& slot, Write write, bool last) {
  out += fmt::format("  \"{}\": {{", name);
  bool first = true;
  for (const auto& [key, value] : slot) {
    out += first ? "\n    " : ",\n    ";
    out += Quoted(key);
    out += ": ";
    write(out, value);
    first = false;
  }
  out += first ? "}" : "\n  }";
  out += last ? "\n" : ",\n";
}

}  // namespace

SettingsStore::SettingsStore(FileSystem& files, std::filesystem::path path, SettingsStoreOptions options)
    : files_(files), path_(std::move(path)), options_(options) {
  // Loading ends before the writer starts, so the thread never sees half-loaded maps.
  Load();
  if (!options_.WriteAtOnce) writer_ = std::thread([this] { RunWriter(); });
}

SettingsStore::~SettingsStore() {
  {
    // Set under the lock, so the writer cannot miss it between testing its condition and going to
    // sleep.
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
  // The writer leaves without saving, so this last write, made after the join, is what keeps
  // changes still waiting for their delay.
  if (const IoStatus status = WriteNow(); !status)
    Log::Warning(fmt::format("settings not saved to {}: {}", path_.string(), status.Describe()));
}

// Reads into local maps and installs them only once every entry has passed, so one bad entry
// leaves the store empty rather than partly filled.
void SettingsStore::Load() {
  const IoResult<std::string> read = files_.ReadFile(path_);
  if (!read) {
    // A missing file is the normal first start and gets no warning.
    if (read.Status.Code != ENOENT)
      Log::Warning(fmt::format("cannot read settings, starting empty: {}", read.Status.Describe()));
    return;
  }
  // The false turns exceptions off; a parse error comes back as a discarded value instead.
  const Json root = Json::parse(read.Value, nullptr, false);
  if (root.is_discarded()) return SetAside("is not JSON");
  if (!root.is_object()) return SetAside("is not a JSON object");

  auto section = [&](const char* name) -> const Json* {
    const auto found = root.find(name);
    return found == root.end() ? nullptr : &*found;
  };
  Slot<int> ints;
  Slot<float> floats;
  Slot<std::string> strings;
  for (const char* name : {"int", "float", "string"}) {
    const Json* entries = section(name);
    if (!entries) continue;
    if (!entries->is_object()) return SetAside(fmt::format("has a \"{}\" that is not an object", name));
    for (const auto& [key, value] : entries->items()) {
      const std::string_view kind = name;
      if (kind == "int") {
        if (!value.is_number_integer()) return SetAside(fmt::format("has a non-integer int \"{}\"", key));
        // The parser keeps non-negative numbers as unsigned, so each kind is compared in its own
        // type. 3000000000 is above INT_MAX and is refused here, before get<int> could cut it
        // down.
        const bool outOfRange = value.is_number_unsigned()
                                    ? value.get<std::uint64_t>() > INT_MAX
                                    : value.get<std::int64_t>() < INT_MIN || value.get<std::int64_t>() > INT_MAX;
        if (outOfRange) return SetAside(fmt::format("has an int \"{}\" out of range", key));
        ints[key] = value.get<int>();
      } else if (kind == "float") {
        if (!value.is_number()) return SetAside(fmt::format("has a non-number float \"{}\"", key));
        const float number = static_cast<float>(value.get<double>());
        // 1e39 fits a double but becomes infinite as a float, which could not be written back as
        // JSON.
        if (!std::isfinite(number)) return SetAside(fmt::format("has a float \"{}\" out of range", key));
        floats[key] = number;
      } else {
        if (!value.is_string()) return SetAside(fmt::format("has a non-text string \"{}\"", key));
        strings[key] = value.get<std::string>();
      }
    }
  }
  // A key in two slots (only a hand-edited file has one) keeps one: string over float over int.
  for (const auto& [key, value] : floats) ints.erase(key);
  for (const auto& [key, value] : strings) ints.erase(key), floats.erase(key);
  const std::scoped_lock lock(mutex_);
  ints_ = std::move(ints);
  floats_ = std::move(floats);
  strings_ = std::move(strings);
}

void SettingsStore::SetAside(std::string_view reason) {
  std::filesystem::path aside;
  // Takes the first free number, so earlier damaged files are kept.
  for (int n = 1;; ++n) {
    aside = path_;
    aside += fmt::format(".damaged-{}", n);
    if (!files_.Exists(aside)) break;
  }
  if (const IoStatus moved = files_.Rename(path_, aside); !moved) {
    Log::Warning(fmt::format("settings file {} {} and cannot be set aside ({}); starting empty", path_.string(), reason,
                             moved.Describe()));
    return;
  }
  Log::Warning(fmt::format("settings file {} {}; set aside as {}, starting empty", path_.string(), reason,
                           aside.filename().string()));
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const std::scoped_lock lock(mutex_);
  const auto found = ints_.find(key);
  return found == ints_.end() ? fallback : found->second;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const std::scoped_lock lock(mutex_);
  const auto found = floats_.find(key);
  return found == floats_.end() ? fallback : found->second;
}

// Returns a copy, since a reference into the map could be changed by another thread once the lock
// is gone.
std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::scoped_lock lock(mutex_);
  const auto found = strings_.find(key);
  return found == strings_.end() ? std::string(fallback) : found->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return KindOf(key).has_value(); }

std::optional<SettingKind> SettingsStore::KindOf(std::string_view key) const {
  const std::scoped_lock lock(mutex_);
  if (ints_.contains(key)) return SettingKind::Int;
  if (floats_.contains(key)) return SettingKind::Float;
  if (strings_.contains(key)) return SettingKind::String;
  return std::nullopt;
}

// Finds first and erases by iterator, because the transparent comparator lets find take a
// string_view without building a string.
void SettingsStore::EraseLocked(std::string_view key) {
  if (auto found = ints_.find(key); found != ints_.end()) ints_.erase(found);
  if (auto found = floats_.find(key); found != floats_.end()) floats_.erase(found);
  if (auto found = strings_.find(key); found != strings_.end()) strings_.erase(found);
}

void SettingsStore::SetInt(std::string_view key, int value) {
  // A unique_lock, not a scoped_lock, because Changed releases it before writing or waking.
  std::unique_lock lock(mutex_);
  EraseLocked(key);
  ints_.emplace(key, value);
  Changed(lock);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Log::Warning(fmt::format("setting \"{}\" refused: {} is not a finite number", key, value));
    return;
  }
  std::unique_lock lock(mutex_);
  EraseLocked(key);
  floats_.emplace(key, value);
  Changed(lock);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  std::unique_lock lock(mutex_);
  EraseLocked(key);
  strings_.emplace(key, value);
  Changed(lock);
}

void SettingsStore::DeleteKey(std::string_view key) {
  std::unique_lock lock(mutex_);
  EraseLocked(key);
  Changed(lock);
}

void SettingsStore::DeleteAll() {
  std::unique_lock lock(mutex_);
  ints_.clear();
  floats_.clear();
  strings_.clear();
  Changed(lock);
}

// Only the first unsaved change sets the due time, so a steady stream of changes cannot put the
// write off. With a delay of 500 ms, changes at 0, 300 and 450 ms share one write due at 500.
void SettingsStore::Changed(std::unique_lock<std::mutex>& lock) {
  ++version_;
  if (!dirty_) due_ = std::chrono::steady_clock::now() + options_.Delay;
  dirty_ = true;
  // WriteNow locks `mutex_` itself, so still holding it here would deadlock.
  lock.unlock();
  if (!options_.WriteAtOnce) {
    wake_.notify_all();
  } else if (const IoStatus status = WriteNow(); !status) {
    Log::Warning(fmt::format("settings not saved: {}", status.Describe()));
  }
}

IoStatus SettingsStore::Flush() { return WriteNow(); }

std::string SettingsStore::Serialise() const {
  const std::scoped_lock lock(mutex_);
  return SerialiseLocked();
}

// Needs `mutex_` held. The maps are sorted by key, so the order in which settings were made does
// not affect the bytes.
std::string SettingsStore::SerialiseLocked() const {
  std::string out = "{\n";
  AppendSlot(out, "int", ints_, [](std::string& to, int value) { to += fmt::format("{}", value); }, false);
  AppendSlot(out, "float", floats_, [](std::string& to, float value) { to += fmt::format("{}", value); }, false);
  AppendSlot(out, "string", strings_, [](std::string& to, const std::string& value) { to += Quoted(value); }, true);
  out += "}\n";
  return out;
}

IoStatus SettingsStore::WriteNow() {
  // Taken before `mutex_`, never after it; a caller already holding `mutex_` would break that
  // order.
  const std::scoped_lock writing(writeMutex_);
  std::string text;
  std::uint64_t version = 0;
  {
    // The lock covers only the snapshot, so getters and setters do not wait for the disk.
    const std::scoped_lock lock(mutex_);
    if (!dirty_) return {};
    text = SerialiseLocked();
    version = version_;
  }
  IoStatus status;
  // The folder is made once, and tried again at the next write if that failed.
  if (!folderReady_) {
    status = files_.CreateFolders(path_.parent_path());
    folderReady_ = status.Ok();
  }
  if (status) status = files_.WriteFileDurably(path_, text);

  const std::scoped_lock lock(mutex_);
  if (status) {
    failing_ = false;
    // If version 7 was written while a setter made version 8, the store stays dirty and the newer
    // contents get a write of their own.
    if (version_ == version) dirty_ = false;
  } else {
    // Puts the next try a full delay away; with the old due time, already past, the writer would
    // retry without pause.
    due_ = std::chrono::steady_clock::now() + options_.Delay;
  }
  return status;
}

void SettingsStore::RunWriter() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait(lock, [this] { return stopping_ || dirty_; });
    if (stopping_) break;
    // Sleeps out the gathering time; true means the store is stopping, and the destructor does the
    // last save.
    if (wake_.wait_until(lock, due_, [this] { return stopping_; })) break;
    // A Flush during the sleep may have saved everything, or failed and moved the due time.
    if (!dirty_ || std::chrono::steady_clock::now() < due_) continue;
    lock.unlock();
    const IoStatus status = WriteNow();
    lock.lock();
    // Warns once per run of failures; a write that succeeds clears the flag in WriteNow.
    if (!status && !failing_) {
      failing_ = true;
      Log::Warning(fmt::format("settings not saved, will retry: {}", status.Describe()));
    }
  }
}

std::unique_ptr<SettingsStore> OpenSettings(FileSystem& files, const std::filesystem::path& folder) {
  return std::make_unique<SettingsStore>(files, folder / SettingsFileName);
}

// Has no writer thread: a setter returns only after its write was tried, and a failure is logged,
// not returned.
std::unique_ptr<SettingsStore> OpenSharedPreferences(FileSystem& files, const std::filesystem::path& folder) {
  return std::make_unique<SettingsStore>(files, folder / SharedPreferencesFileName,
                                         SettingsStoreOptions{.WriteAtOnce = true});
}

}  // namespace Platform
