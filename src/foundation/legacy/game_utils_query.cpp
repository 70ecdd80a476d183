/*
 * Turns the query part of a link into a map of decoded keys and values. GetUriQueryParams cuts the
 * raw text at its separators first and only then passes each key and value through PercentDecode
 * and PlusToSpace, so an escaped "&" or "=" ends up as data, not as a separator. HexDigit serves
 * the decoder, whose FormatError passes through to the caller, and no partial map is returned.
 */
#include "foundation/legacy/game_utils_query.h"

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "foundation/core/utf16.h"

namespace GameUtils {

namespace {

// The -1 for any other character lets the caller tell a bad digit from the valid 0.
int HexDigit(char letter) {
  if (letter >= '0' && letter <= '9') return letter - '0';
  if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
  if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
  return -1;
}

std::string PlusToSpace(std::string text) {
  for (char& letter : text)
    if (letter == '+') letter = ' ';
  return text;
}

}  // namespace

std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must exist before they are read: "%4" has size 2, so 0 + 2 >= 2 throws, while
    // "%41" passes and gives 4 * 16 + 1 = 65, "A".
    if (i + 2 >= text.size()) throw Engine::FormatError(fmt::format("cut-off escape in query text: {}", text));
    const int first = HexDigit(text[i + 1]), second = HexDigit(text[i + 2]);
    if (first < 0 || second < 0) throw Engine::FormatError(fmt::format("bad escape in query text: {}", text));
    out += static_cast<char>(first * 16 + second);
    escaped = true;
    i += 2;
  }
  // Checked on the whole result, since one character may span several escapes. Text without
  // escapes skips the check, so its raw bytes pass unchanged.
  if (escaped && Kelvorin::SanitizeUtf8(out) != out)
    throw Engine::FormatError(fmt::format("escapes in query text are no UTF-8: {}", text));
  return out;
}

std::map<std::string, std::string> GetUriQueryParams(std::string_view link) {
  std::map<std::string, std::string> parameters;
  const size_t question = link.find('?');
  if (question == std::string_view::npos) return parameters;
  const std::string_view query = link.substr(question + 1);
  size_t start = 0;
  while (true) {
    const size_t amp = query.find('&', start);
    // With no further "&" the count is npos, which takes the rest. After a trailing "&", start
    // equals the query's size, which substr still accepts and answers with an empty piece.
    const std::string_view piece = query.substr(start, amp == std::string_view::npos ? amp : amp - start);
    const size_t equals = piece.find('=');
    const std::string_view key = piece.substr(0, equals);
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = piece.substr(equals + 1);
      // For "a=1=2" the value is first "1=2", then cut to "1".
      value = value.substr(0, value.find('='));
    }
    parameters[PlusToSpace(PercentDecode(key))] = PlusToSpace(PercentDecode(value));
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return parameters;
}

}  // namespace GameUtils
