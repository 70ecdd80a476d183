/*
 * Forwards a music track's calls to an engine audio source held through a handle; when the handle
 * yields no source, setters do nothing and queries answer with an empty clip or false.
 */
#include "game/audio/music_source.h"

namespace Tessary {

MusicSource::MusicSource(std::string id, Engine::AudioSource& source) : id_(std::move(id)), source_(&source) {
  source.SetBus(Engine::AudioBus::Music);
  source.SetLoop(true);
  source.SetVolume(0);
}

const Engine::AudioClipRef& MusicSource::Clip() const {
  static const Engine::AudioClipRef none;
  const Engine::AudioSource* source = source_.Get();
  return source ? source->Clip() : none;
}

void MusicSource::SetClip(Engine::AudioClipRef clip) {
  if (Engine::AudioSource* source = source_.Get()) source->SetClip(std::move(clip));
}

void MusicSource::Play() {
  if (Engine::AudioSource* source = source_.Get()) source->Play();
}

void MusicSource::Stop() {
  if (Engine::AudioSource* source = source_.Get()) source->Stop();
}

bool MusicSource::IsPlaying() const {
  const Engine::AudioSource* source = source_.Get();
  return source && source->IsPlaying();
}

void MusicSource::SetVolumeMul(float mul) {
  // Changing `Volume` or `IsMuted` does not reach the source until this runs again; `Volume` 0.5
  // with `mul` 0.5 sets 0.25.
  if (Engine::AudioSource* source = source_.Get()) source->SetVolume(IsMuted ? 0 : Volume * mul);
}

}  // namespace Tessary
