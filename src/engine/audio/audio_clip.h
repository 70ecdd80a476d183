#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
/// Clips are shared: the loader, the game and every voice playing one hold the same decoded samples.
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Decoded sound: interleaved frames, one or two channels, at the clip's own sample rate, read as floats in [-1, 1].
/// Samples made as 16-bit PCM stay 16-bit, half the size of floats. Immutable once made, so any thread may read it.
class AudioClip {
 public:
  /// Throws ArgumentError for a channel count other than 1 or 2, a rate that is not positive, or a sample count that
  /// is not a whole number of frames.
  static AudioClipRef Create(std::string name, std::vector<float> samples, int channels, int sampleRate);
  /// The same for 16-bit PCM; sample `s` reads as s / 32768.
  static AudioClipRef Create(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);
  /// The asset loader's way in: the WAVE file at a resource path, named by that path. Throws what reading and
  /// decoding throw.
  static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int64_t FrameCount() const { return static_cast<int64_t>(SampleCount()) / channels_; }
  size_t SampleCount() const { return pcm16_.empty() ? samples_.size() : pcm16_.size(); }
  /// In seconds, at pitch 1.
  double Length() const { return static_cast<double>(FrameCount()) / sampleRate_; }
  /// Interleaved: frame `f`, channel `c` is at `f * Channels() + c`. No bounds check.
  float Sample(size_t index) const {
    return pcm16_.empty() ? samples_[index] : static_cast<float>(pcm16_[index]) * (1.0F / 32768.0F);
  }
  /// Every sample as a float, in a copy.
  std::vector<float> Samples() const;

 private:
  AudioClip(std::string name, std::vector<float> samples, std::vector<int16_t> pcm16, int channels, int sampleRate);
  static void Check(const std::string& name, size_t count, int channels, int sampleRate);

  std::string name_;
  // One of the two holds the samples.
  std::vector<float> samples_;
  std::vector<int16_t> pcm16_;
  int channels_;
  int sampleRate_;
};

}  // namespace Engine
