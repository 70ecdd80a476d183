/*
 * Checks value formatting, strict number parsing and conversion between UTF-8 and UTF-16, with
 * malformed input beside the good.
 */
#include "foundation/core/text.h"

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "foundation/core/utf16.h"

namespace Kelvorin {
namespace {

TEST(Text, ValuesPrintWithoutLocaleAndInShortestForm) {
  EXPECT_EQ(ToText(0.1F), "0.1");
  EXPECT_EQ(ToText(460.0F), "460");
  EXPECT_EQ(ToText(true), "True");
  EXPECT_EQ(ToText(false), "False");
  // Placeholders may come in any order and repeat, and doubled braces print one: {1} gives x, {0}
  // gives 3, and {{{0}}} gives {3}.
  EXPECT_EQ(Format("{1}{0}{{{0}}}", 3, "x"), "x3{3}");
}

TEST(Text, BadPlaceholdersAreFormatErrors) {
  for (const char* format : {"{1}", "{0", "}", "{x}", "{0:F2}"})
    EXPECT_THROW(Format(format, 1), Engine::FormatError) << format;
}

TEST(Text, NumbersAreWholeTextAndRangeChecked) {
  EXPECT_EQ(ParseInt64("-42").Value, -42);
  // This is one above the largest 64-bit value: well formed, so the status is Overflow, not
  // Format.
  EXPECT_EQ(ParseInt64("9223372036854775808").Status, NumberStatus::Overflow);
  for (const char* text : {"", " 1", "1 ", "+1", "1e3", "0x10", "--1"})
    EXPECT_EQ(ParseInt32(text).Status, NumberStatus::Format) << '"' << text << '"';
}

TEST(Text, CountsUtf16Units) {
  EXPECT_EQ(Utf16Length("a\xC3\xA9"), 2U);         // a, e-acute
  EXPECT_EQ(Utf16Length("\xF0\x9F\x8E\xA8"), 2U);  // one emoji: two surrogates
  EXPECT_EQ(ToUtf16("\xF0\x9F\x8E\xA8"), std::u16string(u"\xD83C\xDFA8"));
  EXPECT_EQ(FromUtf16(ToUtf16("h\xC3\xA9llo \xF0\x9F\x8E\xA8")), "h\xC3\xA9llo \xF0\x9F\x8E\xA8");
  // The byte FF never occurs in UTF-8 and becomes U+FFFD.
  EXPECT_EQ(SanitizeUtf8("a\xFF"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Kelvorin
