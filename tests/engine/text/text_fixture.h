#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/text/typesetter.h"
#include "engine/text/utf8.h"

namespace Engine::Testing {

/// A typesetter over the game's standard fonts, opened once per test program.
inline Typesetter& StandardTypesetter() {
  static Typesetter typesetter(FontLibrary::Standard());
  return typesetter;
}

/// The character that starts at byte `offset` of `text`.
inline char32_t CharacterAt(std::string_view text, uint32_t offset) {
  return DecodeUtf8(text.substr(offset, 4)).front().Value;
}

/// The text a laid-out line shows.
inline std::string LineText(std::string_view text, const TextLine& line) {
  return std::string(text.substr(line.Start, line.End - line.Start));
}

}  // namespace Engine::Testing
