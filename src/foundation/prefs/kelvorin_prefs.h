#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/type_name.h"
#include "foundation/core/date_time.h"
#include "foundation/core/version.h"

namespace Platform {
class SettingsStore;
}

namespace Kelvorin::SDK {

/// Typed access to the stored settings, keys used verbatim. The type asked for alone decides how a key is written
/// and read:
///
///   float, int   the store's float and integer slots
///   std::string  the text slot
///   bool         the integer slot, 1 or 0; reads true only for exactly 1
///   Version      its canonical text; read back with every "-dev" removed, then parsed
///   DateTime     the decimal text of its 64-bit binary form
///
/// Any other type throws NotSupportedError, on reading and on writing. An absent key reads as 0, 0, "" or false,
/// and throws for a version or a date (the empty text is neither). No cache: every call goes to the store, and
/// nothing here writes the store to disk but `Save`.
class KelvorinPrefs {
 public:
  /// The store every call goes to; the caller keeps it alive while in use. Null detaches it.
  static void UseStore(Platform::SettingsStore* store);
  /// Throws InvalidOperationError when none is attached.
  static Platform::SettingsStore& Store();

  /// Whatever the slot.
  static bool Contains(std::string_view key);

  template <class T>
  static T Get(std::string_view key) {
    return GetValue<T>(key);
  }
  template <class T>
  static T Get(std::string_view key, const T& defaultValue) {
    return Contains(key) ? GetValue<T>(key) : defaultValue;
  }
  static std::string Get(std::string_view key, const char* defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
  }

  /// Writes `defaultValue` first when the key is absent, then reads the key.
  template <class T>
  static T GetOrCreate(std::string_view key, const T& defaultValue) {
    if (!Contains(key)) SetValue<T>(key, defaultValue);
    return GetValue<T>(key);
  }
  static std::string GetOrCreate(std::string_view key, const char* defaultValue) {
    return GetOrCreate<std::string>(key, std::string(defaultValue));
  }

  template <class T>
  static void Set(std::string_view key, const T& value) {
    SetValue<T>(key, value);
  }
  /// A literal is a text, never a bool.
  static void Set(std::string_view key, const char* value) { SetValue<std::string>(key, std::string(value)); }
  static void Set(std::string_view key, std::string_view value) { SetValue<std::string>(key, std::string(value)); }

  static void DeleteValue(std::string_view key);
  static void DeleteAll();

  /// Every occurrence of "-dev" removed, case-sensitive.
  static std::string RemoveDevSuffix(std::string_view versionString);

  /// Writes the store to disk now. A failure is logged, not thrown.
  static void Save();

 private:
  template <class T>
  static T GetValue(std::string_view key) {
    if constexpr (std::is_same_v<T, float>) {
      return ReadFloat(key);
    } else if constexpr (std::is_same_v<T, int>) {
      return ReadInt(key);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return ReadString(key);
    } else if constexpr (std::is_same_v<T, bool>) {
      return ReadInt(key) == 1;
    } else if constexpr (std::is_same_v<T, Version>) {
      return Version::Parse(RemoveDevSuffix(ReadString(key)));
    } else if constexpr (std::is_same_v<T, DateTime>) {
      return ReadDate(key);
    } else {
      ThrowNotSupported(Engine::TypeName<T>());
    }
  }

  template <class T>
  static void SetValue(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
      WriteFloat(key, value);
    } else if constexpr (std::is_same_v<T, int>) {
      WriteInt(key, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      WriteString(key, value);
    } else if constexpr (std::is_same_v<T, bool>) {
      WriteInt(key, value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, Version>) {
      WriteString(key, value.ToString());
    } else if constexpr (std::is_same_v<T, DateTime>) {
      WriteDate(key, value);
    } else {
      ThrowNotSupported(Engine::TypeName<T>());
    }
  }

  static float ReadFloat(std::string_view key);
  static int ReadInt(std::string_view key);
  static std::string ReadString(std::string_view key);
  static DateTime ReadDate(std::string_view key);
  static void WriteFloat(std::string_view key, float value);
  static void WriteInt(std::string_view key, int value);
  static void WriteString(std::string_view key, std::string_view value);
  static void WriteDate(std::string_view key, const DateTime& value);
  [[noreturn]] static void ThrowNotSupported(const std::string& typeName);
};

}  // namespace Kelvorin::SDK
