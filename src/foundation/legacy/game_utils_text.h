#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "foundation/core/aggregate_error.h"
#include "foundation/core/text.h"

// Text and colour helpers of the older code.
namespace GameUtils {

/// The items' texts joined with ", ".
template <class T>
std::string StringifyList(const std::vector<T>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ", ";
    text += Kelvorin::ToText(list[i]);
  }
  return text;
}

/// Every "\r\n", "\r" or "\n" becomes one space.
std::string ReplaceNewlinesWithSpaces(std::string_view text);

/// The messages of all inner failures, nested combined failures flattened, joined with ", ".
std::string GetAggregatedExceptionMessage(const Kelvorin::AggregateError& error);

/// "#RRGGBBAA" or "RRGGBB" (opaque), read as one hexadecimal number, each byte over 255. Throws FormatError for text
/// that is no hexadecimal number, RangeError for more than eight digits.
Engine::Color HexToColor(std::string_view hex);

struct Hsv {
  float H = 0, S = 0, V = 0;
};
struct Hsl {
  float H = 0, S = 0, L = 0;
};
/// Hue, saturation and value, each in [0, 1].
Hsv GetColorHSV(Engine::Color color);
float GetColorHue(Engine::Color color);
/// Hue and saturation from the HSV conversion, with l = (2 - s) * v / 2 and the saturation rescaled for it.
Hsl RGBToHSL(Engine::Color color);

/// The text before the first "(", trimmed: "Rock (Clone)" is "Rock".
std::string CleanObjName(std::string_view name);
/// `replacement` when `value` equals `when`, else `value`.
template <class T>
T DefIf(const T& value, const T& when, const T& replacement) {
  return value == when ? replacement : value;
}
/// Removes a leading "file:" and the "//" after it, when there.
std::string FileUrlToPath(std::string_view url);

/// Always true: a default condition for callers that take one.
inline bool True() { return true; }
/// A plain information line, in every build.
void LogBlue(std::string_view message);
void LogIf(bool condition, std::string_view message);

}  // namespace GameUtils
