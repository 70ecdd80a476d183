/*
 * Measures a clip in two ways: the raw samples give the peak and the steps between neighbours, and
 * a weighted copy gives the gated loudness. Each channel runs through a shelf and then a high
 * pass, the squares of both channels add up per frame, and overlapping blocks of that power are
 * averaged and gated twice. Loops differ in that the filters settle first and the blocks wrap.
 */
#include "tools/sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tessary::Sound {

namespace {

// The meter's weighting, designed for any rate from its analogue prototype: a shelf of about +4 dB above 1.7 kHz,
// then a high pass at 38 Hz.
Biquad WeightingShelf(double rate) {
  const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate), q = 0.7071752369554196;
  // `vh` is the shelf's linear gain at the top, about 1.585; the coefficients below give exactly 1
  // at zero frequency and `vh` at half the rate.
  const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return Biquad::FromCoefficients((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                                  2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
}

Biquad WeightingHighPass(double rate) {
  const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate), q = 0.5003270373238773;
  const double a0 = 1 + k / q + k * k;
  // The numerator 1, -2, 1 sums to zero, so a constant offset adds nothing to the loudness once
  // settled.
  return Biquad::FromCoefficients(1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
}

}  // namespace

double Decibels(double level) { return level > 0 ? 20 * std::log10(level) : -200; }

Measure MeasureSignal(const Signal& signal, bool loop) {
  Measure measure;
  const size_t frames = signal.Frames();
  measure.Peak = signal.Peak();
  // With fewer than two frames there is no step to measure, so only the peak is filled in.
  if (frames < 2) return measure;
  std::vector<float> steps;
  steps.reserve(frames * 2);
  for (size_t i = 1; i < frames; ++i) {
    steps.push_back(std::abs(signal.Left[i] - signal.Left[i - 1]));
    steps.push_back(std::abs(signal.Right[i] - signal.Right[i - 1]));
  }
  measure.LargestStep = *std::max_element(steps.begin(), steps.end());
  // The index of the 99th percentile: 1000 frames give 1998 steps and index 1978. `nth_element`
  // puts the right value there without a full sort.
  const auto common = steps.begin() + static_cast<int64_t>(steps.size() * 99 / 100);
  std::nth_element(steps.begin(), common, steps.end());
  measure.CommonStep = *common;
  if (loop)
    measure.SeamJump = std::max(std::abs(signal.Left.front() - signal.Left.back()),
                                std::abs(signal.Right.front() - signal.Right.back()));

  // The weighting filters; a loop runs through twice so that they have settled when the measured pass begins.
  const size_t block = static_cast<size_t>(0.4 * signal.Rate), hop = block / 4;
  const size_t length = loop ? frames : std::max(frames, block);
  std::vector<double> power(length);
  for (int channel = 0; channel < 2; ++channel) {
    const std::vector<float>& samples = channel == 0 ? signal.Left : signal.Right;
    Biquad shelf = WeightingShelf(signal.Rate), pass = WeightingHighPass(signal.Rate);
    for (int round = loop ? 0 : 1; round < 2; ++round)
      for (size_t i = 0; i < length; ++i) {
        const float y = pass.Process(shelf.Process(i < frames ? samples[i] : 0.0F));
        if (round == 1) power[i] += static_cast<double>(y) * y;
      }
  }
  std::vector<double> blocks;
  // A 10 s clip at 48 kHz has hops of 4800 frames: 100 blocks as a loop, but 97 as a one-shot,
  // whose last block must end inside the clip.
  const size_t starts = loop ? length / hop : (length - block) / hop + 1;
  for (size_t b = 0; b < starts; ++b) {
    double sum = 0;
    for (size_t i = 0; i < block; ++i) sum += power[(b * hop + i) % length];
    blocks.push_back(sum / static_cast<double>(block));
  }
  const auto loudness = [](double meanSquare) { return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20)); };
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double value : blocks)
      if (loudness(value) > gate) {
        sum += value;
        ++count;
      }
    // Zero stands for "no block passed the gate", which the caller tests before taking a
    // logarithm.
    return count ? sum / count : 0.0;
  };
  const double ungated = gatedMean(-70);
  if (ungated <= 0) return measure;
  const double relative = gatedMean(loudness(ungated) - 10);
  measure.Loudness = relative > 0 ? loudness(relative) : -70;
  return measure;
}

}  // namespace Tessary::Sound
