#pragma once

#include <optional>
#include <string_view>

#include "data/settings/event_arguments.h"

namespace Tessary {

/// The tester's debug level, kept in the stored settings as its integer value under "DebugOption".
enum class DebugOption { None = 0, Panel = 61470 };

/// Reads, writes and applies the debug level, and ages the player's stored dates so that day-based rules can be
/// tried without waiting.
struct AppDebug {
  /// The stored level; 0 when absent, and any value that is no member reads as `None`.
  static DebugOption GetDebugOption();
  /// Stores the level; it takes effect at the next start.
  static void SetDebugOption(DebugOption option);
  /// Stores the level, then shows the debug panel and toasts "Entering Debug Mode." for a level other than `None`,
  /// or hides it and toasts "Leaving Debug Mode. Better to restart.".
  static void ApplyDebugOption(DebugOption option);

  /// Moves the first-run time, the hint times, the last rating time (only when stored) and the last session time back
  /// by `hours`, and saves the stored settings.
  static void PromoteUserTime(int hours);
  /// When `force` is set or `key` is stored: the date under `key` (now, UTC, when absent) moved back by `hours`.
  static void SubstractPrefsHours(std::string_view key, int hours, bool force);

  /// The stored "ForcedSoundMode", when there is one.
  static std::optional<SoundMode> GetForcedSoundMode();
};

}  // namespace Tessary
