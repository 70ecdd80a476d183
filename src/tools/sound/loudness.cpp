#include "tools/sound/loudness.h"

#include <algorithm>
#include <cmath>

namespace Tessary::Sound {

double Decibels(double level) { return level > 0 ? 20 * std::log10(level) : -200; }

Measure MeasureSignal(const Signal& signal, bool loop) {
  Measure measure;
  const size_t frames = signal.Frames();
  measure.Peak = signal.Peak();
  if (frames < 2) return measure;
  std::vector<float> steps;
  steps.reserve(frames * 2);
  for (size_t i = 1; i < frames; ++i) {
    steps.push_back(std::abs(signal.Left[i] - signal.Left[i - 1]));
    steps.push_back(std::abs(signal.Right[i] - signal.Right[i - 1]));
  }
  measure.LargestStep = *std::max_element(steps.begin(), steps.end());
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
    Biquad shelf = Biquad::HighShelf(signal.Rate, 1681.97, 4.0, 0.7072);
    Biquad pass = Biquad::HighPass(signal.Rate, 38.14, 0.5003);
    for (int round = loop ? 0 : 1; round < 2; ++round)
      for (size_t i = 0; i < length; ++i) {
        const float y = pass.Process(shelf.Process(i < frames ? samples[i] : 0.0F));
        if (round == 1) power[i] += static_cast<double>(y) * y;
      }
  }
  std::vector<double> blocks;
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
    return count ? sum / count : 0.0;
  };
  const double ungated = gatedMean(-70);
  if (ungated <= 0) return measure;
  const double relative = gatedMean(loudness(ungated) - 10);
  measure.Loudness = relative > 0 ? loudness(relative) : -70;
  return measure;
}

}  // namespace Tessary::Sound
