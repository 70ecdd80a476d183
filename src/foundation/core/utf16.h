#pragma once

#include <string>
#include <string_view>

namespace Kelvorin {

/// The UTF-16 code units of a UTF-8 text; a character outside the basic plane becomes two surrogate units. A byte
/// that starts no valid UTF-8 sequence becomes one U+FFFD.
std::u16string ToUtf16(std::string_view utf8);

/// UTF-8 of UTF-16 units; an unpaired surrogate becomes U+FFFD.
std::string FromUtf16(std::u16string_view utf16);

/// UTF-8 bytes as text, each invalid sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

/// A text's length as the game counts names: in UTF-16 units.
size_t Utf16Length(std::string_view utf8);

}  // namespace Kelvorin
