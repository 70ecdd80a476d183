/*
 * Fills the tokens of a text in one pass from left to right, appending to a separate result so
 * that inserted values are never scanned.
 */
#include "engine/localization/tokens.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The name must not be empty, since an empty one would count as all digits. An all-digit name is
// only ever a position: one out of range or too large for `size_t` gives null without trying
// `Named`.
const std::string* Lookup(std::string_view name, const TextTokens& tokens) {
  if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    return error == std::errc() && index < tokens.Positional.size() ? &tokens.Positional[index] : nullptr;
  }
  const auto found = tokens.Named.find(name);
  return found == tokens.Named.end() ? nullptr : &found->second;
}

}  // namespace

std::string SubstituteTokens(std::string_view text, const TextTokens& tokens) {
  std::string result;
  result.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('{', at);
    if (open == std::string_view::npos) break;
    size_t close = open + 1;
    while (close < text.size() && IsNameChar(text[close])) ++close;
    const std::string* value = nullptr;
    if (close < text.size() && text[close] == '}' && close > open + 1) {
      value = Lookup(text.substr(open + 1, close - open - 1), tokens);
    }
    if (value) {
      result.append(text.substr(at, open - at)).append(*value);
      at = close + 1;
    } else {
      // Copies only up to the brace and resumes right after it, so in "{{Name}" the second brace
      // can still open a token.
      result.append(text.substr(at, open + 1 - at));
      at = open + 1;
    }
  }
  return result.append(text.substr(std::min(at, text.size())));
}

}  // namespace Engine
