/*
 * Gives a clip's name as an owned string, with a fallback text.
 */
#include "game/audio/sound_source.h"

namespace Tessary {

std::string AudioClipExtensions::GetName(const Engine::AudioClipRef& clip, std::string_view nullName) {
  return clip ? clip->Name() : std::string(nullName);
}

}  // namespace Tessary
