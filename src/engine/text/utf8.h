#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One character of a UTF-8 text and the byte where it starts.
struct Codepoint {
  char32_t Value = 0;
  uint32_t Offset = 0;
};

/// Decodes `text`. A byte that does not start a well-formed sequence reads as U+FFFD and uses that byte alone.
std::vector<Codepoint> DecodeUtf8(std::string_view text);

/// Appends `value` encoded as UTF-8; a surrogate or a value past U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& text, char32_t value);

}  // namespace Engine
