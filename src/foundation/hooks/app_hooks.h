#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kelvorin {

/// What the foundation needs of the folders above it. Each upper folder fills its own entries once at start-up;
/// an entry left empty answers as a device without that service would: the default, or nothing at all.
struct AppHooks {
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  /// A remote configuration switch, with the call site's default.
  std::function<bool(std::string_view key, bool defaultValue)> RemoteBool;
  /// The one analytics entry point, for an event whose parameters are texts, in order.
  std::function<void(std::string_view name, const Parameters& parameters)> AnalyticsEvent;
  /// The app-wide toast; the text is shown as given.
  std::function<void(std::string_view text)> ShowNotification;
  /// The game's sound effect of that name, when its audio manager exists.
  std::function<void(std::string_view name)> PlaySound;
  /// Whether the debug panel's skip button is held.
  std::function<bool()> DebugSkipPressed;

  /// The installed hooks; tests replace entries and put them back with `Reset`.
  static AppHooks& Installed();
  static void Reset() { Installed() = {}; }

  // Callers use these, which apply the defaults.
  static bool RemoteBoolOr(std::string_view key, bool defaultValue);
  static void SendAnalyticsEvent(std::string_view name, const Parameters& parameters);
  static void Notify(std::string_view text);
  static void Play(std::string_view name);
  static bool IsDebugSkipPressed();
};

}  // namespace Kelvorin
