/*
 * Converts between UTF-8 bytes and code points in both directions, putting U+FFFD in place of what
 * cannot be represented, so neither direction reports an error.
 */
#include "engine/text/utf8.h"

namespace Engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence that `lead` opens and the bits it holds, or 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  // 0xC0 and 0xC1 could only open overlong forms, and leads from 0xF5 up would pass U+10FFFF, so
  // both are left out.
  if (lead >= 0xC2 && lead < 0xE0) return bits = lead & 0x1FU, 2;
  if (lead >= 0xE0 && lead < 0xF0) return bits = lead & 0x0FU, 3;
  if (lead >= 0xF0 && lead < 0xF5) return bits = lead & 0x07U, 4;
  return 0;
}

}  // namespace

std::vector<Codepoint> DecodeUtf8(std::string_view text) {
  std::vector<Codepoint> result;
  // Each character uses at least one byte, so the byte count is an upper bound.
  result.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    char32_t value = 0;
    const int length = SequenceLength(static_cast<unsigned char>(text[at]), value);
    bool valid = length > 0 && at + length <= text.size();
    for (int i = 1; valid && i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      valid = (next & 0xC0U) == 0x80;
      // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
      value = (value << 6U) | (next & 0x3FU);
    }
    // Indexed by length, this rejects overlong forms such as E0 80 80, whose value 0 is below
    // 0x800.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && value >= kSmallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    result.push_back({valid ? value : kReplacement, static_cast<uint32_t>(at)});
    // After a bad sequence only one byte is skipped, so E2 41 reads as U+FFFD and then "A".
    at += valid ? length : 1;
  }
  return result;
}

void AppendUtf8(std::string& text, char32_t value) {
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = kReplacement;
  if (value < 0x80) {
    text += static_cast<char>(value);
  } else if (value < 0x800) {
    text += static_cast<char>(0xC0 | (value >> 6U));
    text += static_cast<char>(0x80 | (value & 0x3FU));
  } else if (value < 0x10000) {
    text += static_cast<char>(0xE0 | (value >> 12U));
    text += static_cast<char>(0x80 | ((value >> 6U) & 0x3FU));
    text += static_cast<char>(0x80 | (value & 0x3FU));
  } else {
    text += static_cast<char>(0xF0 | (value >> 18U));
    text += static_cast<char>(0x80 | ((value >> 12U) & 0x3FU));
    text += static_cast<char>(0x80 | ((value >> 6U) & 0x3FU));
    text += static_cast<char>(0x80 | (value & 0x3FU));
  }
}

}  // namespace Engine
