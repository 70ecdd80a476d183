/*
 * Turns a voice's state into sound: MixVoice resamples the clip into a block frame by frame, while
 * SkipVoice covers the same stretch of time in one calculation. Both take their gain goal from
 * Effective and move through MovePosition, so pausing, looping and ending follow the same rules.
 * Each clears `active` when the voice ends, and reads the clip before checking that flag, so even
 * an inactive voice needs a clip.
 */
#include "engine/audio/playing_voice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace Engine {
namespace {

// Clip frames per output frame: a 24000 Hz clip on a 48000 Hz output at pitch 2 gives 0.5 * 2 = 1.
double Step(const PlayingVoice& voice, int outputRate) {
  return static_cast<double>(voice.clip->SampleRate()) / outputRate * voice.settings.pitch;
}

StereoGain Effective(const PlayingVoice& voice, StereoGain target) {
  return voice.paused || voice.stopping ? StereoGain{} : target;
}

bool Silent(StereoGain gain) { return gain.left == 0 && gain.right == 0; }

/// Moves the voice `frames` clip frames on; false once it has passed the end of a clip that does not loop.
bool MovePosition(PlayingVoice& voice, double frames) {
  const auto length = static_cast<double>(voice.clip->FrameCount());
  voice.position += frames;
  if (voice.position < length) return true;
  // A zero length must stop here, since fmod by 0 gives NaN. The remainder below covers several
  // loops at once: position 350 in a 100-frame clip becomes 50.
  if (!voice.settings.looping || length == 0) return false;
  voice.position = std::fmod(voice.position, length);
  return true;
}

}  // namespace

StereoGain PanGain(float pan) {
  const float clamped = Clamp(pan, -1.0F, 1.0F);
  return {std::min(1.0F, 1.0F - clamped), std::min(1.0F, 1.0F + clamped)};
}

void MixVoice(PlayingVoice& voice, std::span<float> out, int outputRate, StereoGain target, float slew) {
  const AudioClip& clip = *voice.clip;
  const int64_t length = voice.clip->FrameCount();
  const bool stereo = voice.clip->Channels() == 2;
  const double step = Step(voice, outputRate);
  const StereoGain goal = Effective(voice, target);
  if (length == 0) voice.active = false;
  for (size_t i = 0; voice.active && i + 1 < out.size(); i += 2) {
    voice.gain = {MoveTowards(voice.gain.left, goal.left, slew), MoveTowards(voice.gain.right, goal.right, slew)};
    // A voice fading out ends or halts here before its position moves, so a paused one resumes
    // from the same place. One that is silent only through its volume keeps moving.
    if (Silent(voice.gain) && Silent(goal)) {
      if (voice.stopping) voice.active = false;
      if (voice.paused || voice.stopping) break;
    }
    if (!Silent(voice.gain)) {
      const auto first = static_cast<int64_t>(voice.position);
      const auto t = static_cast<float>(voice.position - static_cast<double>(first));
      // Past the last frame a loop blends into frame 0; otherwise -1 makes `at` return silence.
      const int64_t second = first + 1 < length ? first + 1 : voice.settings.looping ? 0 : -1;
      const auto at = [&](int64_t frame, int channel) {
        return frame < 0 ? 0.0F : clip.Sample(static_cast<size_t>(frame * (stereo ? 2 : 1) + channel));
      };
      const float left = LerpUnclamped(at(first, 0), at(second, 0), t);
      const float right = stereo ? LerpUnclamped(at(first, 1), at(second, 1), t) : left;
      out[i] += left * voice.gain.left;
      out[i + 1] += right * voice.gain.right;
    }
    if (!MovePosition(voice, step)) voice.active = false;
  }
}

void SkipVoice(PlayingVoice& voice, int64_t frames, int outputRate, StereoGain target, float slew) {
  if (voice.clip->FrameCount() == 0) voice.active = false;
  if (!voice.active || frames <= 0) return;
  const StereoGain goal = Effective(voice, target);
  int64_t moving = frames;
  if (voice.paused || voice.stopping) {
    // MixVoice stops moving on the frame the fade reaches silence.
    const float peak = std::max(voice.gain.left, voice.gain.right);
    // With a peak of 0.05 and a slew of 0.02 the fade takes 3 frames, and MixVoice moves on only
    // the first 2, hence the 1 taken off.
    const auto fadeFrames = static_cast<int64_t>(std::ceil(peak / slew));
    moving = std::min(frames, std::max<int64_t>(fadeFrames - 1, 0));
  }
  const float reach = slew * static_cast<float>(frames);
  voice.gain = {MoveTowards(voice.gain.left, goal.left, reach), MoveTowards(voice.gain.right, goal.right, reach)};
  if (voice.stopping && Silent(voice.gain)) {
    voice.active = false;
    return;
  }
  if (!MovePosition(voice, static_cast<double>(moving) * Step(voice, outputRate))) voice.active = false;
}

}  // namespace Engine
