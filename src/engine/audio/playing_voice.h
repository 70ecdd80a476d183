#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_settings.h"

namespace Engine {

struct StereoGain {
  float left = 0;
  float right = 0;
};

/// The rendering side of a voice: where it is in its clip and how loud it is right now.
struct PlayingVoice {
  AudioClipRef clip;
  VoiceSettings settings;
  uint32_t generation = 0;
  uint32_t serial = 0;  // Of the last command that placed the voice (play or seek).
  double position = 0;  // In clip frames.
  StereoGain gain;      // Now; it moves toward the target a little each frame.
  bool active = false;
  bool paused = false;    // Fades out, then stands still.
  bool stopping = false;  // Fades out, then ends.
};

/// Output gain per channel for `settings.pan`, before volume: 1 for both at the centre.
StereoGain PanGain(float pan);

/// Adds the voice into `out` (interleaved stereo frames at `outputRate`), resampling linearly. The gain moves toward
/// `target` by at most `slew` per frame. Ends the voice at the end of a clip that does not loop, and at silence when
/// stopping.
void MixVoice(PlayingVoice& voice, std::span<float> out, int outputRate, StereoGain target, float slew);

/// Lets `frames` output frames pass as `MixVoice` would, without output.
void SkipVoice(PlayingVoice& voice, int64_t frames, int outputRate, StereoGain target, float slew);

}  // namespace Engine
