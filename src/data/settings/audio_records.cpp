/*
 * Binds the members of the audio records to the keys they are described under; a pack nests its
 * clip records under the single key "Clips".
 */
#include "data/settings/audio_records.h"

namespace Tessary {

void AudioPackClip::Describe(Engine::RecordFields<AudioPackClip>& fields) {
  fields.Field("Name", &AudioPackClip::Name)
      .Field("Clip", &AudioPackClip::Clip)
      .Field("Pitch", &AudioPackClip::Pitch)
      .Field("Volume", &AudioPackClip::Volume);
}

void AudioPack::Describe(Engine::RecordFields<AudioPack>& fields) { fields.Field("Clips", &AudioPack::Clips); }

// These keys are lower-case, unlike the capitalised ones of `AudioPackClip`.
void ManagedAudioClip::Describe(Engine::RecordFields<ManagedAudioClip>& fields) {
  fields.Field("name", &ManagedAudioClip::name)
      .Field("clip", &ManagedAudioClip::clip)
      .Field("volume", &ManagedAudioClip::volume)
      .Field("pitch", &ManagedAudioClip::pitch);
}

}  // namespace Tessary
