#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/type_name.h"
#include "engine/scene/enum_names.h"

namespace Kelvorin {

// The text of a value as the game writes it everywhere: without locale, floats in their shortest round-trip form,
// bools as "True" and "False", named enumerations by name.
std::string ToText(bool value);
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(std::string_view value);
inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(const char* value) { return value ? value : ""; }
inline std::string ToText(char value) { return std::string(1, value); }

template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToText(T value) {
  return std::to_string(value);
}

template <Engine::NamedEnum E>
std::string ToText(E value) {
  return Engine::EnumName(value);
}

template <class T>
  requires requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
  }
std::string ToText(const T& value) {
  return value.ToString();
}

/// Fills the numbered placeholders {0}, {1}, ... of `format` with the texts of `args`; "{{" and "}}" are literal
/// braces. A placeholder beyond the arguments, an unclosed brace or a format suffix ("{0:F2}") is a FormatError.
std::string FormatIndexed(std::string_view format, const std::string* args, size_t count);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatIndexed(format, nullptr, 0);
  } else {
    const std::string texts[] = {ToText(args)...};
    return FormatIndexed(format, texts, sizeof...(Args));
  }
}

enum class NumberStatus { Ok, Format, Overflow };

/// A whole text of decimal digits with an optional leading '-': no spaces, no '+', no separators.
template <class T>
struct ParsedNumber {
  T Value = 0;
  NumberStatus Status = NumberStatus::Format;
  explicit operator bool() const { return Status == NumberStatus::Ok; }
};
ParsedNumber<std::int32_t> ParseInt32(std::string_view text);
ParsedNumber<std::int64_t> ParseInt64(std::string_view text);
/// Unsigned hexadecimal digits, either case, without prefix.
ParsedNumber<std::uint32_t> ParseHex32(std::string_view text);

/// Spaces, tabs and line breaks taken off both ends.
std::string_view TrimWhitespace(std::string_view text);

/// Replaces every occurrence of `from` (not empty) with `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Kelvorin
