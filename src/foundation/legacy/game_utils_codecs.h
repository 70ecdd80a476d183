#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text codecs of the older game code: three forms of Base64 and the 64-bit string hash that seals and names saved
/// paintings and keys gift links. Pure; any thread may call them.
namespace GameUtils {

/// The padding that `Base64UriSafeEncode` trims.
inline constexpr std::array<char, 1> base64Padding = {'='};

/// The hash's start value and its odd multiplier. Every build that reads another's sealed files or links uses these.
inline constexpr std::uint64_t kHashStart = 11400714819323198485ULL;
inline constexpr std::uint64_t kHashMultiplier = 6364136223846793005ULL;

/// Standard Base64 ("=" padded) of the text's UTF-8 bytes.
std::string Base64Encode(std::string_view text);
/// Standard Base64 decoding, then UTF-8 (invalid sequences become U+FFFD). Throws FormatError for malformed
/// Base64: a character outside the alphabet, a length that is no multiple of 4, or misplaced padding.
std::string Base64Decode(std::string_view encoded);
/// `Base64Encode` with every "/" replaced by "_"; "+" and "=" stay.
std::string Base64NoSlashEncode(std::string_view text);
std::string Base64NoSlashDecode(std::string_view encoded);
/// Standard Base64 of the bytes, trailing "=" trimmed, "/" as "_" and "+" as "-".
std::string Base64UriSafeEncode(std::span<const std::uint8_t> bytes);
/// Undoes `Base64UriSafeEncode`, restoring the padding from the length. Throws FormatError for malformed text, a
/// length of 1 modulo 4 included.
std::vector<std::uint8_t> Base64UriSafeDecode(std::string_view encoded);

/// Standard Base64 of raw bytes, and its strict decoding; the forms above build on these.
std::string Base64EncodeBytes(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> Base64DecodeBytes(std::string_view encoded);

/// Over the text's UTF-16 code units: h = start; for each unit h = (h + unit) * multiplier, modulo 2^64.
std::uint64_t KnuthHash(std::string_view text);
/// `Base64UriSafeEncode` of the decimal digits of `KnuthHash(text)`: at most 27 characters from the Base64 alphabet
/// without "+", "/" and "=", so safe in file names and sealed content.
std::string Hash(std::string_view text);

}  // namespace GameUtils
