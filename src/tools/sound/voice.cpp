/*
 * Synthesises single mono notes from JSON voice settings. RenderVoice picks a generator by the
 * type's name, then passes its samples through the stages all types share: filters, drive, gain
 * and a short closing fade. Most generators build a Shape from the settings, size their buffer
 * from its length and compute one sample at a time. One Noise, seeded per call, feeds the
 * generators that need chance, so the order in which they draw from it is part of how a voice
 * sounds.
 */
#include "tools/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/sound/signal.h"

namespace Tessary::Sound {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
/// Past this many time constants a decay is below -60 dB.
constexpr double kTail = 7;
// Upper bound in seconds for a voice's buffer, whatever its envelope asks for.
constexpr double kLongest = 12;

/// sin(2π(start + step·i)) for i = 0, 1, ...: a rotating phasor, much cheaper than a sine a sample.
class Phasor {
 public:
  // Both arguments are in turns, not radians: 440 Hz at a rate of 48000 is a step of 440 / 48000.
  Phasor(double start, double step)
      : re_(std::cos(kTau * start)),
        im_(std::sin(kTau * start)),
        c_(std::cos(kTau * step)),
        s_(std::sin(kTau * step)) {}
  // Returns the present sine, then turns the point (re_, im_) by one step with the angle addition
  // formulas. The new real part waits in a local because im_ still needs the old one.
  double Next() {
    const double value = im_;
    const double re = re_ * c_ - im_ * s_;
    im_ = re_ * s_ + im_ * c_;
    re_ = re;
    return value;
  }

 private:
  double re_, im_, c_, s_;
};

// Only a missing key gives the fallback; a key that holds null or a string throws.
double Number(const nlohmann::json& settings, const char* key, double fallback) {
  const auto found = settings.find(key);
  if (found == settings.end()) return fallback;
  if (!found->is_number()) throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
  return found->get<double>();
}

// The added sample means a buffer is never empty, even for a length of zero or less. Half a second
// at 48000 gives 24001.
size_t FramesFor(double seconds, int rate) {
  return static_cast<size_t>(std::clamp(seconds, 0.0, kLongest) * rate) + 1;
}

/// The shared envelope: rise, hold for `held` seconds (the note, for held types), then fall.
struct Shape {
  double attack, hold, decay;
  float At(double t) const { return Envelope(t, attack, hold, decay); }
  double Length() const { return attack + hold + decay * kTail; }
};

// Held types subtract the attack from the note, so the fall starts when the note ends: 1 second
// with an attack of 0.05 holds for 0.95. A note shorter than the attack still rises in full. Other
// types ignore `seconds` and last as long as their own settings say.
Shape ShapeOf(const nlohmann::json& s, bool held, double seconds) {
  const double attack = Number(s, "attack", held ? 0.05 : 0.002);
  const double hold = held ? std::max(0.0, seconds - attack) + Number(s, "hold", 0) : Number(s, "hold", 0);
  const double decay = held ? Number(s, "release", 0.3) : Number(s, "decay", 0.3);
  return {attack, hold, decay};
}

/// Vibrato in semitones: `vibrato` deep at `vibratoRate` Hz, easing in after `vibratoDelay` seconds.
double Vibrato(const nlohmann::json& s, double t) {
  const double depth = Number(s, "vibrato", 0);
  if (depth == 0) return 0;
  const double delay = Number(s, "vibratoDelay", 0.2);
  // With the default delay the vibrato starts at 0.2 seconds and is at full depth by 0.5.
  const double in = std::clamp((t - delay) / 0.3, 0.0, 1.0);
  return depth * in * std::sin(kTau * Number(s, "vibratoRate", 5) * t);
}

// Adds up the phase sample by sample instead of computing it from the time, because with a
// changing frequency the latter would make the wave jump.
std::vector<float> Oscillator(const nlohmann::json& s, bool triangle, double f, double seconds, int rate) {
  const Shape shape = ShapeOf(s, false, seconds);
  const double to = Number(s, "to", f * Number(s, "toRatio", 1)), glide = Number(s, "glide", 0.05);
  std::vector<float> out(FramesFor(shape.Length(), rate));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The lower bound avoids a division by zero when `glide` is 0, and the pitch then arrives
    // within 0.1 ms.
    const double g = std::clamp(t / std::max(glide, 1e-4), 0.0, 1.0);
    // The glide is even in pitch, not in Hz: from 440 to 880 it passes about 622 halfway.
    // Vibrato's semitones become a factor through 2^(v/12).
    const double freq = f * std::pow(to / f, g) * std::pow(2.0, Vibrato(s, t) / 12);
    phase += freq / rate;
    phase -= std::floor(phase);
    // The triangle runs from -1 at phase 0 through 0 at a quarter to 1 at a half, then back down.
    const double wave = triangle ? 1 - 4 * std::abs(phase - 0.5) : std::sin(kTau * phase);
    out[i] = static_cast<float>(wave) * shape.At(t);
  }
  return out;
}

