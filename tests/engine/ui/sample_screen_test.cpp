#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/canvas_scaler.h"
#include "png_file.h"
#include "ui_render_fixture.h"

namespace Engine::Testing {
namespace {

/// A screen of the game's look: a soft-shadowed rounded panel with a title and a paragraph, and a pill-shaped
/// button with a label, laid out at 540x960 canvas units.
struct SampleScreenTest : UiRenderTest {
  void Build() {
    SceneManager::Reset();
    SceneManager::CreateScene("Sample");
    Canvas& canvas = MakeCanvas();
    auto& scaler = canvas.GetObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({540, 960});
    const float pixels = canvas.PixelScale();
    RectTransform& root = canvas.GetRectTransform();

    Image& background = AddImage("Background", root, {0, 0});
    background.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    background.SetColor(*Color::FromHex("#F3EDE4"));

    const Vector2 panelSize{460, 300}, panelPosition{0, 160};
    const float outset = ShapeTextures::ShadowOutset(18, pixels);
    Image& shadow = AddImage("Shadow", root, panelSize + Vector2(2 * outset), panelPosition + Vector2(0, -6));
    shadow.SetSprite(renderer.Shapes().Shadow(24, 18, pixels));
    shadow.SetKind(ImageType::Sliced);
    shadow.SetColor({0.25F, 0.2F, 0.15F, 0.35F});

    Image& panel = AddImage("Panel", root, panelSize, panelPosition);
    panel.SetSprite(renderer.Shapes().RoundedRect(24, pixels));
    panel.SetKind(ImageType::Sliced);
    panelRect = panel.GetRectTransform();

    Text& title = AddText("Title", *panelRect, {400, 60}, {0, 95}, "Tessary", 40);
    title.SetFontWeight(FontWeight::Bold);
    title.SetColor(*Color::FromHex("#2E2A26"));
    Text& body = AddText("Body", *panelRect, {400, 150}, {0, -20},
                         "A calm painting game. Tap a colour, then fill the areas that carry its number.", 22);
    body.SetColor(*Color::FromHex("#5A534C"));
    body.SetHorizontalAlignment(HorizontalAlignment::Center);

    Image& button = AddImage("Button", root, {300, 64}, {0, -120});
    button.SetSprite(renderer.Shapes().RoundedRect(32, pixels));
    button.SetKind(ImageType::Sliced);
    button.SetColor(*Color::FromHex("#E07A5F"));
    Image& ring = AddImage("Ring", root, {300, 64}, {0, -120});
    ring.SetSprite(renderer.Shapes().RoundedRect(32, pixels, 2));
    ring.SetKind(ImageType::Sliced);
    ring.SetColor(*Color::FromHex("#B85A42"));
    Text& label = AddText("Label", *button.GetRectTransform(), {280, 64}, {0, 0}, "Start painting", 24);
    label.SetFontWeight(FontWeight::Bold);
    label.SetColor(Color::White());
    label.SetVerticalAlignment(VerticalAlignment::Middle);
  }

  Text& AddText(const std::string& name, Transform& parent, Vector2 size, Vector2 position, const std::string& content,
                float fontSize) {
    Text& text = MakeRect(name, parent, size, position).GetObject().AddComponent<Text>();
    text.SetText(content);
    text.SetFontSize(fontSize);
    text.SetHorizontalAlignment(HorizontalAlignment::Center);
    return text;
  }

  /// The drawable's pixels across the panel's left edge at its middle height, outermost first.
  std::vector<int> LeftEdgeRow(float density) {
    const auto corners = panelRect->WorldCorners();
    const int x = static_cast<int>(corners[0].x * density),
              y = static_cast<int>((corners[0].y + corners[1].y) / 2 * density);
    std::vector<int> reds;
    for (int i = -3; i <= 3; ++i) reds.push_back(At(x + i, y).b);
    return reds;
  }

  /// Bottom-left and top-right of the dark title ink, in drawable pixels.
  std::pair<Vector2Int, Vector2Int> TitleInk() const {
    Vector2Int low(1 << 20), high(-1);
    for (int y = 0; y < target->Height(); ++y)
      for (int x = 0; x < target->Width(); ++x)
        if (At(x, y).r < 60) {
          low = glm::min(low, Vector2Int(x, y));
          high = glm::max(high, Vector2Int(x, y));
        }
    return {low, high};
  }

  void Save(const std::string& name) const {
    if (const char* folder = std::getenv("TESSARY_UI_SAMPLE_DIR"))
      WritePng(std::string(folder) + "/" + name, target->Width(), target->Height(), pixels);
  }

  RectTransform* panelRect = nullptr;
};

// Set TESSARY_UI_SAMPLE_DIR to a folder to get both pictures as PNG files.
TEST_F(SampleScreenTest, EdgesAndTextStaySharpAtDoubleDensity) {
  UiScreen::Set({540, 960}, 1);
  Build();
  Draw();
  Save("ui_sample_540x960.png");
  const auto singleInk = TitleInk();
  const auto singleEdge = LeftEdgeRow(1);

  UiScreen::Set({540, 960}, 2);
  Build();
  Draw();
  Save("ui_sample_1080x1920.png");
  ASSERT_EQ(target->Size(), Vector2Int(1080, 1920));
  const auto doubleInk = TitleInk();
  const auto doubleEdge = LeftEdgeRow(2);

  // The panel's straight edge goes from background to panel from one pixel to the next at either density.
  for (const auto& edge : {singleEdge, doubleEdge}) {
    int between = 0;
    for (int blue : edge) between += blue > 0xE6 + 2 && blue < 253;
    EXPECT_LE(between, 1) << "a blurred edge";
  }
  // The dark text is set twice as large in drawable pixels, not stretched: its ink box doubles to the pixel.
  EXPECT_NEAR(doubleInk.first.x, 2 * singleInk.first.x, 3);
  EXPECT_NEAR(doubleInk.second.x, 2 * singleInk.second.x + 1, 3);
  EXPECT_NEAR(doubleInk.second.y - doubleInk.first.y, 2 * (singleInk.second.y - singleInk.first.y) + 1, 3);
}

}  // namespace
}  // namespace Engine::Testing
