#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"

namespace Tessary::Testing {

/// A pure tone of `hz` at amplitude 0.5, mono, so that a mix can be searched for it.
inline std::shared_ptr<Engine::AudioClip> Tone(const std::string& name, double hz, double seconds, int rate = 48000) {
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5F * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return std::const_pointer_cast<Engine::AudioClip>(Engine::AudioClip::Create(name, std::move(samples), 1, rate));
}

/// The amplitude of `hz` in the left channel of interleaved stereo (a single-bin Fourier sum).
inline double LevelOf(std::span<const float> stereo, double hz, int rate = 48000) {
  const size_t frames = stereo.size() / 2;
  if (frames == 0) return 0;
  double re = 0, im = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double angle = 2 * std::numbers::pi * hz * static_cast<double>(i) / rate;
    re += stereo[2 * i] * std::cos(angle);
    im += stereo[2 * i] * std::sin(angle);
  }
  return 2 * std::hypot(re, im) / static_cast<double>(frames);
}

inline float PeakOf(std::span<const float> stereo) {
  float peak = 0;
  for (float sample : stereo) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The engine's mixer as the shared one, rendered as a device would, with its output kept for listening.
class MixedAudio {
 public:
  static constexpr int kRate = 48000;

  MixedAudio() {
    Engine::AudioSource::SetSharedMixer(&Mixer);
    Mixer.SetCaptureSeconds(4);
  }
  ~MixedAudio() {
    Engine::TweenSystem::Main().KillAll();
    Engine::AudioSource::SetSharedMixer(nullptr);
  }
  MixedAudio(const MixedAudio&) = delete;
  MixedAudio& operator=(const MixedAudio&) = delete;

  /// Renders `seconds` of output.
  void Render(double seconds) {
    std::vector<float> block(static_cast<size_t>(seconds * kRate) * 2);
    Mixer.Render(block);
  }
  /// The last `seconds` of what was rendered.
  std::vector<float> Last(double seconds) const {
    const auto all = Mixer.CapturedOutput();
    const size_t keep = std::min(all.size(), static_cast<size_t>(seconds * kRate) * 2);
    return {all.end() - static_cast<std::ptrdiff_t>(keep), all.end()};
  }

  Engine::Mixer Mixer{kRate, 32};
};

/// Stored settings of the test's own, in a scratch folder.
class OwnSettings {
 public:
  OwnSettings() {
    store_ = std::make_unique<Platform::SettingsStore>(files_, folder_ / "settings.json",
                                                       Platform::SettingsStoreOptions{.WriteAtOnce = true});
    Kelvorin::SDK::KelvorinPrefs::UseStore(store_.get());
  }
  ~OwnSettings() { Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr); }
  OwnSettings(const OwnSettings&) = delete;
  OwnSettings& operator=(const OwnSettings&) = delete;

 private:
  ScratchFolder folder_;
  Platform::FileSystem files_;
  std::unique_ptr<Platform::SettingsStore> store_;
};

/// An inactive object, so that fields can be set on its components before their creation hooks run.
inline Engine::Object& Dormant(const std::string& name) {
  Engine::Object& object = Engine::Object::Create(name);
  object.SetActive(false);
  return object;
}

}  // namespace Tessary::Testing