std::vector<float> Partials(const nlohmann::json& s, double f, double seconds, int rate, Noise& noise) {
  const Shape shape = ShapeOf(s, false, seconds);
  const auto& list = s.at("partials");
  std::vector<float> out(FramesFor(shape.Length(), rate));
  for (const auto& partial : list) {
    const double ratio = partial.at(0).get<double>(), gain = partial.at(1).get<double>();
    // The optional third value scales the voice's decay for this partial alone, so high partials
    // can die sooner than low ones.
    const double decay = shape.decay * (partial.size() > 2 ? partial.at(2).get<double>() : 1.0);
    // A hair of detune per partial keeps a bell alive.
    const double freq = f * ratio * (1 + (noise.Next() * Number(s, "spread", 0.0008)));
    // Partials near or above half the rate would fold back as false tones, so at 48000 those from
    // 21600 Hz up are left out.
    if (freq >= rate * 0.45) continue;
    Phasor phasor(noise.Unit(), freq / rate);
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / rate;
      out[i] += static_cast<float>(gain * phasor.Next() * Envelope(t, shape.attack, shape.hold, decay));
    }
  }
  return out;
}

// A ring buffer filled with noise is read one period late, averaged, damped and written back. The
// repetition makes the pitch, and the averaging wears down high frequencies faster than low ones,
// as on a real string.
std::vector<float> Pluck(const nlohmann::json& s, double f, double seconds, int rate, Noise& noise) {
  const Shape shape = ShapeOf(s, false, seconds);
  std::vector<float> out(FramesFor(shape.Length(), rate));
  // The averaging in the loop delays by half a sample more; the line is that much shorter to stay in tune.
  const double period = rate / f - 0.5;
  // At 440 Hz and 48000 the period is about 108.59, so the line has 110 slots. The interpolation
  // reads 108 and 109 slots back, and the spare room keeps both within the line.
  const auto length = static_cast<size_t>(period) + 2;
  std::vector<float> line(length);
  // The pluck: noise softened by `brightness` (0 dull to 1 bright).
  const double brightness = Number(s, "brightness", 0.5);
  Biquad soften = Biquad::LowPass(rate, 300 + brightness * 8000);
  for (float& sample : line) sample = soften.Process(noise.Next());
  // Loss per trip round the line for the wanted time constant.
  const double loss = std::exp(-period / rate / std::max(shape.decay, 1e-3));
  float previous = 0;
  const double fraction = period - std::floor(period);
  size_t write = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t delay = static_cast<size_t>(period);
    // Adding the length before subtracting keeps these unsigned indices from wrapping below zero.
    const size_t a = (write + length - delay) % length, b = (write + length - delay - 1) % length;
    const float delayed = static_cast<float>(line[a] * (1 - fraction) + line[b] * fraction);
    const float averaged = 0.5F * (delayed + previous);
    previous = delayed;
    line[write] = static_cast<float>(averaged * loss);
    write = (write + 1) % length;
    // The huge hold leaves only the attack at work here, since the fall already comes from the
    // loss in the line.
    out[i] = delayed * Envelope(static_cast<double>(i) / rate, shape.attack, 1e9, 1);
  }
  return out;
}

