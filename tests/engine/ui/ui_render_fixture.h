#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "support/gl_test_context.h"
#include "ui_fixture.h"
#include "ui_typesetter.h"

namespace Engine::Testing {

/// A UI scene drawn by a renderer on a software GL context, into a render texture the size of the drawable.
class UiRenderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Text::SetTypesetter(&UiTypesetter());
  }
  void TearDown() override {
    UiTest::TearDown();
    Text::SetTypesetter(nullptr);
  }

  /// A point-filtered texture of one colour.
  static std::shared_ptr<Texture> SolidTexture(Color32 color, int size = 4) {
    auto texture = Texture::Create(size, size, {.Filter = FilterMode::Point});
    texture->SetPixels(std::vector<Color32>(static_cast<size_t>(size) * size, color));
    texture->Apply();
    return texture;
  }

  static Image& AddImage(const std::string& name, Transform& parent, Vector2 size, Vector2 position = {0, 0}) {
    return MakeRect(name, parent, size, position).GetObject().AddComponent<Image>();
  }

  /// Clears a target the size of the drawable to `background`, draws every canvas and reads it back.
  std::vector<Color32> Draw(Color background = {0.5F, 0.5F, 0.5F, 1}) {
    const Vector2Int size(UiScreen::DrawableSize());
    if (!target || target->Size() != size) target = RenderTexture::Create({.Width = size.x, .Height = size.y});
    graphics.SetRenderTarget(target);
    graphics.Clear(background);
    renderer.Render();
    pixels = graphics.ReadPixels(*target, PixelRect::Of(size));
    return pixels;
  }

  /// A texel of the last drawing, from the bottom-left.
  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * target->Width() + x]; }

  TestSupport::GlTestContext context{16, 16};
  ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Graphics graphics{shaders};
  UiRenderer renderer{graphics};
  std::shared_ptr<RenderTexture> target;
  std::vector<Color32> pixels;
};

}  // namespace Engine::Testing
