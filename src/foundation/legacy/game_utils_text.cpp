/*
 * Small text and colour helpers that keep no state. Messages of an aggregate error are gathered
 * into one flat list before joining, and hexadecimal text becomes a colour with channels in [0,
 * 1]. The HSL conversion and the hue lookup both build on the HSV conversion, so a change there
 * reaches all three.
 */
#include "foundation/legacy/game_utils_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log.h"

namespace GameUtils {

namespace {

// Recurses into nested aggregates, so messages keep depth-first order: [a, [b, c], d] gives a, b,
// c, d. The pointers must not be null, as std::rethrow_exception requires.
void CollectMessages(const Kelvorin::AggregateError& error, std::vector<std::string>& messages) {
  for (const std::exception_ptr& inner : error.InnerExceptions) {
    try {
      std::rethrow_exception(inner);
    } catch (const Kelvorin::AggregateError& nested) {
      CollectMessages(nested, messages);
    } catch (const std::exception& failure) {
      messages.emplace_back(failure.what());
    } catch (...) {
      messages.emplace_back("unknown failure");
    }
  }
}

}  // namespace

std::string ReplaceNewlinesWithSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += ' ';
      // Skips the second half of the pair; "\n\r" is no such pair and gives two spaces.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i] == '\n' ? ' ' : text[i];
    }
  }
  return out;
}

std::string GetAggregatedExceptionMessage(const Kelvorin::AggregateError& error) {
  std::vector<std::string> messages;
  CollectMessages(error, messages);
  std::string text;
  for (size_t i = 0; i < messages.size(); ++i) text += (i > 0 ? ", " : "") + messages[i];
  return text;
}

Engine::Color HexToColor(std::string_view hex) {
  std::string digits(hex.starts_with('#') ? hex.substr(1) : hex);
  // Alpha is the lowest byte, so the opaque value goes at the end: "FF8000" is read as FF8000FF.
  if (digits.size() == 6) digits += "FF";
  const auto number = Kelvorin::ParseHex32(digits);
  if (number.Status == Kelvorin::NumberStatus::Overflow)
    throw Engine::RangeError(fmt::format("colour beyond eight hexadecimal digits: {}", hex));
  if (!number) throw Engine::FormatError(fmt::format("not a hexadecimal colour: {}", hex));
  const std::uint32_t value = number.Value;
  // For FF8000FF, channel(16) isolates hexadecimal 80, which is 128, and gives 128 / 255, about
  // 0.502.
  const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 255) / 255.0F; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Hsv GetColorHSV(Engine::Color color) {
  const float high = std::max({color.r, color.g, color.b});
  const float low = std::min({color.r, color.g, color.b});
  const float range = high - low;
  Hsv hsv{0, 0, high};
  // Black and greys leave here with hue and saturation 0, before a division by zero below.
  if (high <= 0 || range <= 0) return hsv;
  hsv.S = range / high;
  float hue = 0;
  if (color.r == high) {
    hue = (color.g - color.b) / range;
  } else if (color.g == high) {
    hue = 2 + (color.b - color.r) / range;
  } else {
    hue = 4 + (color.r - color.g) / range;
  }
  hue /= 6;
  // (1, 0, 0.5) arrives as -0.5 / 6, about -0.083, and wraps to 0.917.
  if (hue < 0) hue += 1;
  hsv.H = hue;
  return hsv;
}

float GetColorHue(Engine::Color color) { return GetColorHSV(color).H; }

Hsl RGBToHSL(Engine::Color color) {
  const Hsv hsv = GetColorHSV(color);
  Hsl hsl{hsv.H, hsv.S, (2 - hsv.S) * hsv.V / 2};
  if (hsl.L > 0) {
    if (hsl.L >= 1) {
      hsl.S = 0;
    } else {
      // (1, 0.5, 0.5) has S 0.5, V 1 and L 0.75, so this gives 0.5 / 0.5 = 1. At L = 1 the divisor
      // would be 0.
      hsl.S = hsv.S * hsv.V / (hsl.L < 0.5F ? hsl.L * 2 : 2 - hsl.L * 2);
    }
  }
  return hsl;
}

std::string CleanObjName(std::string_view name) {
  return std::string(Kelvorin::TrimWhitespace(name.substr(0, name.find('('))));
}

std::string FileUrlToPath(std::string_view url) {
  if (!url.starts_with("file:")) return std::string(url);
  url.remove_prefix(5);
  if (url.starts_with("//")) url.remove_prefix(2);
  return std::string(url);
}

void LogBlue(std::string_view message) { Platform::Log::Info(message); }

void LogIf(bool condition, std::string_view message) {
  if (condition) Platform::Log::Info(message);
}

}  // namespace GameUtils
