/*
 * Checks the two copies a texture can have: the CPU pixels, through GetPixel, and the uploaded
 * ones, by blitting into a target and reading that back. SetPixel changes the CPU copy, and the
 * GPU sees it after Apply.
 */
#include <gtest/gtest.h>

#include "render_fixture.h"

namespace Engine {
namespace {

using TextureTest = RenderTest;

TEST_F(TextureTest, ImageRowsAreFlippedToCountFromTheBottom) {
  // Two rows as an image file stores them: red on top, blue below.
  const std::vector<uint8_t> topDown = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  const auto image = Texture::FromImage(2, 2, topDown, {.Filter = FilterMode::Point});
  // Row 0 is the bottom row, so (0, 0) is blue from the second stored row and (1, 1) is red from
  // the first.
  EXPECT_EQ(image->GetPixel(0, 0), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(image->GetPixel(1, 1), (Color32{255, 0, 0, 255}));

  const auto target = TargetOf(2, 2);
  graphics.Blit(image.get(), target.get());
  EXPECT_EQ(ReadAll(*target), image->GetPixels());
  EXPECT_EQ(image->GetImageBytes(), topDown) << "read back with the rows from the top again";
}

TEST_F(TextureTest, ApplyUploadsOnlyWhatItIsAsked) {
  const Color32 grey{50, 50, 50, 255}, mark{200, 0, 0, 255};
  const auto texture = TextureOf(4, 4, std::vector<Color32>(16, grey));
  const auto target = TargetOf(4, 4);
  const auto uploaded = [&] {
    graphics.Blit(texture.get(), target.get());
    return ReadAll(*target);
  };

  std::vector<Color32> expected(16, grey);
  for (auto [x, y] : {std::pair{1, 2}, {2, 1}, {3, 3}}) texture->SetPixel(x, y, mark);
  // The rect spans x and y from 1 to 2, so it covers (1, 2) and (2, 1), at indices 9 and 6, and
  // leaves (3, 3) waiting for the whole upload.
  texture->Apply({1, 1, 2, 2});
  expected[2 * 4 + 1] = expected[1 * 4 + 2] = mark;
  EXPECT_EQ(uploaded(), expected) << "only the rect, each texel from its own row";

  texture->Apply();  // everything changed since the last whole upload
  expected[3 * 4 + 3] = mark;
  EXPECT_EQ(uploaded(), expected);
}

TEST_F(TextureTest, CpuCopyKeepsWhatEachFormatStores) {
  const Color32 texel{10, 20, 30, 40};
  const struct {
    TextureFormat format;
    // R8 keeps red alone and reads back green and blue as 0 and alpha as 255, even for a texel
    // never set. RGBA16F has to return the 8-bit values unchanged.
    Color32 readBack;
  } cases[] = {{TextureFormat::RGBA8, texel}, {TextureFormat::R8, {10, 0, 0, 255}}, {TextureFormat::RGBA16F, texel}};
  for (const auto& c : cases) {
    const auto texture = Texture::Create(3, 2, {.Format = c.format});
    texture->SetPixel(2, 1, texel);
    EXPECT_EQ(texture->GetPixel(2, 1), c.readBack) << static_cast<int>(c.format);
    EXPECT_EQ(texture->GetPixel(0, 0), (c.format == TextureFormat::R8 ? Color32{0, 0, 0, 255} : Color32{}));
    EXPECT_THROW(texture->SetPixel(3, 0, texel), RangeError);
    texture->Apply();
  }
  // No pixel was ever set here, so there is nothing to upload.
  EXPECT_THROW(Texture::Create(2, 2)->Apply(), InvalidOperationError);
}

}  // namespace
}  // namespace Engine
