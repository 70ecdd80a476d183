/*
 * Forwards typed reads and writes to one attached settings store, which this code borrows and does
 * not own. The calls reach it through Store(), so UseStore must come first or they throw. Dates
 * take a longer path: they are turned into text and share the slot used for strings.
 */
#include "foundation/prefs/kelvorin_prefs.h"

#include "engine/core/failure.h"
#include "foundation/prefs/date_time_string_extensions.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace Kelvorin::SDK {

namespace {

// Null until UseStore is called, and shared by the whole program.
Platform::SettingsStore* attached = nullptr;

}  // namespace

void KelvorinPrefs::UseStore(Platform::SettingsStore* store) { attached = store; }

Platform::SettingsStore& KelvorinPrefs::Store() {
  if (!attached) throw Engine::InvalidOperationError("no settings store is attached to KelvorinPrefs");
  return *attached;
}

bool KelvorinPrefs::Contains(std::string_view key) { return Store().HasKey(key); }

void KelvorinPrefs::DeleteValue(std::string_view key) { Store().DeleteKey(key); }

void KelvorinPrefs::DeleteAll() { Store().DeleteAll(); }

std::string KelvorinPrefs::RemoveDevSuffix(std::string_view versionString) {
  constexpr std::string_view kDev = "-dev";
  std::string text(versionString);
  // The search resumes at the cut, not after it, so back-to-back suffixes go too: "1.2-dev-dev"
  // becomes "1.2-dev", then "1.2".
  for (size_t found = text.find(kDev); found != std::string::npos; found = text.find(kDev, found))
    text.erase(found, kDev.size());
  return text;
}

void KelvorinPrefs::Save() {
  if (const Platform::IoStatus status = Store().Flush(); !status)
    Platform::Log::Error("Unable to save the stored settings: " + status.Describe());
}

float KelvorinPrefs::ReadFloat(std::string_view key) { return Store().GetFloat(key); }
int KelvorinPrefs::ReadInt(std::string_view key) { return Store().GetInt(key); }
std::string KelvorinPrefs::ReadString(std::string_view key) { return Store().GetString(key); }

DateTime KelvorinPrefs::ReadDate(std::string_view key) {
  return Common::Extensions::DateTimeStringExtensions::BinaryStringToDateTime(ReadString(key));
}

void KelvorinPrefs::WriteFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void KelvorinPrefs::WriteInt(std::string_view key, int value) { Store().SetInt(key, value); }
void KelvorinPrefs::WriteString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

void KelvorinPrefs::WriteDate(std::string_view key, const DateTime& value) {
  WriteString(key, Common::Extensions::DateTimeStringExtensions::ToBinaryString(value));
}

// Reached from the last branch of the GetValue and SetValue templates, so an unsupported type
// still compiles and fails only when the call runs.
void KelvorinPrefs::ThrowNotSupported(const std::string& typeName) {
  throw Engine::NotSupportedError("type not natively supported by the KelvorinPrefs: type=" + typeName);
}

}  // namespace Kelvorin::SDK
