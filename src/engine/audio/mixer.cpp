/*
 * Splits a mixer into a game side, which hands out voices and records settings, and a render side,
 * which makes the sound. Game calls change their own slots under mutex_ and queue a Command;
 * Render and Advance take the queue, apply it to voices_, and publish a Report for each slot. The
 * sides share no voice state beyond that queue and those reports. Generations tell apart
 * successive voices in one slot, and serials tell whether a report already reflects the latest
 * play or seek. renderMutex_ keeps Render and Advance from running at once.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/core/math.h"

namespace Engine {
namespace {

// The finite test is needed because std::max(NaN, 0) gives NaN back. Infinity also becomes
// silence.
float SanitizedVolume(float volume) { return std::isfinite(volume) ? std::max(volume, 0.0F) : 0.0F; }

VoiceSettings Sanitized(VoiceSettings settings) {
  settings.volume = SanitizedVolume(settings.volume);
  settings.pitch = std::isfinite(settings.pitch) ? Clamp(settings.pitch, Mixer::kMinPitch, Mixer::kMaxPitch) : 1.0F;
  settings.pan = std::isfinite(settings.pan) ? Clamp(settings.pan, -1.0F, 1.0F) : 0.0F;
  return settings;
}

// Hands the count through so that the sample rate can be checked inside the constructor's
// initialiser list.
int CheckedVoiceCount(int sampleRate, int voiceCount) {
  if (sampleRate <= 0) throw ArgumentError(fmt::format("A mixer needs a sample rate, not {}", sampleRate));
  return voiceCount;
}

}  // namespace

Mixer::Mixer(int sampleRate, int voiceCount)
    : sampleRate_(sampleRate),
      pool_(CheckedVoiceCount(sampleRate, voiceCount)),
      slots_(static_cast<size_t>(voiceCount)),
      reports_(static_cast<size_t>(voiceCount)),
      voices_(static_cast<size_t>(voiceCount)) {}

// ---- Game side -------------------------------------------------------------------------------------------------

bool Mixer::IsLiveLocked(VoiceHandle voice) const {
  if (!pool_.IsCurrent(voice)) return false;
  const Report& report = reports_[voice.slot];
  // A report from another generation means the renderer has not taken this voice's Play yet, so
  // the voice counts as live. If generation 5 reuses a slot whose report still says generation 4
  // ended, that end belongs to the old sound.
  return report.generation != voice.generation || !report.ended;
}

// The renderer cannot free slots itself; it only reports the end. Play calls this before Acquire
// so that finished voices make room for new ones. Needs mutex_ held.
void Mixer::ReleaseEndedLocked() {
  for (int slot = 0; slot < pool_.SlotCount(); ++slot) {
    const VoiceHandle voice = pool_.At(slot);
    if (voice && !IsLiveLocked(voice)) {
      pool_.Release(voice);
      slots_[voice.slot].clip.reset();
    }
  }
}

// The pointer is good only while the caller holds mutex_.
const Mixer::Slot* Mixer::LiveSlotLocked(VoiceHandle voice) const {
  return IsLiveLocked(voice) ? &slots_[voice.slot] : nullptr;
}

VoiceHandle Mixer::Play(AudioClipRef clip, const VoiceSettings& settings) {
  if (!clip) throw NullError("Mixer::Play needs a clip");
  const VoiceSettings sanitized = Sanitized(settings);
  std::lock_guard lock(mutex_);
  ReleaseEndedLocked();
  const VoiceHandle voice = pool_.Acquire(sanitized.priority, sanitized.looping);
  // No voice to be had: nothing is queued, and the caller gets an empty handle, which the other
  // calls ignore.
  if (!voice) return {};
  Slot& slot = slots_[voice.slot];
  // Replaces the whole slot, so no pause or position of its former voice remains. The new serial
  // makes earlier reports out of date for Position.
  slot = {.clip = clip, .settings = sanitized, .serial = ++nextSerial_};
  pending_.push_back(
      {.op = Op::Play, .voice = voice, .serial = slot.serial, .clip = std::move(clip), .settings = sanitized});
  return voice;
}

void Mixer::Stop(VoiceHandle voice) {
  std::lock_guard lock(mutex_);
  if (!IsLiveLocked(voice)) return;
  // The handle dies here at once, while the renderer keeps its own reference to the clip until it
  // has dealt with the Stop.
  pool_.Release(voice);
  slots_[voice.slot].clip.reset();
  pending_.push_back({.op = Op::Stop, .voice = voice});
}

// Takes every occupied slot, even one whose voice has already ended; the Stop then only marks an
// inactive voice, which rendering skips.
void Mixer::StopAll() {
  std::lock_guard lock(mutex_);
  for (int slot = 0; slot < pool_.SlotCount(); ++slot) {
    const VoiceHandle voice = pool_.At(slot);
    if (!voice) continue;
    pool_.Release(voice);
    slots_[voice.slot].clip.reset();
    pending_.push_back({.op = Op::Stop, .voice = voice});
  }
}

void Mixer::Pause(VoiceHandle voice) {
  std::lock_guard lock(mutex_);
  if (!IsLiveLocked(voice)) return;
  slots_[voice.slot].paused = true;
  pending_.push_back({.op = Op::Pause, .voice = voice});
}

void Mixer::Resume(VoiceHandle voice) {
  std::lock_guard lock(mutex_);
  if (!IsLiveLocked(voice)) return;
  slots_[voice.slot].paused = false;
  pending_.push_back({.op = Op::Resume, .voice = voice});
}

void Mixer::Seek(VoiceHandle voice, double seconds) {
  std::lock_guard lock(mutex_);
  if (!IsLiveLocked(voice)) return;
  Slot& slot = slots_[voice.slot];
  const auto length = static_cast<double>(slot.clip->FrameCount());
  double frame = std::isfinite(seconds) ? seconds * slot.clip->SampleRate() : 0.0;
  // Wraps into the loop, also from below zero. In a 2 s clip at 48000 Hz, 5 s is frame 240000 and
  // becomes 48000, while -0.5 s becomes 72000. The length test avoids dividing by zero; clips that
  // do not loop are clamped to their ends instead.
  if (slot.settings.looping && length > 0) frame -= std::floor(frame / length) * length;
  slot.placedAt = Clamp(frame, 0.0, length);
  // A new serial, so that a report made before this seek cannot pass for the new position.
  slot.serial = ++nextSerial_;
  pending_.push_back({.op = Op::Seek, .voice = voice, .serial = slot.serial, .position = slot.placedAt});
}

bool Mixer::IsPlaying(VoiceHandle voice) const {
  std::lock_guard lock(mutex_);
  const Slot* slot = LiveSlotLocked(voice);
  return slot && !slot->paused;
}

bool Mixer::IsPaused(VoiceHandle voice) const {
  std::lock_guard lock(mutex_);
  const Slot* slot = LiveSlotLocked(voice);
  return slot && slot->paused;
}

double Mixer::Position(VoiceHandle voice) const {
  std::lock_guard lock(mutex_);
  const Slot* slot = LiveSlotLocked(voice);
  if (!slot) return 0;
  // Until the renderer has taken the last play or seek, the place it set is the answer.
  const Report& report = reports_[voice.slot];
  // The generation alone is not enough, as a seek keeps it. After a seek to 3 s, the old report
  // has an older serial, so the answer is 3 s rather than the place before the seek.
  const bool reported = report.generation == voice.generation && report.serial == slot->serial;
  // Positions count the clip's own frames, so the clip's rate turns them into seconds, not the
  // mixer's.
  return (reported ? report.position : slot->placedAt) / slot->clip->SampleRate();
}

// The common path of the voice setters: edits the slot's settings, sanitizes the result and sends
// the full set, so the renderer needs no earlier command to make sense of it.
void Mixer::ChangeSettings(VoiceHandle voice, auto&& change) {
  std::lock_guard lock(mutex_);
  if (!IsLiveLocked(voice)) return;
  Slot& slot = slots_[voice.slot];
  change(slot.settings);
  slot.settings = Sanitized(slot.settings);
  // The pool was told about looping in Acquire and must be kept in step.
  pool_.SetLooping(voice, slot.settings.looping);
  pending_.push_back({.op = Op::Settings, .voice = voice, .settings = slot.settings});
}

float Mixer::Volume(VoiceHandle voice) const { return Setting(voice, &VoiceSettings::volume); }

void Mixer::SetVolume(VoiceHandle voice, float volume) {
  ChangeSettings(voice, [volume](VoiceSettings& settings) { settings.volume = volume; });
}

float Mixer::Pitch(VoiceHandle voice) const { return Setting(voice, &VoiceSettings::pitch); }

void Mixer::SetPitch(VoiceHandle voice, float pitch) {
  ChangeSettings(voice, [pitch](VoiceSettings& settings) { settings.pitch = pitch; });
}

float Mixer::Pan(VoiceHandle voice) const { return Setting(voice, &VoiceSettings::pan); }

void Mixer::SetPan(VoiceHandle voice, float pan) {
  ChangeSettings(voice, [pan](VoiceSettings& settings) { settings.pan = pan; });
}

bool Mixer::Looping(VoiceHandle voice) const { return Setting(voice, &VoiceSettings::looping); }

void Mixer::SetLooping(VoiceHandle voice, bool looping) {
  ChangeSettings(voice, [looping](VoiceSettings& settings) { settings.looping = looping; });
}

// Sends all levels together, whichever one changed. Callers hold mutex_.
void Mixer::SendLevelsLocked() { pending_.push_back({.op = Op::Levels, .levels = levels_}); }

float Mixer::MasterVolume() const {
  std::lock_guard lock(mutex_);
  return levels_.master;
}

void Mixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  levels_.master = SanitizedVolume(volume);
  SendLevelsLocked();
}

bool Mixer::Muted() const {
  std::lock_guard lock(mutex_);
  return levels_.muted;
}

void Mixer::SetMuted(bool muted) {
  std::lock_guard lock(mutex_);
  levels_.muted = muted;
  SendLevelsLocked();
}

float Mixer::BusVolume(AudioBus bus) const {
  std::lock_guard lock(mutex_);
  return levels_.bus[static_cast<size_t>(bus)];
}

void Mixer::SetBusVolume(AudioBus bus, float volume) {
  std::lock_guard lock(mutex_);
  levels_.bus[static_cast<size_t>(bus)] = SanitizedVolume(volume);
  SendLevelsLocked();
}

void Mixer::SetCaptureSeconds(double seconds) {
  const double frames = std::isfinite(seconds) ? std::max(seconds, 0.0) * sampleRate_ : 0.0;
  // Two floats for each stereo frame: 0.5 s at 48000 Hz is 24000 frames, or 48000 floats.
  // Allocated before locking, so that Render does not wait for it. Replacing the buffer discards
  // what was captured so far.
  CaptureBuffer fresh(static_cast<size_t>(std::llround(frames)) * 2);
  std::lock_guard lock(captureMutex_);
  capture_ = std::move(fresh);
}

std::vector<float> Mixer::CapturedOutput() const {
  std::lock_guard lock(captureMutex_);
  return capture_.Snapshot();
}

// ---- Render side -----------------------------------------------------------------------------------------------

void Mixer::TakeCommands() {
  {
    std::lock_guard lock(mutex_);
    // The lock covers only the swap, so game calls do not wait while commands are applied.
    applying_.swap(pending_);
  }
  for (const Command& command : applying_) Apply(command);
  // Lets go of the clips the commands held but keeps the capacity, which the next swap gives to
  // pending_.
  applying_.clear();
}

void Mixer::Apply(const Command& command) {
  // Handled first because a Levels command names no voice.
  if (command.op == Op::Levels) {
    renderLevels_ = command.levels;
    return;
  }
  PlayingVoice& voice = voices_[command.voice.slot];
  if (command.op == Op::Play) {
    // Overwrites whatever the slot was playing, so Play is exempt from the generation test below.
    voice = {.clip = command.clip,
             .settings = command.settings,
             .generation = command.voice.generation,
             .serial = command.serial,
             .active = true};
    voice.gain = TargetGain(voice);  // A sound starts at its level, keeping its attack.
    return;
  }
  // A command meant for an earlier voice of this slot must not touch the present one.
  if (voice.generation != command.voice.generation) return;
  switch (command.op) {
    // The voice stays active, so it still goes through MixVoice or SkipVoice rather than being cut
    // off here.
    case Op::Stop: voice.stopping = true; break;
    case Op::Pause: voice.paused = true; break;
    case Op::Resume: voice.paused = false; break;
    case Op::Seek:
      voice.position = command.position;
      // Carried back in the next report, which tells Position that the seek has been taken.
      voice.serial = command.serial;
      break;
    // Leaves gain alone, unlike Play; the new target reaches the voice through the slew passed
    // while mixing.
    case Op::Settings: voice.settings = command.settings; break;
    default: break;
  }
}

StereoGain Mixer::TargetGain(const PlayingVoice& voice) const {
  // Levels multiply: volume 0.5, master 0.8 and bus 0.5 give 0.2, before panning. Mute overrides
  // them all.
  const float level = renderLevels_.muted ? 0.0F
                                          : voice.settings.volume * renderLevels_.master *
                                                renderLevels_.bus[static_cast<size_t>(voice.settings.bus)];
  const StereoGain pan = PanGain(voice.settings.pan);
  return {pan.left * level, pan.right * level};
}

void Mixer::PublishReports() {
  std::lock_guard lock(mutex_);
  for (size_t slot = 0; slot < voices_.size(); ++slot) {
    const PlayingVoice& voice = voices_[slot];
    // Generation and serial go along so that the game side can tell which play or seek the
    // position and end belong to.
    reports_[slot] = {voice.generation, voice.serial, voice.position, !voice.active};
  }
}

void Mixer::Render(std::span<float> interleavedStereo) {
  std::lock_guard lock(renderMutex_);
  // Commands come before mixing, so that changes queued by now are heard in this block.
  TakeCommands();
  std::ranges::fill(interleavedStereo, 0.0F);
  // The largest gain step per frame, such that a change from 0 to 1 takes kRampSeconds; a ramp of
  // 0.01 s at 48000 Hz would give 1/480.
  const float slew = 1.0F / (kRampSeconds * static_cast<float>(sampleRate_));
  for (PlayingVoice& voice : voices_)
    if (voice.active) MixVoice(voice, interleavedStereo, sampleRate_, TargetGain(voice), slew);
  // Clamped after all voices are in, since their sum can pass full scale; the capture below
  // therefore gets the same samples as the output.
  for (float& sample : interleavedStereo) sample = Clamp(sample, -1.0F, 1.0F);
  PublishReports();
  std::lock_guard captureLock(captureMutex_);
  capture_.Write(interleavedStereo);
}

// Moves voices on by time without producing or capturing sound, still applying commands and
// publishing reports as Render does.
void Mixer::Advance(double seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  std::lock_guard lock(renderMutex_);
  advanceCarry_ += seconds * sampleRate_;
  const double frames = std::floor(advanceCarry_);
  // Keeps the fraction of a frame for the next call. At 22050 Hz, steps of 0.01 s are 220.5
  // frames, so they advance by 220 and 221 in turn instead of losing time.
  advanceCarry_ -= frames;
  TakeCommands();
  const float slew = 1.0F / (kRampSeconds * static_cast<float>(sampleRate_));
  for (PlayingVoice& voice : voices_)
    if (voice.active) SkipVoice(voice, static_cast<int64_t>(frames), sampleRate_, TargetGain(voice), slew);
  PublishReports();
}

}  // namespace Engine
