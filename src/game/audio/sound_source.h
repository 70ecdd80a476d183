#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace Tessary {

/// What a player's sound switch talks to: the effects player or the music. Each stores its own mute setting.
class ISoundSource {
 public:
  virtual ~ISoundSource() = default;
  virtual bool IsMuted() const = 0;
  virtual void Mute(bool muted) = 0;
};

/// One of the music's tracks, as others may read it.
class IMusicSource {
 public:
  virtual ~IMusicSource() = default;
  virtual const std::string& Id() const = 0;
  virtual const Engine::AudioClipRef& Clip() const = 0;
};

/// A clip's name, or `nullName` when there is no clip.
namespace AudioClipExtensions {
std::string GetName(const Engine::AudioClipRef& clip, std::string_view nullName);
}

}  // namespace Tessary
