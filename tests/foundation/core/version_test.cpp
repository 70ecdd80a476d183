/*
 * Checks that versions parse strictly, print canonically and compare part by part as numbers.
 */
#include "foundation/core/version.h"

#include <gtest/gtest.h>

#include "engine/core/failure.h"

namespace Kelvorin {
namespace {

TEST(Version, MissingPartRanksBelowZero) {
  // Parts compare as numbers, so 5 is below 10, and a missing part ranks below a present 0, so
  // 1.15 comes before 1.15.0.
  const std::pair<const char*, const char*> ascending[] = {
      {"1.5.0", "1.10"}, {"1.15", "1.15.0"}, {"1.0.1", "1.0.1.0"}, {"1.4.9", "1.5"}, {"0.99", "1.0"}};
  for (auto [lower, higher] : ascending) EXPECT_LT(Version::Parse(lower), Version::Parse(higher)) << lower;
  EXPECT_NE(Version::Parse("1.2"), Version::Parse("1.2.0"));
}

TEST(Version, TextRoundTripsInCanonicalForm) {
  for (const char* text : {"1.50.0", "2.0", "1.2.3.4", "0.0"}) EXPECT_EQ(Version::Parse(text).ToString(), text);
  EXPECT_EQ(Version::Parse("01.05").ToString(), "1.5");
}

TEST(Version, RefusesAnythingButTwoToFourNumbers) {
  for (const char* text : {"", "1", "1.2.3.4.5", "1..2", "1.2.", ".1.2", "1.-2", "1.2-dev", " 1.2", "1.+2", "a.b"})
    EXPECT_THROW(Version::Parse(text), Engine::FormatError) << '"' << text << '"';
  // The text is well formed but the number is too large, hence RangeError; TryParse reports the
  // same case as an empty result.
  EXPECT_THROW(Version::Parse("1.99999999999"), Engine::RangeError);
  EXPECT_FALSE(Version::TryParse("1.99999999999"));
  EXPECT_THROW(Version(1, -1), Engine::ArgumentError);
}

}  // namespace
}  // namespace Kelvorin
