/*
 * Holds the sample-level tools the sound code builds on: mixing into a stereo signal, seeded
 * noise, second-order filters, an envelope, a reverb, loop folding and a peak limiter. Noise,
 * filters and reverb carry state from one sample to the next, so samples must go through in order,
 * and independent streams need their own instances. The signal functions work in place on both
 * channels.
 */
#include "tools/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace Tessary::Sound {

void Signal::Add(const std::vector<float>& mono, int64_t at, float gain, float pan, bool wrap) {
  // Maps pan to an angle from 0 to a right angle. The factor of root two makes the centre gain 1
  // per channel; hard left gives about 1.414 and 0.
  const double angle = (std::clamp(pan, -1.0F, 1.0F) + 1) * std::numbers::pi / 4;
  const auto left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2) * gain;
  const auto right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2) * gain;
  const auto frames = static_cast<int64_t>(Frames());
  if (frames == 0) return;
  for (size_t i = 0; i < mono.size(); ++i) {
    int64_t frame = at + static_cast<int64_t>(i);
    if (wrap) {
      // `%` keeps the sign of a negative frame, so the next line lifts it into range. A sound
      // longer than the loop wraps as often as needed.
      frame %= frames;
      if (frame < 0) frame += frames;
    } else if (frame < 0 || frame >= frames) {
      continue;
    }
    Left[frame] += mono[i] * left;
    Right[frame] += mono[i] * right;
  }
}

void Signal::Scale(float gain) {
  for (float& sample : Left) sample *= gain;
  for (float& sample : Right) sample *= gain;
}

float Signal::Peak() const {
  float peak = 0;
  for (float sample : Left) peak = std::max(peak, std::abs(sample));
  for (float sample : Right) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Noise::Next() { return Unit() * 2 - 1; }

// An xorshift step; a non-zero state never becomes 0. Only the upper 24 bits are used, which a
// float holds exactly, so the result cannot round up to 1.
float Noise::Unit() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / 16777216.0F;
}

namespace {

struct Coefficients {
  double b0, b1, b2, a0, a1, a2;
};

double Omega(double rate, double frequency) {
  // Keeps the frequency below half the rate, where the designs would break down: at 48000 the
  // highest is 23520 Hz.
  return 2 * std::numbers::pi * std::clamp(frequency, 1.0, rate * 0.49) / rate;
}

}  // namespace

