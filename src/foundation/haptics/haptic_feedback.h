#pragma once

#include <string_view>

#include "foundation/haptics/haptic_pattern.h"

namespace Kelvorin {

/// Whether vibration may play, and playing it. It plays only when the device supports haptics, the remote switch
/// "Vibrations" is on (default on) and the user has not switched it off in the stored "Vibrations" (default on).
/// Each call decides anew, so a change of either takes effect on the next feedback. Nothing is ever reported:
/// a refused play is silent but for its log line.
class HapticFeedback {
 public:
  static constexpr std::string_view VibrationToggleKey = "Vibrations";

  static bool IsDeviceHapticsSupported();
  /// Always true in the editor; elsewhere device support and, only then, the remote switch.
  static bool CheckVibrationsAreAvailable();
  static bool IsVibrationAvailable() { return CheckVibrationsAreAvailable(); }
  /// Available, and the stored user choice.
  static bool IsVibrationActive();
  static void SetVibrationActive(bool active);

  /// Logs "HapticFeedback: playing pattern: <name>", then plays it when vibration is active. Never throttled.
  static void PlayPattern(HapticPattern pattern);
  /// Logs "HapticFeedback: playing simple: <name>"; plays when active, at least 0.5 s of game time after the last
  /// simple feedback, and the kind maps to a pattern. True when it played.
  static bool PlaySimple(VibrationType vibration);

  /// Logs "Initializing haptic feedback plugins" and runs the device's initialisation step.
  static void Initialize();
  static void ValidatePlugin() {}

  /// Forgets the last simple feedback; for tests.
  static void Reset() { _lastVibrationTime = 0; }

 private:
  /// Game seconds of the last simple feedback played.
  static inline float _lastVibrationTime = 0;
};

}  // namespace Kelvorin
