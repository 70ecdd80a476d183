/*
 * Renders small UI scenes into a texture and checks both the resulting pixels and the renderer's
 * per-frame counters. Each test builds objects under a canvas on a 200x100 screen at density 1,
 * calls Draw, then reads texels with At or the counts from LastFrame. Rectangles are placed from
 * the screen's centre while At counts from the bottom-left, so position (0, 0) is texel (100, 50).
 * Both pixels and counters describe the latest Draw only, so they must be read before drawing
 * again.
 */
#include "engine/ui/ui_renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "ui_render_fixture.h"

namespace Engine::Testing {
namespace {

struct UiRendererTest : UiRenderTest {
  void SetUp() override {
    UiRenderTest::SetUp();
    // Has to follow the base SetUp, which sets a 540x960 screen, and the canvas has to come after
    // the base has made its scene.
    UiScreen::Set({200, 100}, 1);
    canvas = &MakeCanvas();
  }
  Canvas* canvas = nullptr;
};

// Cells are drawn in creation order, and a draw call ends where the next cell's texture differs.
// With a bare cell at index 50 the runs are 0-49, 50 and 51-99, which makes 3.
TEST_F(UiRendererTest, GraphicsShareADrawCallUntilTheTextureChanges) {
  const auto a = SolidTexture({255, 0, 0, 255});
  const auto b = SolidTexture({0, 0, 255, 255});
  const struct {
    const char* name;
    std::function<std::shared_ptr<Texture>(int)> textureOf;
    int drawCalls;
  } cases[] = {
      {"one texture", [&](int) { return a; }, 1},
      {"alternating", [&](int i) { return i % 2 ? a : b; }, 100},
      {"runs of ten", [&](int i) { return (i / 10) % 2 ? a : b; }, 10},
      {"one without a sprite in the middle", [&](int i) { return i == 50 ? nullptr : a; }, 3},
  };
  for (const auto& c : cases) {
    // Running SetUp again gives each case a new canvas, so the pointer must be read after this
    // call. The renderer is a fixture member and lives on through all cases.
    SetUp();
    RectTransform& row = MakeRect("Row", canvas->GetRectTransform(), {200, 2});
    for (int i = 0; i < 100; ++i) {
      // Cell i spans x from 2i to 2i + 2: cell 0 is centred at 100 - 99 = 1, cell 50 at 101. The
      // cells fill the row without overlapping.
      Image& image = AddImage("Cell", row, {2, 2}, {-99 + 2.0F * i, 0});
      if (auto texture = c.textureOf(i)) image.SetSprite(Sprite::Whole(texture));
    }
    Draw();
    EXPECT_EQ(renderer.LastFrame().DrawCalls, c.drawCalls) << c.name;
  }
  // The cells really are drawn, each with its own texture.
  EXPECT_EQ(At(1, 50), (Color32{255, 0, 0, 255}));
  // The pixels left over are those of the last case, whose cell 50 has no sprite and is filled
  // with plain white.
  EXPECT_EQ(At(101, 50), (Color32{255, 255, 255, 255})) << "the cell without a sprite";
}

TEST_F(UiRendererTest, ClipsAndMaterialsBreakBatchesToo) {
  const auto texture = SolidTexture({255, 0, 0, 255});
  for (int i = 0; i < 4; ++i)
    AddImage("Free", canvas->GetRectTransform(), {10, 10}, {-80 + 20.0F * i, 0}).SetSprite(Sprite::Whole(texture));
  Draw();
  EXPECT_EQ(renderer.LastFrame().DrawCalls, 1);

  // The clipped image uses the same texture as the free ones, so the second draw call can only
  // come from the clip.
  RectTransform& clipped = MakeRect("Clipped", canvas->GetRectTransform(), {40, 40}, {60, 0});
  clipped.GetObject().AddComponent<RectMask2D>();
  AddImage("Inside", clipped, {10, 10}).SetSprite(Sprite::Whole(texture));
  Draw();
  EXPECT_EQ(renderer.LastFrame().DrawCalls, 2);
}

// The steps build on each other and their order matters: each count covers just the changes since
// the previous Draw. Setting an equal colour must not mark the canvas as changed, while a new
// screen density affects both canvases.
TEST_F(UiRendererTest, RebuildsOnlyTheCanvasThatChanged) {
  Image& left = AddImage("Left", canvas->GetRectTransform(), {20, 20}, {-50, 0});
  Canvas& other = MakeCanvas("Other");
  Image& right = AddImage("Right", other.GetRectTransform(), {20, 20}, {50, 0});
  const struct {
    const char* name;
    std::function<void()> change;
    int rebuilt;
  } steps[] = {
      {"first frame", [] {}, 2},
      {"nothing changed", [] {}, 0},
      {"colour", [&] { left.SetColor({1, 0, 0, 1}); }, 1},
      {"same colour again", [&] { left.SetColor({1, 0, 0, 1}); }, 0},
      {"moved", [&] { right.GetTransform().SetLocalPosition({40, 10, 0}); }, 1},
      {"resized", [&] { right.GetRectTransform()->SetSizeDelta({30, 30}); }, 1},
      {"group alpha", [&] { other.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5F); }, 1},
      {"added", [&] { AddImage("New", canvas->GetRectTransform(), {5, 5}); }, 1},
      {"screen", [] { UiScreen::Set({200, 100}, 2); }, 2},
  };
  for (const auto& step : steps) {
    step.change();
    Draw();
    EXPECT_EQ(renderer.LastFrame().RebuiltCanvases, step.rebuilt) << step.name;
  }
  // The image sits at (40, 10) from the centre, so its middle is 2 * (100 + 40) = 280 across and 2
  // * (50 + 10) = 120 up. White at alpha 0.5 over grey 128 gives about 192.
  EXPECT_EQ(At(2 * 140, 2 * 60).r, 192) << "the moved, resized image at double density, half white over grey";
}

// Every way of hiding must save the draw call as well as leave the background untouched. The
// lambdas rely on the image having a holder as its parent, which two of them modify.
TEST_F(UiRendererTest, HiddenGraphicsDrawNothing) {
  const struct {
    const char* name;
    std::function<void(Image&)> hide;
  } cases[] = {
      {"inactive", [](Image& image) { image.GetObject().SetActive(false); }},
      {"inactive parent", [](Image& image) { image.GetTransform().Parent()->GetObject().SetActive(false); }},
      {"disabled", [](Image& image) { image.SetEnabled(false); }},
      {"destroyed", [](Image& image) { Object::Destroy(image.GetObject()); }},
      {"transparent", [](Image& image) { image.SetColor(Color::Clear()); }},
      {"group alpha zero", [](Image& image) { image.GetObject().AddComponent<CanvasGroup>().SetAlpha(0); }},
      {"zero scale", [](Image& image) { image.GetTransform().SetLocalScale({1, 0, 1}); }},
      {"hidden mask graphic", [](Image& image) { image.GetObject().AddComponent<Mask>().SetShowMaskGraphic(false); }},
      {"clipped away",
       [](Image& image) {
         // The holder clips to x 80-120 and the image moves to 160-200. The centre would turn grey
         // from the move alone, so it is the zero draw calls that show the image was culled.
         image.GetTransform().Parent()->GetObject().AddComponent<RectMask2D>();
         image.GetTransform().SetLocalPosition({80, 0, 0});
       }},
      {"canvas disabled", [](Image& image) { image.GetCanvas()->SetEnabled(false); }},
  };
  for (const auto& c : cases) {
    SetUp();
    RectTransform& holder = MakeRect("Holder", canvas->GetRectTransform(), {40, 40});
    Image& image = AddImage("Image", holder, {40, 40});
    image.SetColor({1, 0, 0, 1});
    Draw();
    // Proves the image was visible first; otherwise a case could pass without its hide step doing
    // anything.
    ASSERT_EQ(At(100, 50), (Color32{255, 0, 0, 255})) << c.name << ": drawn before";
    c.hide(image);
    Draw();
    EXPECT_EQ(At(100, 50), (Color32{128, 128, 128, 255})) << c.name;
    EXPECT_EQ(renderer.LastFrame().DrawCalls, 0) << c.name;
  }
}

// The panel clips to x 50-150 while the image spans 10-190. Texels 48 and 151 therefore lie on the
// image but outside the clip.
TEST_F(UiRendererTest, GroupAlphaAndClipsShowInThePixels) {
  RectTransform& panel = MakeRect("Panel", canvas->GetRectTransform(), {100, 40});
  panel.GetObject().AddComponent<RectMask2D>();
  Image& wide = AddImage("Wide", panel, {180, 20});
  wide.SetColor({0, 0, 0, 1});
  panel.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5F);
  Draw({1, 1, 1, 1});
  EXPECT_NEAR(At(100, 50).r, 128, 2) << "half black over white";
  EXPECT_NEAR(At(52, 50).r, 128, 2) << "inside the clip, near its left edge";
  EXPECT_EQ(At(48, 50).r, 255) << "outside the clip";
  EXPECT_EQ(At(151, 50).r, 255);
}

