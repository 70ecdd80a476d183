#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/failure.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "support/gl_test_context.h"

namespace Engine {

inline void PrintTo(const Color32& texel, std::ostream* out) {
  *out << '(' << int{texel.r} << ", " << int{texel.g} << ", " << int{texel.b} << ", " << int{texel.a} << ')';
}

/// A software GL context with a 64x64 back buffer, the content shaders and a Graphics over them.
class RenderTest : public testing::Test {
 protected:
  static constexpr int kBackBuffer = 64;

  RenderTest() { graphics.SetBackBufferSize({kBackBuffer, kBackBuffer}); }

  /// A point-filtered texture holding `pixels`, bottom row first.
  static std::shared_ptr<Texture> TextureOf(int width, int height, const std::vector<Color32>& pixels,
                                            TextureFormat format = TextureFormat::RGBA8) {
    auto texture = Texture::Create(width, height, {.Format = format, .Filter = FilterMode::Point});
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
  }

  static std::shared_ptr<RenderTexture> TargetOf(int width, int height,
                                                 RenderTextureFormat format = RenderTextureFormat::RGBA8) {
    return RenderTexture::Create({.Width = width, .Height = height, .Format = format});
  }

  std::vector<Color32> ReadAll(const RenderTexture& texture) {
    return graphics.ReadPixels(texture, PixelRect::Of(texture.Size()));
  }

  /// Fills the whole of `target` with one colour, leaving the current target as it was.
  void Fill(const std::shared_ptr<RenderTexture>& target, Color color) {
    const auto previous = graphics.RenderTarget();
    const PixelRect viewport = graphics.Viewport();
    graphics.SetRenderTarget(target);
    graphics.Clear(color);
    graphics.SetRenderTarget(previous);
    graphics.SetViewport(viewport);
  }

  TestSupport::GlTestContext context{kBackBuffer, kBackBuffer};
  ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Graphics graphics{shaders};
};

}  // namespace Engine
