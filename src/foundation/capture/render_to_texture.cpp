/*
 * Draws a camera into a temporary target, or blits a texture into one, and turns the result into a
 * texture. The camera captures hold a CameraState while RenderInto points the camera at the
 * temporary, renders, and lets a callback use the picture before its release. RenderToTexture and
 * CaptureFrame go through CPU pixels, whereas RenderScaledToTexture hands the colour texture to
 * the scaler. The sprite, resize and readable copies need no camera.
 */
#include "foundation/capture/render_to_texture.h"

#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/render_target_scope.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "foundation/capture/texture_scaler.h"
#include "foundation/hooks/app_hooks.h"

namespace GameUtils {

namespace {

/// The texels of `rect` as the GPU holds them: blitted texel for texel into a temporary and read back.
std::vector<Engine::Color32> ReadFromGpu(Engine::Texture& texture, Engine::PixelRect rect) {
  Engine::Graphics& graphics = Engine::SceneRenderer::Current().Graphics();
  const auto temporary = graphics.GetTemporary(texture.Width(), texture.Height());
  const Engine::FilterMode filter = texture.Filter();
  // Point filtering keeps neighbouring texels from blending. The filter is a setting of the passed
  // texture itself, so it is put back right after the blit.
  texture.SetFilter(Engine::FilterMode::Point);
  graphics.Blit(&texture, temporary.get());
  texture.SetFilter(filter);
  std::vector<Engine::Color32> texels = graphics.ReadPixels(*temporary, rect);
  graphics.ReleaseTemporary(temporary);
  return texels;
}

/// Puts a camera's target, mask, clear flags and background back however the capture ends.
class CameraState {
 public:
  // Build this before the first change to the camera: what the fields hold now is what the
  // destructor writes back. The camera is kept by reference and has to outlive this object.
  explicit CameraState(Engine::Camera& camera)
      : camera_(camera),
        target_(camera.TargetTexture),
        mask_(camera.CullingMask),
        clear_(camera.ClearFlags),
        background_(camera.BackgroundColor) {}
  ~CameraState() {
    camera_.TargetTexture = target_;
    camera_.CullingMask = mask_;
    camera_.ClearFlags = clear_;
    camera_.BackgroundColor = background_;
  }
  // A copy would write the saved fields back a second time, when the copy itself is destroyed.
  CameraState(const CameraState&) = delete;
  CameraState& operator=(const CameraState&) = delete;

