/*
 * Pins the exact text and numbers that the Base64 and hash helpers give. The encoders are checked
 * against fixed strings and by decoding their own output, and malformed text has to end in a
 * FormatError. The hash is compared with its own recurrence, which adds a unit and then
 * multiplies, and its text form is decoded back to the decimal digits of the number.
 */
#include "foundation/legacy/game_utils_codecs.h"

#include <gtest/gtest.h>

#include "engine/core/failure.h"

namespace GameUtils {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, NoSlashFormSwapsOnlyTheSlash) {
  EXPECT_EQ(Base64NoSlashEncode("r"), "cg==");
  EXPECT_EQ(Base64NoSlashDecode("cg=="), "r");
  EXPECT_EQ(Base64NoSlashEncode(""), "");
  // Three question marks encode to "Pz8/", two and a ">" to "Pz8+": the slash turns, the plus stays.
  EXPECT_EQ(Base64NoSlashEncode("\x3F\x3F\x3F"), "Pz8_");
  EXPECT_EQ(Base64NoSlashEncode("\x3F\x3F>"), "Pz8+");
  for (const char* text : {"\x3F\x3F\x3F", "\xC3\xA9t\xC3\xA9?", "a b\nc"})
    EXPECT_EQ(Base64NoSlashDecode(Base64NoSlashEncode(text)), text);
}

TEST(Base64, UriSafeFormTrimsPaddingAndRoundTrips) {
  std::vector<std::uint8_t> sixteen(16);
  for (int i = 0; i < 16; ++i) sixteen[i] = static_cast<std::uint8_t>(0xF0 + i * 7);
  const std::string encoded = Base64UriSafeEncode(sixteen);
  // Sixteen bytes make 24 characters with two of padding, and 22 once the padding is trimmed.
  EXPECT_EQ(encoded.size(), 22U);
  EXPECT_EQ(encoded.find_first_of("+/="), std::string::npos);
  EXPECT_EQ(Base64UriSafeDecode(encoded), sixteen);
  for (size_t length = 0; length < 7; ++length) {
    // The length is passed explicitly because the bytes hold a zero, where a plain C string would
    // end. Lengths 0 to 6 cover each remainder of a division by three.
    const auto bytes = Bytes(std::string_view("\xFB\xFF\xBF\x00\x01\x02", length));
    EXPECT_EQ(Base64UriSafeDecode(Base64UriSafeEncode(bytes)), bytes) << length;
  }
}

TEST(Base64, MalformedTextIsAFormatError) {
  for (const char* text : {"abcde", "a", "ab=c", "a===", "====", "ab$d", "cg=", "c g="})
    EXPECT_THROW(Base64Decode(text), Engine::FormatError) << text;
  for (const char* text : {"abcde", "a", "ab=c", "a$bc"})
    EXPECT_THROW(Base64UriSafeDecode(text), Engine::FormatError) << text;
}

TEST(Hash, StepsOverUtf16Units) {
  EXPECT_EQ(KnuthHash(""), kHashStart);
  EXPECT_EQ(KnuthHash("b") - KnuthHash("a"), kHashMultiplier);
  EXPECT_EQ(KnuthHash("ab"), (KnuthHash("a") + 'b') * kHashMultiplier);
  // A character beyond the basic plane counts as its two surrogates.
  EXPECT_EQ(KnuthHash("\xF0\x9F\x8E\xA8"), ((kHashStart + 0xD83C) * kHashMultiplier + 0xDFA8) * kHashMultiplier);
  // Two UTF-8 bytes, but one UTF-16 unit, 0xE9, so there is one step.
  EXPECT_EQ(KnuthHash("\xC3\xA9"), (kHashStart + 0xE9) * kHashMultiplier);
}

TEST(Hash, TextFormIsShortAndSafeInNames) {
  for (const char* text : {"", "a", "rock|42", "\xF0\x9F\x8E\xA8 long text to hash"}) {
    const std::string hash = Hash(text);
    // Twenty digits, the most an unsigned 64-bit number has, take 27 characters without padding.
    EXPECT_LE(hash.size(), 27U);
    EXPECT_EQ(hash.find_first_of("+/=|$@"), std::string::npos) << hash;
    const auto digits = Base64UriSafeDecode(hash);
    EXPECT_EQ(std::string(digits.begin(), digits.end()), std::to_string(KnuthHash(text)));
  }
}

}  // namespace
}  // namespace GameUtils
