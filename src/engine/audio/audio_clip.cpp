/*
 * Builds immutable clips from decoded samples, keeping them in the format they came in. Both
 * Create overloads pass through Check before the private constructor runs, so a clip that exists
 * has one or two channels, a positive rate and whole frames. Samples converts to floats on
 * request, and LoadAsset joins file reading to WAVE decoding.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/audio/wav.h"
#include "engine/core/failure.h"

namespace Engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, std::vector<int16_t> pcm16, int channels,
                     int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      pcm16_(std::move(pcm16)),
      channels_(channels),
      sampleRate_(sampleRate) {}

void AudioClip::Check(const std::string& name, size_t count, int channels, int sampleRate) {
  if (channels != 1 && channels != 2) throw ArgumentError(fmt::format("Clip '{}' has {} channels", name, channels));
  if (sampleRate <= 0) throw ArgumentError(fmt::format("Clip '{}' has sample rate {}", name, sampleRate));
  // The channel test above keeps this from dividing by zero. Five samples in two channels leave a
  // remainder of 1 and are refused.
  if (count % static_cast<size_t>(channels) != 0)
    throw ArgumentError(fmt::format("Clip '{}' ends in a partial frame", name));
}

AudioClipRef AudioClip::Create(std::string name, std::vector<float> samples, int channels, int sampleRate) {
  Check(name, samples.size(), channels, sampleRate);
  return AudioClipRef(new AudioClip(std::move(name), std::move(samples), {}, channels, sampleRate));
}

AudioClipRef AudioClip::Create(std::string name, std::vector<int16_t> samples, int channels, int sampleRate) {
  Check(name, samples.size(), channels, sampleRate);
  return AudioClipRef(new AudioClip(std::move(name), {}, std::move(samples), channels, sampleRate));
}

std::vector<float> AudioClip::Samples() const {
  if (pcm16_.empty()) return samples_;
  std::vector<float> samples(pcm16_.size());
  // 16-bit values are scaled by Sample, so 16384 becomes 0.5 and -32768 becomes -1.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = Sample(i);
  return samples;
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path) {
  const auto bytes = Assets::ReadBytes(path);
  // The asset cache holds pointers to non-const types, hence the cast; the clip still offers no
  // way to change it.
  return std::const_pointer_cast<AudioClip>(DecodeWav(std::as_bytes(std::span(bytes)), path));
}

}  // namespace Engine