TEST_F(UiRendererTest, SortingOrderDecidesWhichCanvasIsOnTop) {
  AddImage("Red", canvas->GetRectTransform(), {50, 50}).SetColor({1, 0, 0, 1});
  Canvas& other = MakeCanvas("Other");
  AddImage("Blue", other.GetRectTransform(), {50, 50}).SetColor({0, 0, 1, 1});
  Draw();
  // With neither sorting order set, the canvas made later is on top.
  EXPECT_EQ(At(100, 50), (Color32{0, 0, 255, 255}));
  canvas->SetSortingOrder(1);
  Draw();
  EXPECT_EQ(At(100, 50), (Color32{255, 0, 0, 255}));
}

TEST_F(UiRendererTest, NestedCanvasThatSortsItselfLeavesItsParentsOrder) {
  Image& red = AddImage("Red", canvas->GetRectTransform(), {50, 50});
  red.SetColor({1, 0, 0, 1});
  AddImage("Blue", canvas->GetRectTransform(), {50, 50}).SetColor({0, 0, 1, 1});
  // The canvas is added to the red image's own object. Until it overrides sorting, red stays below
  // its later sibling.
  Canvas& nested = red.GetObject().AddComponent<Canvas>();
  Draw();
  EXPECT_EQ(At(100, 50), (Color32{0, 0, 255, 255})) << "drawn in its parent's order";
  nested.SetOverrideSorting(true);
  nested.SetSortingOrder(1);
  Draw();
  EXPECT_EQ(At(100, 50), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(renderer.LastFrame().Canvases, 2);
}

TEST_F(UiRendererTest, CameraCanvasCoversTheScreenAsAnOverlayWould) {
  AddImage("Corner", canvas->GetRectTransform(), {20, 20}, {-80, -30}).SetColor({1, 0, 0, 1});
  Draw();
  // A copy is needed because the next Draw overwrites the pixels.
  const std::vector<Color32> overlay = pixels;
  canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
  canvas->SetPlaneDistance(50);
  // The camera is moved, turned and given its own field of view, so the canvas has to follow all
  // three to land on the same texels.
  canvas->SetWorldCamera(UiCamera{.Position = {10, -5, 3}, .Rotation = FromEuler({0, 30, 0}), .FieldOfView = 45});
  Draw();
  int differing = 0;
  for (size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != overlay[i];
  EXPECT_LE(differing, 20) << "at most edge pixels differ";
  EXPECT_EQ(At(20, 20), (Color32{255, 0, 0, 255}));
}

TEST_F(UiRendererTest, RawImageDrawsItsUvRect) {
  auto texture = Texture::Create(2, 1, {.Filter = FilterMode::Point});
  texture->SetPixels(std::vector<Color32>{{255, 0, 0, 255}, {0, 0, 255, 255}});
  texture->Apply();
  auto& raw = MakeRect("Raw", canvas->GetRectTransform(), {100, 50}).GetObject().AddComponent<RawImage>();
  raw.SetTexture(texture);
  Draw();
  EXPECT_EQ(At(60, 50), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(At(140, 50), (Color32{0, 0, 255, 255}));
  // The rectangle is x, y, width, height in texture space. Texel 60 lies about a tenth into the
  // image, so u is about 0.5 + 0.5 * 0.1 = 0.55, in the blue half.
  raw.SetUvRect({0.5F, 0, 0.5F, 1});
  Draw();
  EXPECT_EQ(At(60, 50), (Color32{0, 0, 255, 255}));
}

TEST_F(UiRendererTest, RoundedWhitePanelWithBlackText) {
  RectTransform& panel = MakeRect("Panel", canvas->GetRectTransform(), {180, 80});
  Image& image = panel.GetObject().AddComponent<Image>();
  image.SetSprite(renderer.Shapes().RoundedRect(20, canvas->PixelScale()));
  image.SetKind(ImageType::Sliced);
  // Asking again for the same radius and scale must return the same texture, since a different one
  // would split draw calls.
  EXPECT_EQ(renderer.Shapes().RoundedRect(20, canvas->PixelScale()).Texture, image.Sprite().Texture) << "kept";
  RectTransform& label = MakeRect("Label", panel, {160, 60});
  Text& text = label.GetObject().AddComponent<Text>();
  text.SetText("Hello");
  text.SetFontSize(36);
  text.SetColor(Color::Black());
  text.SetHorizontalAlignment(HorizontalAlignment::Center);
  text.SetVerticalAlignment(VerticalAlignment::Middle);
  Draw();

  EXPECT_EQ(At(14, 50), (Color32{255, 255, 255, 255})) << "the panel's straight left side";
  EXPECT_EQ(At(100, 88), (Color32{255, 255, 255, 255})) << "its straight top side";
  EXPECT_EQ(At(9, 50), (Color32{128, 128, 128, 255})) << "left of the panel";
  // The panel starts at (10, 10), so the corner's circle is centred at (30, 30). This texel is
  // about 25 units from it, beyond the radius of 20.
  EXPECT_EQ(At(12, 12), (Color32{128, 128, 128, 255})) << "cut off by the rounded corner";
  // Counts texels strictly between the grey background (128) and the white panel (255), which only
  // a blended edge produces.
  int softCorner = 0;
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 30; ++x) softCorner += At(x, y).r > 140 && At(x, y).r < 240;
  EXPECT_GE(softCorner, 10) << "the corner's edge is anti-aliased";

  int ink = 0, strayInk = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      // Below 64 is darker than both background and panel, so only text can count as ink.
      const bool dark = At(x, y).r < 64;
      const bool inLabel = x >= 20 && x < 180 && y >= 20 && y < 80;
      ink += dark && inLabel;
      strayInk += dark && !inLabel;
    }
  EXPECT_GT(ink, 150) << "the text is drawn";
  EXPECT_EQ(strayInk, 0);
  EXPECT_EQ(At(100, 50).g, At(100, 50).r) << "black text stays grey-free of colour";
}

TEST_F(UiRendererTest, GlyphPagesUploadOnlyWhenGlyphsArrive) {
  Text& text = MakeRect("Label", canvas->GetRectTransform(), {200, 50}).GetObject().AddComponent<Text>();
  text.SetText("Pages");
  Draw();
  // The number of pages is not fixed, so this is a lower bound.
  EXPECT_GE(renderer.LastFrame().GlyphPageUploads, 1);
  Draw();
  EXPECT_EQ(renderer.LastFrame().GlyphPageUploads, 0);
  // Adds characters that "Pages" lacks, which makes an upload necessary again.
  text.SetText("Pages and more glyphs: xyz");
  Draw();
  EXPECT_EQ(renderer.LastFrame().GlyphPageUploads, 1);
}

}  // namespace
}  // namespace Engine::Testing