std::vector<float> Fm(const nlohmann::json& s, double f, double seconds, int rate) {
  const Shape shape = ShapeOf(s, false, seconds);
  const double ratio = Number(s, "ratio", 1), index = Number(s, "index", 1.5);
  const double indexDecay = Number(s, "indexDecay", 0.4);
  std::vector<float> out(FramesFor(shape.Length(), rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The swing is in radians: by default it starts at 1.5 and is down to about 0.55 after 0.4
    // seconds, so the tone begins bright and turns into a plain sine. As the pitch is fixed, the
    // phase can come straight from the time.
    const double modulation = index * std::exp(-t / indexDecay) * std::sin(kTau * f * ratio * t);
    out[i] = static_cast<float>(std::sin(kTau * f * t + modulation)) * shape.At(t);
  }
  return out;
}

std::vector<float> Pad(const nlohmann::json& s, double f, double seconds, int rate, Noise& noise) {
  const Shape shape = ShapeOf(s, true, seconds);
  const int harmonics = static_cast<int>(Number(s, "harmonics", 10));
  const double dark = Number(s, "darkness", 0.5), detune = Number(s, "detune", 7);  // cents
  std::vector<float> out(FramesFor(shape.Length(), rate));
  for (int copy = -1; copy <= 1; ++copy) {
    // With the default 7 cents, 440 Hz is joined by copies at about 438.2 and 441.8, which beat
    // slowly against each other.
    const double freq = f * std::pow(2.0, copy * detune / 1200);
    for (int k = 1; k <= harmonics; ++k) {
      // Harmonics rise with k, so once one is too high the rest are too.
      if (freq * k >= rate * 0.45) break;
      // Dividing by 3 shares the level among the copies. At the default darkness the first
      // harmonic gets 0.33 and the second about 0.10.
      const double gain = std::exp(-(k - 1) * dark) / k / 3;
      Phasor phasor(noise.Unit(), freq * k / rate);
      for (float& sample : out) sample += static_cast<float>(gain * phasor.Next());
    }
  }
  // The envelope is the same for the whole stack, so it is applied once to the sum.
  for (size_t i = 0; i < out.size(); ++i) out[i] *= shape.At(static_cast<double>(i) / rate);
  return out;
}

std::vector<float> Flute(const nlohmann::json& s, double f, double seconds, int rate, Noise& noise) {
  // Works on a copy to add a default vibrato; a source that sets "vibrato" to 0 keeps a steady
  // tone.
  nlohmann::json settings = s;
  if (!settings.contains("vibrato")) settings["vibrato"] = 0.12;
  const Shape shape = ShapeOf(settings, true, seconds);
  const double breath = Number(s, "breath", 0.08);
  Biquad band = Biquad::BandPass(rate, f * 2, 2);
  std::vector<float> out(FramesFor(shape.Length(), rate));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    phase += f * std::pow(2.0, Vibrato(settings, t) / 12) / rate;
    phase -= std::floor(phase);
    // The overtones are whole multiples of the phase, so wrapping it at 1 causes no jump in them.
    const double tone = std::sin(kTau * phase) + 0.18 * std::sin(2 * kTau * phase) + 0.06 * std::sin(3 * kTau * phase);
    out[i] = static_cast<float>(tone + breath * 6 * band.Process(noise.Next())) * shape.At(t);
  }
  return out;
}

std::vector<float> NoiseVoice(const nlohmann::json& s, double seconds, int rate, Noise& noise) {
  const bool held = s.value("held", false);
  const Shape shape = ShapeOf(s, held, seconds);
  std::vector<float> out(FramesFor(shape.Length(), rate));
  double low = 200, high = 4000;
  if (const auto band = s.find("band"); band != s.end()) {
    low = band->at(0).get<double>();
    high = band->at(1).get<double>();
  }
  Biquad lowCut = Biquad::HighPass(rate, low), highCut = Biquad::LowPass(rate, high);
  const auto sweep = s.find("sweep");
  const double q = Number(s, "q", 1.5);
  Biquad swept;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    float x = highCut.Process(lowCut.Process(noise.Next()));
    if (sweep != s.end()) {
      // The centre moves from the first to the second frequency over the note, retuned every 32 samples.
      const double from = sweep->at(0).get<double>(), to = sweep->at(1).get<double>();
      // Without a third value the sweep spreads over the full envelope, tail included.
      const double over = sweep->size() > 2 ? sweep->at(2).get<double>() : shape.Length();
      // True at the first sample, so the filter has its coefficients before it is used. The centre
      // moves by equal ratios: from 400 to 1600 Hz it passes 800 halfway.
      if (i % 32 == 0) {
        swept.TakeCoefficients(Biquad::BandPass(rate, from * std::pow(to / from, std::clamp(t / over, 0.0, 1.0)), q));
      }
      x = swept.Process(x) * 2;
    }
    out[i] = x * shape.At(t);
  }
  return out;
}

std::vector<float> Drum(const nlohmann::json& s, double f, double seconds, int rate, Noise& noise) {
  const Shape shape = ShapeOf(s, false, seconds);
  const double ratio = Number(s, "ratio", 1.6), drop = Number(s, "drop", 0.04), knock = Number(s, "knock", 0.3);
  Biquad soft = Biquad::LowPass(rate, Number(s, "knockTone", 2500));
  std::vector<float> out(FramesFor(shape.Length(), rate));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch falls towards `frequency` with the time constant `drop`: at 100 Hz and a ratio of
    // 1.6 it starts at 160 and is near 122 after 0.04 seconds.
    phase += f * (1 + (ratio - 1) * std::exp(-t / drop)) / rate;
    const double body = std::sin(kTau * phase) * shape.At(t);
    // The knock has its own envelope of a few milliseconds, so a longer `decay` stretches the body
    // but not the knock.
    const double click = knock * soft.Process(noise.Next()) * Envelope(t, 0.0005, 0, 0.006);
    out[i] = static_cast<float>(body + click);
  }
  return out;
}

