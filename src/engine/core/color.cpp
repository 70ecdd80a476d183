/*
 * Converts colours between float channels, bytes and hex text. Both hex directions go through
 * Color32, so a colour written out and read back keeps only 8 bits per channel.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/math.h"

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so "#12G456" fails here.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Without alpha the colour is opaque: "#FF8000" becomes 0xFF8000FF.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
  return Color32{byte(24), byte(16), byte(8), byte(0)}.ToColor();
}

std::string Color::ToHex() const {
  const Color32 bytes = Color32::From(*this);
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color32 Color32::From(Color color) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Engine
