#pragma once

namespace Tessary {

/// The game's haptic cues, by what happened.
struct VibrationManager {
  /// A rock painted completely: the success pattern.
  static void PlayRockPaintedCompletely();
  /// One number of paint-by-numbers finished: the soft impact.
  static void PlayColorGroupFinished();
};

}  // namespace Tessary
