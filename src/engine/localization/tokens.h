#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Values for the tokens of a text: "{0}", "{1}", ... by position, "{Name}" by name.
struct TextTokens {
  std::vector<std::string> Positional;
  std::map<std::string, std::string, std::less<>> Named;
};

/// Replaces each "{digits}" with that positional value and each other "{name}" (letters, digits, '_') with that
/// named value. A token without a value, and any brace that opens no token, stays as written. Inserted values are
/// not scanned again.
std::string SubstituteTokens(std::string_view text, const TextTokens& tokens);

}  // namespace Engine