std::vector<float> Chirp(const nlohmann::json& s, double f, double seconds, int rate) {
  const Shape shape = ShapeOf(s, false, seconds);
  const double to = Number(s, "to", f * Number(s, "toRatio", 1.4)), warble = Number(s, "warble", 0.06),
               speed = Number(s, "warbleRate", 28);
  std::vector<float> out(FramesFor(shape.Length(), rate));
  double phase = 0;
  const double length = shape.Length();
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The glide takes the full length of the envelope, tail included, so much of it happens while
    // the sound is already fading.
    const double glide = f * std::pow(to / f, std::clamp(t / length, 0.0, 1.0));
    phase += glide * (1 + warble * std::sin(kTau * speed * t)) / rate;
    phase -= std::floor(phase);
    out[i] = static_cast<float>(std::sin(kTau * phase)) * shape.At(t);
  }
  return out;
}

}  // namespace

// Checks only that a type is named; RenderVoice is what rejects an unknown one. All settings are
// kept, including keys that no generator reads.
VoiceSpec VoiceSpec::Read(const nlohmann::json& json) {
  if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
    throw std::invalid_argument("a voice needs a \"type\"");
  return {json, json["type"].get<std::string>()};
}

// Merges the top level only: a "partials" list in `over` replaces the old list whole. Reading the
// result again picks up a changed type.
VoiceSpec VoiceSpec::With(const nlohmann::json& over) const {
  nlohmann::json merged = Settings;
  for (const auto& [key, value] : over.items()) merged[key] = value;
  return Read(merged);
}

// Drive comes before gain and velocity, so these change only how loud a note is and not how
// distorted it is.
std::vector<float> RenderVoice(const VoiceSpec& spec, double frequency, double seconds, float velocity, int rate,
                               uint32_t seed) {
  const nlohmann::json& s = spec.Settings;
  Noise noise(seed);
  std::vector<float> out;
  if (spec.Type == "sine" || spec.Type == "triangle") {
    out = Oscillator(s, spec.Type == "triangle", frequency, seconds, rate);
  } else if (spec.Type == "partials") {
    out = Partials(s, frequency, seconds, rate, noise);
  } else if (spec.Type == "pluck") {
    out = Pluck(s, frequency, seconds, rate, noise);
  } else if (spec.Type == "fm") {
    out = Fm(s, frequency, seconds, rate);
  } else if (spec.Type == "pad") {
    out = Pad(s, frequency, seconds, rate, noise);
  } else if (spec.Type == "flute") {
    out = Flute(s, frequency, seconds, rate, noise);
  } else if (spec.Type == "noise") {
    out = NoiseVoice(s, seconds, rate, noise);
  } else if (spec.Type == "drum") {
    out = Drum(s, frequency, seconds, rate, noise);
  } else if (spec.Type == "chirp") {
    out = Chirp(s, frequency, seconds, rate);
  } else {
    throw std::invalid_argument("unknown voice type \"" + spec.Type + "\"");
  }
  // A cutoff that is missing, zero or negative skips its filter.
  if (const double cut = Number(s, "lowpass", 0); cut > 0) Biquad::LowPass(rate, cut).Run(out);
  if (const double cut = Number(s, "highpass", 0); cut > 0) Biquad::HighPass(rate, cut).Run(out);
  // Dividing by tanh(drive) keeps full scale at full scale while quieter samples rise: with a
  // drive of 2, 0.5 becomes about 0.79.
  if (const double drive = Number(s, "drive", 0); drive > 0)
    for (float& sample : out) sample = static_cast<float>(std::tanh(sample * drive) / std::tanh(drive));
  const auto gain = static_cast<float>(Number(s, "gain", 1)) * std::clamp(velocity, 0.0F, 1.0F);
  for (float& sample : out) sample *= gain;
  // The last few milliseconds fall to silence, so no voice ends on a step.
  const size_t fade = std::min(out.size(), static_cast<size_t>(0.004 * rate));
  // Counts back from the end, so the very last sample is multiplied by 0.
  for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return out;
}

}  // namespace Tessary::Sound
