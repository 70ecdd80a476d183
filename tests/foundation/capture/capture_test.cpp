/*
 * Draws quads or builds small textures with known colors, runs the capture helpers on them and
 * reads back single texels, so a wrong layer, crop or mirror shows as a wrong color at a known
 * place. Tests that render or scale also check what is left behind: the camera's mask and target,
 * the bound render target and the count of lent temporary textures. The mask and overflow tests
 * are plain arithmetic and run without the scene fixture. The sprite test also installs an
 * analytics hook, which the fixture removes afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/components/scene_render_fixture.h"
#include "engine/ui/sprite.h"
#include "foundation/capture/render_to_texture.h"
#include "foundation/capture/texture_scaler.h"
#include "foundation/hooks/app_hooks.h"

namespace Kelvorin {
namespace {

using Engine::Color32;

class CaptureTest : public Engine::Testing::SceneRenderTest {
 protected:
  // The hooks go first: a test may install a lambda that refers to its own locals, and those are
  // gone by the time this runs.
  void TearDown() override {
    AppHooks::Reset();
    SceneRenderTest::TearDown();
  }
  static Color32 Texel(const Engine::Texture& texture, int x, int y) { return texture.GetPixel(x, y); }
};

TEST_F(CaptureTest, RendersIntoTheGivenTextureAndPutsTheCameraBack) {
  Quad("Red", {1, 0, 0, 1}, {0, 0, 0}, 10);
  Engine::Camera& camera = MakeCamera("Camera");
  // Bits 0 and 2 only, so putting back a default such as Everything instead of the old value would
  // fail the check below.
  camera.CullingMask = Engine::LayerMask(0x5U);
  auto given = Engine::Texture::Create(8, 8);
  graphics.SetRenderTarget(nullptr);

  const auto result = GameUtils::RenderToTexture(camera, 8, 8, nullptr, given, false);
  EXPECT_EQ(result, given);
  EXPECT_EQ(Texel(*result, 4, 4), kRed);
  EXPECT_EQ(camera.CullingMask, Engine::LayerMask(0x5U));
  EXPECT_EQ(camera.TargetTexture, nullptr);
  EXPECT_EQ(graphics.RenderTarget(), nullptr);
  EXPECT_EQ(graphics.Temporaries().LentCount(), 0);

  // A width of 16 does not fit the 8 texel wide texture, so the call must throw, and the camera
  // must keep its own mask after the failure too.
  EXPECT_THAT([&] { GameUtils::RenderToTexture(camera, 16, 8, nullptr, given, false); },
              ::testing::ThrowsMessage<Engine::InvalidOperationError>(
                  ::testing::StrEq("resTx dimensions differ from specified width / height")));
  EXPECT_EQ(camera.CullingMask, Engine::LayerMask(0x5U));
}

TEST_F(CaptureTest, LayerNamesChooseWhatIsDrawn) {
  // This quad lies behind Rock and reaches the corners, so a corner that is blue would mean the
  // layer names were ignored.
  Quad("Back", {0, 0, 1, 1}, {0, 0, 1}, 10, 0);
  Quad("Rock", {0, 1, 0, 1}, {0, 0, 0}, 2, Engine::LayerMask::NameToLayer("Rock"));
  Engine::Camera& camera = MakeCamera("Camera");
  camera.BackgroundColor = Engine::Color::Clear();
  const std::vector<std::string> rockOnly{"Rock"};
  const auto picture = GameUtils::RenderToTexture(camera, 16, 16, &rockOnly, nullptr, true);
  EXPECT_EQ(Texel(*picture, 8, 8), kGreen);
  EXPECT_EQ(Texel(*picture, 0, 0), (Color32{0, 0, 0, 0}));
  // The last argument decides whether alpha is kept: with true the empty corner is (0, 0, 0, 0),
  // with false the same clear background comes out as opaque black.
  const auto opaque = GameUtils::RenderToTexture(camera, 16, 16, &rockOnly, nullptr, false);
  EXPECT_EQ(Texel(*opaque, 0, 0), kBlack);
  // The mask built from the names lasts for the call alone.
  EXPECT_EQ(camera.CullingMask, Engine::LayerMask::Everything());
}

TEST_F(CaptureTest, RenderingScaledGivesWhatRenderingThenScalingGives) {
  // Edges that a bilinear resize blends, on a clear background whose alpha is kept; a wide render whose sides the
  // square picture cuts.
  Quad("Red", {1, 0, 0, 1}, {-1.3F, 0.2F, 0}, 1.7F);
  Quad("Green", {0, 1, 0, 0.5F}, {0.9F, -0.4F, -1}, 1.1F);
  Quad("Hidden", {0, 0, 1, 1}, {0, 0, 0}, 0.6F, Engine::LayerMask::NameToLayer("Rock"));
  Engine::Camera& camera = MakeCamera("Camera");
  camera.BackgroundColor = Engine::Color::Clear();
  const std::vector<std::string> shown{"Default"};

  // The reference result takes two steps: a full 96x64 render, then a resize in place. At the
  // shape of 21x19, 64 rows leave room for about 70.7 of the 96 columns (64 * 21 / 19), so both
  // sides are cut.
  auto expected = GameUtils::RenderToTexture(camera, 96, 64, &shown, nullptr, true);
  TextureScaler::scale(*expected, 21, 19, false, false, Engine::FilterMode::Bilinear);
  const auto scaled = GameUtils::RenderScaledToTexture(camera, 96, 64, {21, 19}, &shown, Engine::FilterMode::Bilinear);

  ASSERT_EQ(scaled->Size(), expected->Size());
  EXPECT_EQ(scaled->Format(), expected->Format());
  EXPECT_EQ(scaled->Filter(), Engine::FilterMode::Bilinear);
  EXPECT_FALSE(scaled->HasMipmaps());
  // The texels must match exactly, with no tolerance, so the one-step path has to sample and blend
  // just as the two-step path does.
  EXPECT_EQ(scaled->GetPixels(), expected->GetPixels());
  EXPECT_EQ(camera.CullingMask, Engine::LayerMask::Everything());
  EXPECT_EQ(camera.TargetTexture, nullptr);
  EXPECT_EQ(graphics.RenderTarget(), nullptr);
  EXPECT_EQ(graphics.Temporaries().LentCount(), 0);
}

TEST(CullingMask, NamesSetTheirBitsAndUnknownSetsBit31) {
  // The two names set bits 0 and 8, which together make 0x101.
  EXPECT_EQ(GameUtils::GetCullingMask({"Default", "Rock"}), 0x101U);
  // An unknown name is not skipped: the mask is nonzero, unlike that of an empty list.
  EXPECT_EQ(GameUtils::GetCullingMask({"NoSuchLayer"}), 0x80000000U);
  EXPECT_EQ(GameUtils::GetCullingMask({}), 0U);
}

// The result is what is cut from each side, not in total. For 200x100 into a square, 100 columns
// are too many, so 50 go left and 50 right. Equal shapes give zero whatever their sizes.
TEST(TextureScaler, OverflowKeepsTheAspect) {
  EXPECT_EQ(TextureScaler::Overflow(2048, 2048, 256, 256), Engine::Vector2(0, 0));
  EXPECT_EQ(TextureScaler::Overflow(200, 100, 100, 100), Engine::Vector2(50, 0));
  EXPECT_EQ(TextureScaler::Overflow(100, 200, 100, 100), Engine::Vector2(0, 50));
}

TEST_F(CaptureTest, ScaleResizesInPlaceCuttingTheOverflow) {
  // Four columns: red, green, blue, white; a square target keeps the middle two.
  auto texture =
      TextureOf(4, 2, {kRed, kGreen, kBlue, {255, 255, 255, 255}, kRed, kGreen, kBlue, {255, 255, 255, 255}});
  Engine::Texture* identity = texture.get();
  // Going from 4x2 to 2x2 cuts one column on each side, so source columns 1 and 2, green and blue,
  // become columns 0 and 1. Point filtering keeps the colors unblended.
  TextureScaler::scale(*texture, 2, 2, false, false, Engine::FilterMode::Point);
  EXPECT_EQ(texture.get(), identity);
  ASSERT_EQ(texture->Size(), Engine::Vector2Int(2, 2));
  EXPECT_EQ(Texel(*texture, 0, 0), kGreen);
  EXPECT_EQ(Texel(*texture, 1, 1), kBlue);
  EXPECT_EQ(texture->Filter(), Engine::FilterMode::Point);
  EXPECT_EQ(graphics.RenderTarget(), nullptr);
  EXPECT_EQ(graphics.Temporaries().LentCount(), 0);
}

TEST_F(CaptureTest, ScaleMirrorsOnRequest) {
  // Texels are listed row by row from y = 0: red and green, then blue and black.
  auto texture = TextureOf(2, 2, {kRed, kGreen, kBlue, kBlack});
  TextureScaler::scale(*texture, 2, 2, true, false, Engine::FilterMode::Point);
  EXPECT_EQ(Texel(*texture, 0, 0), kGreen);
  EXPECT_EQ(Texel(*texture, 0, 1), kBlack);
  // This works on the texture already mirrored in x, whose rows are now green, red and black,
  // blue. Swapping the rows brings black to (0, 0).
  TextureScaler::scale(*texture, 2, 2, false, true, Engine::FilterMode::Point);
  EXPECT_EQ(Texel(*texture, 0, 0), kBlack);
  // The sides swap, so 2x1 becomes 1x2. With H = 1, (0, 1) takes the source's (1, 0), which is
  // green.
  const auto rotated = TextureScaler::rotateCW(*TextureOf(2, 1, {kRed, kGreen}));
  ASSERT_EQ(rotated->Size(), Engine::Vector2Int(1, 2));
  // (x, y) takes the source's (y, H - 1 - x).
  EXPECT_EQ(Texel(*rotated, 0, 0), kRed);
  EXPECT_EQ(Texel(*rotated, 0, 1), kGreen);
}

TEST_F(CaptureTest, SpriteCopiesOnlyWhenCutFromALargerTexture) {
  auto atlas = TextureOf(4, 2, {kRed, kGreen, kBlue, kBlack, kRed, kGreen, kBlue, kBlack});
  Engine::Sprite whole = Engine::Sprite::Whole(atlas);
  // A sprite that covers its whole texture gets that very texture back, so a caller that changes
  // the result changes the source as well.
  EXPECT_EQ(GameUtils::textureFromSprite(whole), atlas);

  Engine::Sprite cut = whole;
  // The cut starts at column 1, so the copy's (0, 1) is the atlas's (1, 1), green, and its (1, 0)
  // is the atlas's (2, 0), blue.
  cut.Rect = {1, 0, 2, 2};
  const auto copy = GameUtils::textureFromSprite(cut);
  ASSERT_NE(copy, atlas);
  ASSERT_EQ(copy->Size(), Engine::Vector2Int(2, 2));
  EXPECT_EQ(Texel(*copy, 0, 1), kGreen);
  EXPECT_EQ(Texel(*copy, 1, 0), kBlue);

  // A texture on the GPU alone, as loaded content is, gives the same texels.
  atlas->ReleasePixels();
  const auto fromGpu = GameUtils::textureFromSprite(cut);
  ASSERT_NE(fromGpu, atlas);
  EXPECT_EQ(fromGpu->GetPixels(), copy->GetPixels());

  std::vector<std::pair<std::string, AppHooks::Parameters>> sent;
  AppHooks::Installed().AnalyticsEvent = [&](std::string_view name, const AppHooks::Parameters& parameters) {
    sent.emplace_back(name, parameters);
  };
  Engine::Sprite outside = whole;
  // Columns 3 and 4 are asked for, but the atlas ends at column 3. The call does not throw: it
  // reports one error event and falls back to the whole texture.
  outside.Rect = {3, 0, 2, 2};
  EXPECT_EQ(GameUtils::textureFromSprite(outside), atlas);
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].first, "Error");
  EXPECT_EQ(sent[0].second.at(0), (std::pair<std::string, std::string>{"type", "textureFromSprite"}));
  EXPECT_EQ(sent[0].second.at(1).first, "message");
}

}  // namespace
}  // namespace Kelvorin
