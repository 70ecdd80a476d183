/*
 * Keeps a component's playback settings and forwards them to the one mixer all sources share.
 * Setters store the value first and then pass it to the current voice, so settings made before
 * Play, or without a mixer, still count at the next Play. The source keeps the handle of its
 * latest Play only; calls on a voice that has ended are ignored by the mixer.
 */
#include "engine/audio/audio_source.h"

namespace Engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Property<float>("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property<float>("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
      .Property<float>("pan", &AudioSource::Pan, &AudioSource::SetPan)
      .Property<bool>("loop", &AudioSource::Loop, &AudioSource::SetLoop)
      .Property<bool>("mute", &AudioSource::Mute, &AudioSource::SetMute)
      .Property<AudioBus>("bus", &AudioSource::Bus, &AudioSource::SetBus)
      .Field("playOnAwake", &AudioSource::PlayOnAwake)
      .Field("priority", &AudioSource::Priority)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume < 0 ? 0 : volume;
  // Sends the effective volume, so a change made while muted stays silent until SetMute(false)
  // brings it in.
  if (mixer_) mixer_->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetPitch(float pitch) {
  // Stored as given; the mixer clamps its own copy, so Pitch can differ from what is heard.
  pitch_ = pitch;
  if (mixer_) mixer_->SetPitch(voice_, pitch_);
}

void AudioSource::SetPan(float pan) {
  pan_ = pan < -1 ? -1 : pan > 1 ? 1 : pan;
  if (mixer_) mixer_->SetPan(voice_, pan_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (mixer_) mixer_->SetLooping(voice_, loop_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (mixer_) mixer_->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
  if (!mixer_ || !clip_) return;
  // Ends the previous voice first; once voice_ is overwritten, nothing here could stop it.
  mixer_->Stop(voice_);
  voice_ = mixer_->Play(
      clip_,
      {.volume = EffectiveVolume(), .pitch = pitch_, .pan = pan_, .looping = loop_, .priority = Priority, .bus = bus_});
}

void AudioSource::Stop() {
  if (mixer_) mixer_->Stop(voice_);
  voice_ = {};
}

void AudioSource::Pause() {
  if (mixer_) mixer_->Pause(voice_);
}

void AudioSource::UnPause() {
  if (mixer_) mixer_->Resume(voice_);
}

void AudioSource::PlayOneShot(AudioClipRef clip, float volumeScale) {
  if (!mixer_ || !clip) return;
  // The handle is dropped, so later setters and Stop do not reach this sound, and it plays on when
  // the source is disabled. The loop setting is not passed on.
  mixer_->Play(
      std::move(clip),
      {.volume = EffectiveVolume() * volumeScale, .pitch = pitch_, .pan = pan_, .priority = Priority, .bus = bus_});
}

bool AudioSource::IsPlaying() const { return mixer_ && mixer_->IsPlaying(voice_); }

double AudioSource::Time() const { return mixer_ ? mixer_->Position(voice_) : 0; }

void AudioSource::SetTime(double seconds) {
  if (mixer_) mixer_->Seek(voice_, seconds);
}

void AudioSource::OnEnable() {
  if (PlayOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
