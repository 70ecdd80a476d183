#pragma once

#include "tools/sound/signal.h"

namespace Tessary::Sound {

/// What a clip measures.
struct Measure {
  /// Integrated loudness, gated (LUFS); a clip shorter than one 400 ms block is measured as if padded with silence.
  double Loudness = -70;
  /// Largest absolute sample (full scale is 1).
  float Peak = 0;
  /// For a loop: the step from the last sample back to the first, in the channel where it is largest.
  float SeamJump = 0;
  /// Steps between neighbouring samples inside the clip, for scale: the largest, and the one that only one in a
  /// hundred exceeds. A seam step within the ordinary run of steps is no click.
  float LargestStep = 0;
  float CommonStep = 0;
};

/// Loudness as the broadcast meters weigh it: a high shelf and a high pass, mean square over 400 ms blocks that
/// overlap by three quarters, an absolute gate at -70 and a relative gate 10 below the ungated mean. For a loop the
/// blocks wrap around the end.
Measure MeasureSignal(const Signal& signal, bool loop);

/// Decibels of a linear level.
double Decibels(double level);

}  // namespace Tessary::Sound
