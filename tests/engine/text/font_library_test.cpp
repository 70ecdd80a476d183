/*
 * Opens fonts through FontLibrary and checks two things: that a failed load names the file at
 * fault, and that a family's fallback chain picks the closest weight available.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/failure.h"
#include "engine/text/font_library.h"

namespace Engine {
namespace {

// The message of the `Error` that `call` throws; fails the test when it throws nothing of that kind.
template <class Error>
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.what();
  }
  // Does not stop the test; the empty string returned next then fails the caller's substring check
  // as well.
  ADD_FAILURE() << "nothing thrown";
  return {};
}

TEST(FontLibrary, UnopenableFileErrorNamesTheFile) {
  const std::string notAFont = (std::filesystem::temp_directory_path() / "tessary-not-a-font.ttf").string();
  // The temporary stream closes at the end of this statement, so the words are on disk before the
  // library opens the file.
  std::ofstream(notAFont) << "plain words";
  FontLibrary library;
  EXPECT_THAT(MessageOf<ArgumentError>([&] { library.Add("Quicksand", FontWeight::Regular, "/no/such/Gone.ttf"); }),
              testing::HasSubstr("/no/such/Gone.ttf"));
  // A file that exists but holds no font gives FormatError, while a missing one gives
  // ArgumentError.
  EXPECT_THAT(MessageOf<FormatError>([&] { library.Add("Quicksand", FontWeight::Regular, notAFont); }),
              testing::HasSubstr(notAFont));
  EXPECT_THAT(MessageOf<ArgumentError>([] { FontLibrary::Standard("/elsewhere"); }),
              testing::HasSubstr("/elsewhere/Quicksand-Regular.ttf"));
  std::filesystem::remove(notAFont);
}

TEST(FontLibrary, ChainTakesTheNearestWeightOfEachFamily) {
  const FontLibrary library = FontLibrary::Standard();
  // The fallback family has no Medium file here, so Medium takes the regular one.
  const std::pair<FontWeight, const char*> fallbackFiles[] = {{FontWeight::Regular, "DejaVuSans.ttf"},
                                                              {FontWeight::Medium, "DejaVuSans.ttf"},
                                                              {FontWeight::Bold, "DejaVuSans-Bold.ttf"}};
  for (auto [weight, fallbackFile] : fallbackFiles) {
    const auto chain = library.Chain({"Quicksand", weight});
    ASSERT_EQ(chain.size(), 2U);
    EXPECT_EQ(chain[0]->Weight(), weight);
    EXPECT_EQ(std::filesystem::path(chain[1]->Path()).filename(), fallbackFile);
  }
  // Only weights are approximated; an unknown family throws.
  EXPECT_THROW(library.Face({"Comic", FontWeight::Regular}), ArgumentError);
}

}  // namespace
}  // namespace Engine
