/*
 * Checks PNG encoding and the decoding of PNG and JPEG, with pixels held as four bytes each, rows
 * from the top. PNG must return the exact bytes, while JPEG is compared with a tolerance. Failure
 * shows as an empty result, not as an exception.
 */
#include "platform/image_codec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/file_system.h"
#include "support/source_tree.h"

namespace Platform {
namespace {

TEST(ImageCodec, PngKeepsEveryPixelAndAlpha) {
  Image image{.Width = 3, .Height = 2};
  // Alpha runs from 0 to 255 in steps of 51. The first pixel is fully transparent yet coloured, so
  // its colour would be lost if alpha were multiplied in.
  for (int i = 0; i < 6; ++i)
    image.Pixels.insert(image.Pixels.end(), {std::uint8_t(i * 40), std::uint8_t(255 - i), 7, std::uint8_t(i * 51)});
  const std::string png = EncodePng(image);
  ASSERT_EQ(png.substr(1, 3), "PNG");
  const Image decoded = DecodeImage(png);
  EXPECT_EQ(decoded.Width, 3);
  EXPECT_EQ(decoded.Height, 2);
  EXPECT_EQ(decoded.Pixels, image.Pixels);
}

TEST(ImageCodec, JpegDecodesOpaqueWithTheTopRowFirst) {
  FileSystem files;
  const auto sample = Tessary::Testing::SourceTree() / "tests/platform/data/two_bands.jpg";
  const Image image = DecodeImage(files.ReadFile(sample).Value);
  ASSERT_EQ(image.Width, 8);
  ASSERT_EQ(image.Height, 8);
  // JPEG is lossy, so each colour may be off by up to 11; it has no alpha, which must come out as
  // exactly 255.
  auto near = [](const std::uint8_t* pixel, int r, int g, int b) {
    return std::abs(pixel[0] - r) < 12 && std::abs(pixel[1] - g) < 12 && std::abs(pixel[2] - b) < 12 && pixel[3] == 255;
  };
  EXPECT_TRUE(near(&image.Pixels[0], 200, 40, 90));           // top band
  // Row 7 of 8 pixels at 4 bytes each starts at byte 224.
  EXPECT_TRUE(near(&image.Pixels[7 * 8 * 4], 20, 160, 240));  // bottom band
}

TEST(ImageCodec, BadInputGivesAnEmptyResult) {
  Image whole{.Width = 16, .Height = 16, .Pixels = std::vector<std::uint8_t>(16 * 16 * 4, 128)};
  const std::string png = EncodePng(whole);
  // The half PNG still has a valid header, so decoding fails only once the pixel data runs out.
  const std::string bad[] = {"", "not an image at all", png.substr(0, png.size() / 2)};
  for (const std::string& bytes : bad) EXPECT_TRUE(DecodeImage(bytes).Empty()) << bytes.size();
  // A 2 by 2 image needs 16 bytes, and 3 must be refused rather than read past.
  EXPECT_TRUE(EncodePng({.Width = 2, .Height = 2, .Pixels = {1, 2, 3}}).empty());
}

}  // namespace
}  // namespace Platform
