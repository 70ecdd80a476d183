#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
/// Clips are shared: the loader, the game and every voice playing one hold the same decoded samples.
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Decoded sound: interleaved float frames, one or two channels, at the clip's own sample rate. Immutable once made,
/// so any thread may read it.
class AudioClip {
 public:
  /// Throws ArgumentError for a channel count other than 1 or 2, a rate that is not positive, or a sample count that
  /// is not a whole number of frames.
  static AudioClipRef Create(std::string name, std::vector<float> samples, int channels, int sampleRate);
  /// The asset loader's way in: the WAVE file at a resource path, named by that path. Throws what reading and
  /// decoding throw.
  static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int64_t FrameCount() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  /// In seconds, at pitch 1.
  double Length() const { return static_cast<double>(FrameCount()) / sampleRate_; }
  /// Interleaved: frame `f`, channel `c` is at `f * Channels() + c`.
  std::span<const float> Samples() const { return samples_; }

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

  std::string name_;
  std::vector<float> samples_;
  int channels_;
  int sampleRate_;
};

}  // namespace Engine
