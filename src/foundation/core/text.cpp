/*
 * Turns values into text, fills numbered placeholders and parses whole numbers strictly. The
 * formatter uses the integer parser for its placeholder indexes, so it is just as strict about
 * what stands between the braces.
 */
#include "foundation/core/text.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/failure.h"

namespace Kelvorin {

std::string ToText(bool value) { return value ? "True" : "False"; }

std::string ToText(float value) { return fmt::format("{}", value); }

std::string ToText(double value) { return fmt::format("{}", value); }

std::string ToText(std::string_view value) { return std::string(value); }

// Placeholders may repeat or come in any order: "{1}-{0}" with a and b gives "b-a". Doubled braces
// give one literal brace.
std::string FormatIndexed(std::string_view format, const std::string* args, size_t count) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char letter = format[i];
    // The closing brace of a placeholder never gets here, because the index jumps past it below; a
    // single one found here has no opener.
    if (letter == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      throw Engine::FormatError(fmt::format("unmatched '}}' in format: {}", format));
    }
    if (letter != '{') {
      out += letter;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) throw Engine::FormatError(fmt::format("unclosed '{{' in format: {}", format));
    // Just a plain number passes: "{}", "{ 0}" and "{0:F2}" are all refused.
    const auto index = ParseInt32(format.substr(i + 1, close - i - 1));
    if (!index || index.Value < 0 || static_cast<size_t>(index.Value) >= count)
      throw Engine::FormatError(fmt::format("bad placeholder in format: {}", format));
    out += args[index.Value];
    i = close;
  }
  return out;
}

namespace {

// Succeeds only if the digits fill the whole text, so spaces, a leading plus and a "0x" prefix all
// fail.
template <class T>
ParsedNumber<T> ParseWhole(std::string_view text, int base) {
  ParsedNumber<T> parsed;
  if (text.empty() || text.front() == '+') return parsed;
  if (base == 16 && text.front() == '-') return parsed;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed.Value, base);
  // Overflow is reported only when the rest is digits as well: for 32 bits "99999999999"
  // overflows, while "99999999999x" is simply malformed.
  if (error == std::errc::result_out_of_range && end == text.data() + text.size()) {
    parsed.Status = NumberStatus::Overflow;
  } else if (error == std::errc() && end == text.data() + text.size()) {
    parsed.Status = NumberStatus::Ok;
  } else {
    // Parsing "12x" has already stored 12, so the value is cleared.
    parsed.Value = 0;
  }
  return parsed;
}

}  // namespace

ParsedNumber<std::int32_t> ParseInt32(std::string_view text) { return ParseWhole<std::int32_t>(text, 10); }
ParsedNumber<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text, 10); }
ParsedNumber<std::uint32_t> ParseHex32(std::string_view text) { return ParseWhole<std::uint32_t>(text, 16); }

// Returns a view into the caller's characters, valid only as long as they are. Text that is all
// whitespace gives an empty view.
std::string_view TrimWhitespace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern would match at the same place forever.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  for (size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
    out.append(text.substr(start, found - start));
    out.append(to);
    // Continues after the match, so inserted text is not searched again and matches do not
    // overlap: "aaa" with "aa" to "b" gives "ba".
    start = found + from.size();
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace Kelvorin
