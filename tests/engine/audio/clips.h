#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/math.h"

namespace Engine::Testing {

/// A sine at `hertz`, amplitude 0.5; a stereo tone has the same wave on both channels.
inline AudioClipRef Tone(double hertz, double seconds, int sampleRate = 48000, int channels = 1) {
  const auto frames = static_cast<size_t>(std::llround(seconds * sampleRate));
  std::vector<float> samples;
  samples.reserve(frames * static_cast<size_t>(channels));
  for (size_t frame = 0; frame < frames; ++frame) {
    const auto value = static_cast<float>(0.5 * std::sin(2 * kPi * hertz * static_cast<double>(frame) / sampleRate));
    for (int channel = 0; channel < channels; ++channel) samples.push_back(value);
  }
  return AudioClip::Create(std::to_string(hertz) + " Hz", std::move(samples), channels, sampleRate);
}

/// Every sample `value`: the output shows the voice's gain directly.
inline AudioClipRef Level(float value, double seconds, int sampleRate = 48000) {
  return AudioClip::Create("level", std::vector<float>(static_cast<size_t>(std::llround(seconds * sampleRate)), value),
                           1, sampleRate);
}

/// Renders `seconds` in blocks of `blockFrames`, as a device would, and returns the output.
inline std::vector<float> RenderFor(Mixer& mixer, double seconds, size_t blockFrames = 480) {
  std::vector<float> out(static_cast<size_t>(std::llround(seconds * mixer.SampleRate())) * 2);
  for (size_t at = 0; at < out.size(); at += blockFrames * 2)
    mixer.Render(std::span(out).subspan(at, std::min(blockFrames * 2, out.size() - at)));
  return out;
}

/// Lets `seconds` pass through a device rendering, or through the engine's frame-by-frame Advance.
inline void Pass(Mixer& mixer, double seconds, bool device) {
  if (device) {
    RenderFor(mixer, seconds);
    return;
  }
  constexpr double kFrame = 1.0 / 60;
  for (; seconds >= kFrame; seconds -= kFrame) mixer.Advance(kFrame);
  mixer.Advance(seconds);
}

/// One channel of interleaved stereo.
inline std::vector<float> Channel(std::span<const float> stereo, int channel) {
  std::vector<float> out;
  for (size_t i = static_cast<size_t>(channel); i < stereo.size(); i += 2) out.push_back(stereo[i]);
  return out;
}

/// The frequency of a steady tone, from its rising zero crossings.
inline double ToneHertz(std::span<const float> samples, int sampleRate) {
  int rising = 0;
  for (size_t i = 1; i < samples.size(); ++i) rising += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
  return rising * static_cast<double>(sampleRate) / static_cast<double>(samples.size());
}

}  // namespace Engine::Testing
