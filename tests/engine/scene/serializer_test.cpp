/*
 * Reads JSON numbers into int, long long and float fields and checks that a value the type cannot
 * hold throws FormatError, while values at the limits arrive exact.
 */
#include "engine/scene/serializer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Read needs a context, but numbers refer to no objects, so every lookup may answer null.
struct NoObjects : LoadContext {
  Object* FindObject(const std::string&) override { return nullptr; }
  std::string Where() const override { return "test.json: Node"; }
};

template <class T>
void ExpectRefused(const char* text) {
  NoObjects context;
  T value{};
  EXPECT_THROW(Serializer<T>::Read(Json::parse(text), value, context), FormatError) << text;
}

TEST(NumberFields, ValuesOutsideTheFieldTypeAreRefused) {
  // 4294967296 is 2^32, which a plain cast to a 32-bit int would quietly turn into 0.
  for (const char* text : {"2.5", "1e10", "-3e9", "4294967296", "9223372036854775807"}) ExpectRefused<int>(text);
  for (const char* text : {"1e19", "9223372036854775808", "9.3e18", "0.5"}) ExpectRefused<long long>(text);
  for (const char* text : {"1e39", "-1e300"}) ExpectRefused<float>(text);
}

TEST(NumberFields, ValuesInsideTheFieldTypeAreRead) {
  NoObjects context;
  int whole = 0;
  // "7.0" is accepted because it has no fractional part, unlike "2.5" above.
  for (auto [text, expected] : {std::pair{"-2147483648", -2147483648LL}, {"2147483647", 2147483647LL}, {"7.0", 7LL}}) {
    Serializer<int>::Read(Json::parse(text), whole, context);
    EXPECT_EQ(whole, expected) << text;
  }
  long long big = 0;
  Serializer<long long>::Read(Json::parse("-9223372036854775808"), big, context);
  EXPECT_EQ(big, INT64_MIN);
  float small = 0;
  // Too small for a float, so it rounds to zero; only values too large are refused.
  Serializer<float>::Read(Json::parse("1e-50"), small, context);
  EXPECT_EQ(small, 0.0F);
}

}  // namespace
}  // namespace Engine