 private:
  Engine::Camera& camera_;
  std::shared_ptr<Engine::RenderTexture> target_;
  Engine::LayerMask mask_;
  Engine::CameraClearFlags clear_;
  Engine::Color background_;
};

/// Renders the camera into a temporary target of that size and hands it to `use` before the target goes back.
template <typename Use>
auto RenderInto(Engine::Camera& camera, int width, int height, Use use) {
  Engine::Graphics& graphics = Engine::SceneRenderer::Current().Graphics();
  const auto temporary = graphics.GetTemporary({.Width = width, .Height = height, .Depth = true});
  try {
    // The camera still has the temporary as its target when this function ends, so callers keep a
    // CameraState alive around the call.
    camera.TargetTexture = temporary;
    camera.Render();
    // The result is held by value and computed before the release, so it must not point into the
    // picture.
    auto result = use(graphics, *temporary);
    graphics.ReleaseTemporary(temporary);
    return result;
  } catch (...) {
    // A throw from the render or from the callback still gives the temporary back, then carries on
    // to the caller.
    graphics.ReleaseTemporary(temporary);
    throw;
  }
}

/// Renders the camera into a temporary target of that size and reads it back.
std::vector<Engine::Color32> RenderAndRead(Engine::Camera& camera, int width, int height) {
  return RenderInto(camera, width, height, [&](Engine::Graphics& graphics, Engine::RenderTexture& picture) {
    return graphics.ReadPixels(picture, {0, 0, width, height});
  });
}

void MakeOpaque(std::vector<Engine::Color32>& pixels) {
  for (Engine::Color32& pixel : pixels) pixel.a = 255;
}

}  // namespace

std::shared_ptr<Engine::Texture> RenderToTexture(Engine::Camera& camera, int width, int height,
                                                 const std::vector<std::string>* layerNames,
                                                 std::shared_ptr<Engine::Texture> target, bool transparent) {
  if (!target) {
    target = Engine::Texture::Create(width, height);
  } else if (target->Width() != width || target->Height() != height) {
    throw Engine::InvalidOperationError("resTx dimensions differ from specified width / height");
  }
  std::vector<Engine::Color32> pixels;
  {
    // The inner scope ends right after the read-back, so the camera has its own settings again
    // before the texture is written.
    const CameraState restore(camera);
    // A null list keeps the camera's own mask, while an empty list gives mask 0, which selects no
    // layer.
    if (layerNames) camera.CullingMask = Engine::LayerMask(GetCullingMask(*layerNames));
    pixels = RenderAndRead(camera, width, height);
  }
  if (!transparent) MakeOpaque(pixels);
  target->SetPixels(pixels);
  target->Apply();
  return target;
}

std::shared_ptr<Engine::Texture> RenderScaledToTexture(Engine::Camera& camera, int width, int height,
                                                       Engine::Vector2Int size,
                                                       const std::vector<std::string>* layerNames,
                                                       Engine::FilterMode mode) {
  const CameraState restore(camera);
  if (layerNames) camera.CullingMask = Engine::LayerMask(GetCullingMask(*layerNames));
  return RenderInto(camera, width, height, [&](Engine::Graphics&, Engine::RenderTexture& picture) {
    // The first size is what the camera renders, the second what is returned: 1024 x 512 with size
    // 256 x 128 shrinks by 4 on each axis. The scaler runs inside the callback because the picture
    // is released right after it.
    return TextureScaler::scaledCopy(*picture.ColorTexture(), size.x, size.y, mode);
  });
}

std::uint32_t GetCullingMask(const std::vector<std::string>& layerNames) {
  std::uint32_t mask = 0;
  // Layers 0 and 5 give 1 | 32 = 33. Masking with 31 keeps the shift count within the 32 bits, and
  // a repeated name sets the same bit again.
  for (const std::string& name : layerNames) mask |= 1U << (Engine::LayerMask::NameToLayer(name) & 31);
  return mask;
}

std::shared_ptr<Engine::Texture> textureFromSprite(const Engine::Sprite& sprite) {
  const std::shared_ptr<Engine::Texture>& source = sprite.Texture;
  // This hands out the source itself, not a copy, so writes to the result reach the sprite's
  // texture. A sprite without a texture gives null.
  if (!source || static_cast<int>(sprite.Rect.width) == source->Width()) return source;
  try {
    const int left = static_cast<int>(sprite.Rect.x), bottom = static_cast<int>(sprite.Rect.y);
    const int width = static_cast<int>(sprite.Rect.width), height = static_cast<int>(sprite.Rect.height);
    // In a texture 256 wide, left 200 with width 64 reaches 264 and is refused, while left 192
    // ends exactly at 256 and passes.
    if (left < 0 || bottom < 0 || width < 1 || height < 1 || left + width > source->Width() ||
        bottom + height > source->Height())
      throw Engine::RangeError("the sprite's rectangle reaches outside its texture");
    auto copy = Engine::Texture::Create(width, height, {.Format = source->Format(), .Filter = source->Filter()});
    if (source->HasPixels()) {
      // With left 10 and bottom 20, texel (0, 0) of the copy comes from (10, 20) of the source.
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) copy->SetPixel(x, y, source->GetPixel(left + x, bottom + y));
    } else {
      // Loaded textures live on the GPU alone.
      copy->SetPixels(ReadFromGpu(*source, {left, bottom, width, height}));
    }
    copy->Apply();
    return copy;
  } catch (const std::exception& failure) {
    Kelvorin::AppHooks::SendAnalyticsEvent("Error", {{"type", "textureFromSprite"}, {"message", failure.what()}});
    // The fallback is the whole texture, so its size can differ from the sprite's rectangle.
    return source;
  }
}

std::shared_ptr<Engine::Texture> ResizeTexture(const std::shared_ptr<Engine::Texture>& texture, int width, int height) {
  Engine::Graphics& graphics = Engine::SceneRenderer::Current().Graphics();
  const auto temporary = graphics.GetTemporary(width, height);
  const Engine::FilterMode filter = texture->Filter();
  // With point sampling each new texel takes one source texel instead of a blend, so resizing adds
  // no in-between colours.
  texture->SetFilter(Engine::FilterMode::Point);
  graphics.Blit(texture.get(), temporary.get());
  texture->SetFilter(filter);
  auto resized = Engine::Texture::Create(width, height);
  resized->SetPixels(graphics.ReadPixels(*temporary, {0, 0, width, height}));
  resized->Apply();
  graphics.ReleaseTemporary(temporary);
  return resized;
}

std::shared_ptr<Engine::Texture> TextureToReadable(const std::shared_ptr<Engine::Texture>& texture) {
  const int width = texture->Width(), height = texture->Height();
  // Filter and wrap are passed on so the copy samples like the source; ResizeTexture passes
  // neither.
  auto readable = Engine::Texture::Create(width, height, {.Filter = texture->Filter(), .Wrap = texture->Wrap()});
  readable->SetPixels(ReadFromGpu(*texture, {0, 0, width, height}));
  readable->Apply();
  return readable;
}

std::shared_ptr<Engine::Texture> CaptureFrame(Engine::Camera* camera) {
  // A given camera wins over the main one; having neither throws before any camera state is
  // touched.
  if (!camera) camera = Engine::Camera::Main();
  if (!camera) throw Engine::NullError("no camera to capture");
  const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
  std::vector<Engine::Color32> pixels;
  {
    const CameraState restore(*camera);
    // Set after the state is saved, so the black background lasts for this one render. The culling
    // mask stays the camera's own.
    camera->ClearFlags = Engine::CameraClearFlags::Color;
    camera->BackgroundColor = Engine::Color::Black();
    pixels = RenderAndRead(*camera, width, height);
  }
  // Rendering can leave alpha below 255 even over an opaque background, so it is forced here.
  MakeOpaque(pixels);
  auto frame = Engine::Texture::Create(width, height);
  frame->SetPixels(pixels);
  frame->Apply();
  return frame;
}

}  // namespace GameUtils
