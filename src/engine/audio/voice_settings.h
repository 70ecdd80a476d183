#pragma once

#include <cstdint>

namespace Engine {

/// Groups of voices with a volume of their own, so music and effects can be set apart.
enum class AudioBus : uint8_t { Effects, Music };
inline constexpr int kAudioBusCount = 2;

/// How a voice sounds.
struct VoiceSettings {
  float volume = 1;  // Linear gain, at least 0.
  float pitch = 1;   // Playback rate: 2 sounds an octave up and ends in half the time.
  float pan = 0;     // -1 plays on the left only, 1 on the right only.
  bool looping = false;
  int priority = 0;  // When the pool is full, a voice of higher priority is kept longer.
  AudioBus bus = AudioBus::Effects;
};

}  // namespace Engine
