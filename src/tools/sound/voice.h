#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Tessary::Sound {

/// How one sounding thing is made, read from a source file's JSON. `type` picks the generator:
///
///   sine, triangle   one oscillator, optionally gliding to `to` Hz (or `toRatio` times the frequency) over `glide`
///                    seconds, with vibrato
///   partials         a sum of sines at `partials` [[ratio, gain, decay factor]...] of the frequency: bells, tines,
///                    bars
///   pluck            a plucked string (a delay line that averages as it feeds back)
///   fm               a sine whose phase another sine moves, the movement dying with `indexDecay`: electric tines
///   pad              a soft stack of harmonics on three slightly detuned copies, slow to rise and fall
///   flute            a near sine with a little breath
///   noise            white noise through a band (`band` [low, high] Hz) whose centre may sweep (`sweep`)
///   drum             a sine that drops from `ratio` times the frequency, with a soft knock
///   chirp            a quick warble that glides, like a small bird
///
/// Every type shares `attack`, `hold` and `decay` (seconds; decay is the time constant of the exponential fall),
/// and the held types (pad, flute, noise with `held`) sound for the note's length, then fall with `release`.
/// `lowpass` and `highpass` (Hz) shape the result.
struct VoiceSpec {
  nlohmann::json Settings;
  std::string Type;

  static VoiceSpec Read(const nlohmann::json& json);
  /// The voice's settings with `over` laid on top.
  VoiceSpec With(const nlohmann::json& over) const;
};

/// One note of `spec` at `frequency` Hz, held for `seconds` (what holding means depends on the type), at
/// `velocity` 0 to 1. Mono, at `rate`. `seed` makes noise and the small random spread repeatable.
std::vector<float> RenderVoice(const VoiceSpec& spec, double frequency, double seconds, float velocity, int rate,
                               uint32_t seed);

}  // namespace Tessary::Sound