// The filter shapes follow the usual bilinear designs of analogue prototypes.
Biquad Biquad::LowPass(double rate, double frequency, double q) {
  const double w = Omega(rate, frequency), alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Biquad f;
  const double a0 = 1 + alpha;
  // These sum to unit gain at zero frequency, so a low pass leaves the level of slow content
  // alone.
  f.b0_ = (1 - c) / 2 / a0;
  f.b1_ = (1 - c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double rate, double frequency, double q) {
  const double w = Omega(rate, frequency), alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Biquad f;
  const double a0 = 1 + alpha;
  f.b0_ = (1 + c) / 2 / a0;
  f.b1_ = -(1 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double rate, double frequency, double q) {
  const double w = Omega(rate, frequency), alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Biquad f;
  const double a0 = 1 + alpha;
  // Gives unit gain at the centre frequency whatever `q` is; a higher `q` narrows the band without
  // making it louder.
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::FromCoefficients(double b0, double b1, double b2, double a1, double a2) {
  Biquad f;
  f.b0_ = b0;
  f.b1_ = b1;
  f.b2_ = b2;
  f.a1_ = a1;
  f.a2_ = a2;
  return f;
}

// The four history values are left alone on purpose. Assigning the whole filter would replace them
// and make a jump in the output.
void Biquad::TakeCoefficients(const Biquad& other) {
  b0_ = other.b0_;
  b1_ = other.b1_;
  b2_ = other.b2_;
  a1_ = other.a1_;
  a2_ = other.a2_;
}

// The history is kept in double precision, and only the returned sample is rounded to float, so
// rounding does not feed back through the filter.
float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

void Biquad::Run(std::vector<float>& samples) {
  for (float& sample : samples) sample = Process(sample);
}

// With attack 0.01, hold 0.1 and decay 0.5, the level at 0.61 s is exp(-1), about 0.37. A zero
// attack skips the rise and so its division.
float Envelope(double t, double attack, double hold, double decay) {
  if (t < 0) return 0;
  if (t < attack) {
    // A raised-cosine rise: no corner at the start, so no click.
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t / attack));
  }
  t -= attack;
  if (t < hold) return 1;
  return static_cast<float>(std::exp(-(t - hold) / std::max(decay, 1e-4)));
}

// Feedback runs from 0.7 to 0.98 and stays below 1, so the tail dies away.
Reverb::Reverb(int rate, float size, float damping)
    : feedback_(0.7F + 0.28F * std::clamp(size, 0.0F, 1.0F)), damping_(std::clamp(damping, 0.0F, 1.0F) * 0.4F) {
  // Mutually prime delays, in samples at 44.1 kHz, scaled to the rate.
  constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  constexpr int kPasses[] = {556, 441, 341, 225};
  constexpr int kSpread = 23;
  // Delays keep their duration at any rate: 1116 samples become 809 at 32000.
  const double scale = rate / 44100.0;
  for (int length : kCombs) {
    combsL_.push_back({std::vector<float>(static_cast<size_t>(length * scale))});
    combsR_.push_back({std::vector<float>(static_cast<size_t>((length + kSpread) * scale))});
  }
  for (int length : kPasses) {
    passesL_.push_back({std::vector<float>(static_cast<size_t>(length * scale))});
    passesR_.push_back({std::vector<float>(static_cast<size_t>((length + kSpread) * scale))});
  }
}

float Reverb::RunChannel(std::vector<Comb>& combs, std::vector<AllPass>& passes, float input) {
  float out = 0;
  for (Comb& comb : combs) {
    const float delayed = comb.buffer[comb.index];
    // A one-pole low pass inside the feedback path: highs lose a little more on each trip round
    // the comb, so they fade first.
    comb.store = delayed * (1 - damping_) + comb.store * damping_;
    comb.buffer[comb.index] = input + comb.store * feedback_;
    comb.index = (comb.index + 1) % comb.buffer.size();
    out += delayed;
  }
  for (AllPass& pass : passes) {
    const float delayed = pass.buffer[pass.index];
    pass.buffer[pass.index] = out + delayed * 0.5F;
    pass.index = (pass.index + 1) % pass.buffer.size();
    // Needs `out` as it was when the buffer was written above, so the two steps cannot be swapped.
    out = delayed - out;
  }
  return out;
}

void Reverb::Process(const Signal& dry, Signal& out, float wet) {
  // The combs sum eight paths of near unit gain; this brings the room back to about the level of its input.
  const float gain = wet * 0.06F;
  for (size_t i = 0; i < dry.Frames() && i < out.Frames(); ++i) {
    // Both channels are read before either is written, so `out` may be the dry signal itself.
    const float input = (dry.Left[i] + dry.Right[i]) * 0.5F;
    out.Left[i] += RunChannel(combsL_, passesL_, input) * gain;
    out.Right[i] += RunChannel(combsR_, passesR_, input) * gain;
  }
}

void FoldLoop(Signal& signal, size_t loopFrames) {
  if (loopFrames == 0) return;
  // With a period of 4, frame 9 is added to frame 1. Targets lie below the period and sources at
  // or above it, so nothing is added twice. A shorter signal is padded with silence by the resize.
  for (size_t i = loopFrames; i < signal.Frames(); ++i) {
    signal.Left[i % loopFrames] += signal.Left[i];
    signal.Right[i % loopFrames] += signal.Right[i];
  }
  signal.Resize(loopFrames);
}

void Limit(Signal& signal, float ceiling, double window, bool circular) {
  const size_t frames = signal.Frames();
  if (frames == 0 || signal.Peak() <= ceiling) return;
  const auto reach = std::max<size_t>(1, static_cast<size_t>(window * signal.Rate));
  std::vector<float> wanted(frames);
  for (size_t i = 0; i < frames; ++i) {
    const float level = std::max(std::abs(signal.Left[i]), std::abs(signal.Right[i]));
    // One gain serves both channels, taken from the louder, so the stereo image does not shift. A
    // level of 2 under a ceiling of 1 wants 0.5.
    wanted[i] = level > ceiling ? ceiling / level : 1;
  }
  const auto at = [&](int64_t i) -> float {
    if (circular) return wanted[static_cast<size_t>(((i % static_cast<int64_t>(frames)) + frames) % frames)];
    return i < 0 || i >= static_cast<int64_t>(frames) ? 1.0F : wanted[static_cast<size_t>(i)];
  };
  // The least gain wanted within `reach` on either side, then a moving average over `reach`: the average of values
  // that are each at most what every sample in the average's span wants never lets a peak through.
  std::vector<float> floor(frames);
  const auto span = static_cast<int64_t>(reach);
  // Holds candidates for the sliding minimum, with values rising from front to back, so the front
  // is the least. Each frame enters and leaves at most once, which keeps the cost independent of
  // the window's length.
  std::deque<std::pair<int64_t, float>> window_;
  // Starts before the first frame so that a circular signal's first window already sees the peaks
  // at its end.
  int64_t next = -span;
  for (int64_t i = 0; i < static_cast<int64_t>(frames); ++i) {
    for (; next <= i + span; ++next) {
      const float value = at(next);
      while (!window_.empty() && window_.back().second >= value) window_.pop_back();
      window_.emplace_back(next, value);
    }
    while (window_.front().first < i - span) window_.pop_front();
    floor[static_cast<size_t>(i)] = window_.front().second;
  }
  const auto floorAt = [&](int64_t i) -> float {
    if (circular) return floor[static_cast<size_t>(((i % static_cast<int64_t>(frames)) + frames) % frames)];
    // Past the ends of a one-shot the edge value is repeated, so the average there is not pulled
    // towards 1 and a peak at the very edge stays held down.
    return i < 0 || i >= static_cast<int64_t>(frames) ? floor[i < 0 ? 0 : frames - 1] : floor[static_cast<size_t>(i)];
  };
  // Half the span on either side keeps each averaged minimum within reach of the sample it is
  // applied to.
  const int64_t half = span / 2;
  double sum = 0;
  for (int64_t k = -half; k <= half; ++k) sum += floorAt(k);
  const double count = static_cast<double>(2 * half + 1);
  for (int64_t i = 0; i < static_cast<int64_t>(frames); ++i) {
    const auto gain = static_cast<float>(sum / count);
    signal.Left[static_cast<size_t>(i)] *= gain;
    signal.Right[static_cast<size_t>(i)] *= gain;
    // Slides the average by one frame, adding the value that enters and dropping the one that
    // leaves, after the current gain has been used.
    sum += floorAt(i + half + 1) - floorAt(i - half);
  }
}

}  // namespace Tessary::Sound
