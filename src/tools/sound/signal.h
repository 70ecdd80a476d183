#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tessary::Sound {

/// A stereo signal being made: two channels of float samples at one rate.
struct Signal {
  int Rate = 48000;
  std::vector<float> Left, Right;

  Signal() = default;
  Signal(int rate, size_t frames) : Rate(rate), Left(frames), Right(frames) {}
  size_t Frames() const { return Left.size(); }
  double Seconds() const { return static_cast<double>(Frames()) / Rate; }
  void Resize(size_t frames) {
    Left.resize(frames);
    Right.resize(frames);
  }
  /// Adds `mono` from frame `at` on, panned with equal power (-1 left, 1 right). With `wrap` it folds what runs past
  /// the end back onto the start, as a loop hears it.
  void Add(const std::vector<float>& mono, int64_t at, float gain, float pan, bool wrap);
  void Scale(float gain);
  /// Largest absolute sample of either channel.
  float Peak() const;
};

/// Deterministic white noise in [-1, 1].
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9U) {}
  float Next();
  /// Uniform in [0, 1).
  float Unit();

 private:
  uint32_t state_;
};

/// A second-order filter section (direct form I).
class Biquad {
 public:
  static Biquad LowPass(double rate, double frequency, double q = 0.7071);
  static Biquad HighPass(double rate, double frequency, double q = 0.7071);
  static Biquad BandPass(double rate, double frequency, double q);
  /// Given coefficients, the feedback ones already divided by a0.
  static Biquad FromCoefficients(double b0, double b1, double b2, double a1, double a2);
  /// Passes everything (unit gain).
  Biquad() = default;

  /// Keeps this filter's state and takes `other`'s shape: for a filter that moves while it runs.
  void TakeCoefficients(const Biquad& other);
  float Process(float x);
  void Run(std::vector<float>& samples);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Attack, then exponential decay with time constant `decay` seconds; `hold` seconds at full level between.
float Envelope(double t, double attack, double hold, double decay);

/// A stereo room: parallel feedback combs and series all-passes per channel, the right channel's delays spread a
/// little from the left's. Linear and time-invariant, so a periodic input gives a periodic output once its tail has
/// settled.
class Reverb {
 public:
  /// `size` 0 to 1 sets the decay, `damping` 0 to 1 how quickly highs die.
  Reverb(int rate, float size, float damping);
  /// Adds the wet room sound of `dry` (mono sum of both channels) into `out`, at `wet`.
  void Process(const Signal& dry, Signal& out, float wet);

 private:
  struct Comb {
    std::vector<float> buffer;
    size_t index = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> buffer;
    size_t index = 0;
  };
  float RunChannel(std::vector<Comb>& combs, std::vector<AllPass>& passes, float input);

  float feedback_, damping_;
  std::vector<Comb> combsL_, combsR_;
  std::vector<AllPass> passesL_, passesR_;
};

/// Makes `signal` periodic with period `loopFrames`: what lies past the period is added onto its start, then the
/// signal is cut to the period.
void FoldLoop(Signal& signal, size_t loopFrames);

/// Brings peaks above `ceiling` down with a smooth gain curve that looks `window` seconds around each sample. With
/// `circular` the curve wraps around the ends, so a loop stays seamless.
void Limit(Signal& signal, float ceiling, double window, bool circular);

}  // namespace Tessary::Sound
