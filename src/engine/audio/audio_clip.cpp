#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/audio/wav.h"
#include "engine/core/failure.h"

namespace Engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

AudioClipRef AudioClip::Create(std::string name, std::vector<float> samples, int channels, int sampleRate) {
  if (channels != 1 && channels != 2) throw ArgumentError(fmt::format("Clip '{}' has {} channels", name, channels));
  if (sampleRate <= 0) throw ArgumentError(fmt::format("Clip '{}' has sample rate {}", name, sampleRate));
  if (samples.size() % static_cast<size_t>(channels) != 0)
    throw ArgumentError(fmt::format("Clip '{}' ends in a partial frame", name));
  return AudioClipRef(new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path) {
  const auto bytes = Assets::ReadBytes(path);
  return std::const_pointer_cast<AudioClip>(DecodeWav(std::as_bytes(std::span(bytes)), path));
}

}  // namespace Engine
