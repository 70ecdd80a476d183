/*
 * Turns bytes into Base64 text and back, and hashes text. One encoder and one strict decoder do
 * the work on bytes; the other forms swap characters or adjust the padding around them. The short
 * hash passes the decimal digits of the 64-bit hash through the URI-safe form.
 */
#include "foundation/legacy/game_utils_codecs.h"

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "foundation/core/text.h"
#include "foundation/core/utf16.h"

namespace GameUtils {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Returns -1 for a character outside the alphabet, '=' included; the decoder relies on that to
// reject misplaced padding.
int SextetOf(char letter) {
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  if (letter >= 'a' && letter <= 'z') return letter - 'a' + 26;
  if (letter >= '0' && letter <= '9') return letter - '0' + 52;
  if (letter == '+') return 62;
  if (letter == '/') return 63;
  return -1;
}

[[noreturn]] void Malformed(std::string_view why) {
  throw Engine::FormatError(fmt::format("malformed Base64: {}", why));
}

// Only a view: the text must outlive the returned span.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string Replaced(std::string text, char from, char to) {
  for (char& letter : text)
    if (letter == from) letter = to;
  return text;
}

}  // namespace

std::string Base64EncodeBytes(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t triple = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    // Takes six bits at a time from the top: "Man" is 0x4D616E, which splits into 19, 22, 5 and 46
    // and gives "TWFu".
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[triple >> shift & 63];
  }
  if (const size_t left = bytes.size() - i; left > 0) {
    // The absent bytes count as zero bits: "M" becomes "TQ==" and "Ma" becomes "TWE=".
    const std::uint32_t triple = bytes[i] << 16 | (left == 2 ? bytes[i + 1] << 8 : 0);
    out += kAlphabet[triple >> 18 & 63];
    out += kAlphabet[triple >> 12 & 63];
    out += left == 2 ? kAlphabet[triple >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::vector<std::uint8_t> Base64DecodeBytes(std::string_view encoded) {
  if (encoded.size() % 4 != 0) Malformed("the length is no multiple of 4");
  size_t padding = 0;
  if (!encoded.empty() && encoded.back() == '=')
    padding = encoded.size() >= 2 && encoded[encoded.size() - 2] == '=' ? 2 : 1;
  std::vector<std::uint8_t> out;
  out.reserve(encoded.size() / 4 * 3);
  for (size_t i = 0; i < encoded.size(); i += 4) {
    const bool last = i + 4 == encoded.size();
    std::uint32_t quad = 0;
    for (size_t k = 0; k < 4; ++k) {
      // Only the final `padding` places of the last group stand for zero bits; an '=' elsewhere
      // goes to `SextetOf` and throws.
      const bool padded = last && k >= 4 - padding;
      const int sextet = padded ? 0 : SextetOf(encoded[i + k]);
      if (sextet < 0) Malformed(fmt::format("unexpected character at {}", i + k));
      quad = quad << 6 | static_cast<std::uint32_t>(sextet);
    }
    out.push_back(static_cast<std::uint8_t>(quad >> 16));
    // The last group drops one byte for each '=': "TWE=" writes two bytes and "TQ==" one.
    if (!last || padding < 2) out.push_back(static_cast<std::uint8_t>(quad >> 8 & 255));
    if (!last || padding < 1) out.push_back(static_cast<std::uint8_t>(quad & 255));
  }
  return out;
}

std::string Base64Encode(std::string_view text) { return Base64EncodeBytes(BytesOf(text)); }

std::string Base64Decode(std::string_view encoded) {
  const std::vector<std::uint8_t> bytes = Base64DecodeBytes(encoded);
  return Kelvorin::SanitizeUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string Base64NoSlashEncode(std::string_view text) { return Replaced(Base64Encode(text), '/', '_'); }

std::string Base64NoSlashDecode(std::string_view encoded) {
  return Base64Decode(Replaced(std::string(encoded), '_', '/'));
}

std::string Base64UriSafeEncode(std::span<const std::uint8_t> bytes) {
  std::string text = Base64EncodeBytes(bytes);
  while (!text.empty() && text.back() == base64Padding[0]) text.pop_back();
  return Replaced(Replaced(std::move(text), '/', '_'), '+', '-');
}

std::vector<std::uint8_t> Base64UriSafeDecode(std::string_view encoded) {
  std::string text = Replaced(Replaced(std::string(encoded), '_', '/'), '-', '+');
  // A remainder of 2 means the last group held one byte, and 3 means two. A remainder of 1 matches
  // no encoded length, so it stays as it is and the decoder rejects it.
  if (text.size() % 4 == 2) text += "==";
  if (text.size() % 4 == 3) text += "=";
  return Base64DecodeBytes(text);
}

std::uint64_t KnuthHash(std::string_view text) {
  std::uint64_t hash = kHashStart;
  for (const char16_t unit : Kelvorin::ToUtf16(text)) {
    // The unit is added before the multiplication, and unsigned overflow wraps by definition.
    // Changing the order or the width changes every hash; empty text returns `kHashStart`.
    hash += unit;
    hash *= kHashMultiplier;
  }
  return hash;
}

// The temporary digit string lives until the full expression ends, so the span stays valid while
// it is encoded. Twenty digits make 28 characters, one of them the trimmed "=", hence 27.
std::string Hash(std::string_view text) { return Base64UriSafeEncode(BytesOf(std::to_string(KnuthHash(text)))); }

}  // namespace GameUtils
