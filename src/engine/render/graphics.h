#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/frame_signature.h"
#include "engine/render/gpu_handle.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_texture_pool.h"
#include "engine/render/shader_library.h"

namespace Engine {

class GlStateCache;

/// The draw entry points over one GL ES 3 context, and the cache of its state. One per context, used from the
/// thread that owns the context.
///
/// Draws go to the current render target inside the current viewport. Blits and read-back bind what they need
/// and leave the current target and viewport as they were, so off-screen work can happen in the middle of a frame.
///
/// Built-in shaders, from content/shaders:
///   UnlitColorShader    u_Color * vertex colour                       (unlit.vert + unlit_color.frag)
///   UnlitTextureShader  texture(u_MainTex, uv * u_MainTex_ST) * u_Color * vertex colour
///   BlitCopyShader      texture(u_MainTex, v_UV)                      (blit.vert + blit_copy.frag)
/// GLSL ES has no uniform defaults: u_Color reads as zero until a material sets it.
class Graphics {
 public:
  /// Needs the context current; it must outlive this object. Built-in shaders compile on first use.
  explicit Graphics(ShaderLibrary& shaders);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  ~Graphics();

  ShaderLibrary& Shaders() { return shaders_; }

  /// The window's drawable size in pixels. The platform sets it at start-up and on every resize.
  void SetBackBufferSize(Vector2Int size);
  Vector2Int BackBufferSize() const { return backBufferSize_; }

  /// Null is the back buffer. Resets the viewport to the whole target. Keeps the target alive while current.
  void SetRenderTarget(std::shared_ptr<RenderTexture> target);
  const std::shared_ptr<RenderTexture>& RenderTarget() const { return target_; }
  /// Pixel size of the current target.
  Vector2Int TargetSize() const;
  PixelRect Viewport() const { return viewport_; }
  void SetViewport(PixelRect viewport) { viewport_ = viewport; }

  /// Sets colour and depth inside the viewport. No blending: alpha is written as given.
  void Clear(Color color);
  void ClearDepth();

  /// Draws the mesh's triangles with the material's shader, values and state. Fills the built-in uniforms
  /// (see BuiltinUniform) from the matrices and lighting. Uploads the mesh first if it changed.
  void DrawMesh(Mesh& mesh, const Material& material, const Matrix4& model, const Matrix4& view,
                const Matrix4& projection, const Lighting& lighting = {});

  /// Copies `source` over the whole destination (null: the back buffer) with the blit copy shader. Never blends.
  void Blit(const Texture* source, RenderTexture* destination);
  /// Runs `material` once per destination pixel with a full-screen triangle: v_UV runs 0..1 over the destination,
  /// `source` is bound as u_MainTex (over the material's own). Blends only if the material's state asks; ignores
  /// depth and culling. Throws ArgumentError when the source is the destination's own colour texture.
  void Blit(const Texture* source, RenderTexture* destination, const Material& material);
  /// As above, but touches only `area` of the destination (clipped to it). v_UV still spans the whole
  /// destination, so a shader reading its source at v_UV sees the texels under each pixel.
  void Blit(const Texture* source, RenderTexture* destination, const Material& material, PixelRect area);

  /// RGBA8 texels of `rect`, bottom row first. An R8 target reads as (r, 0, 0, 255).
  /// Throws RangeError for a rect outside the texture. Waits for the GPU.
  std::vector<Color32> ReadPixels(const RenderTexture& source, PixelRect rect);
  /// The back buffer's pixels, for screenshots; read before the frame is presented. Waits for the GPU.
  std::vector<Color32> ReadBackBuffer(PixelRect rect);

  /// A pooled render texture; hand it back with ReleaseTemporary. Contents start undefined.
  std::shared_ptr<RenderTexture> GetTemporary(int width, int height,
                                              RenderTextureFormat format = RenderTextureFormat::RGBA8,
                                              bool depth = false);
  std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
  void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  RenderTexturePool& Temporaries() { return temporaries_; }

  const std::shared_ptr<Shader>& UnlitColorShader();
  const std::shared_ptr<Shader>& UnlitTextureShader();
  const std::shared_ptr<Shader>& BlitCopyShader();
  /// The full-screen blit vertex stage with shaders/<fragment>.frag.
  const std::shared_ptr<Shader>& BlitShader(std::string_view fragment);

  /// A frame of the screen lies between BeginFrame and EndFrame. Each clear, draw and blit in it folds everything
  /// that decides its pixels into the frame's signature: the target and viewport; the mesh and every sampled texture
  /// by content version; the shader, render state and every material value; matrices and lighting. A frame whose
  /// signature equals the last drawn one's would put the same pixels on the screen.
  ///
  /// With `signOnly` the frame only signs: uploads and render-texture creation still happen, but nothing is cleared,
  /// drawn or blitted, so the cost is the walk over the scene. Read-back while signing reads what is there and marks
  /// the frame as changed.
  ///
  /// Render textures keep no version for what is drawn into them. Inside a frame that is sound, as those draws are
  /// part of the same signature; any clear, draw or blit outside a frame (an off-screen render, a paint stroke)
  /// therefore changes the next frame's signature.
  void BeginFrame(bool signOnly);
  /// Ends the frame and gives its signature.
  uint64_t EndFrame();
  /// Inside a frame begun with `signOnly`: what is drawn now reaches no pixel.
  bool IsSigning() const { return pass_ == Pass::Signing; }

  /// Call after anything outside this class changed GL state; the next draw sets everything again.
  void InvalidateState();
  /// Waits until every command given so far has completed; for timing frames.
  void Finish();

 private:
  enum class Pass { Outside, Signing, Drawing };
  enum class Work : uint8_t { Clear, ClearDepth, DrawMesh, Blit };

  /// Folds one piece of work on `target` (null: the back buffer) inside `area` into the frame's signature, or
  /// counts it as work outside a frame. True when it must not reach the GPU.
  bool Sign(Work work, RenderTexture* target, PixelRect area);
  void SignMaterial(const Material& material);
  void SignTexture(const Texture* texture);
  void BindTarget(RenderTexture* target);
  void ApplyProperties(const Material& material, const Texture* mainTexture);
  int BindTexture(const Shader& shader, const UniformInfo& uniform, std::string_view name, const Texture* texture,
                  Vector2 scale, Vector2 offset, int unit);
  void ReadInto(uint32_t framebuffer, PixelRect rect, std::vector<Color32>& pixels);

  ShaderLibrary& shaders_;
  std::unique_ptr<GlStateCache> cache_;
  GpuHandle emptyVertexArray_;
  Vector2Int backBufferSize_{0, 0};
  std::shared_ptr<RenderTexture> target_;
  PixelRect viewport_;
  RenderTexturePool temporaries_;
  std::optional<Material> blitCopy_;
  std::string scratch_;
  Pass pass_ = Pass::Outside;
  FrameSignature signature_;
  /// Clears, draws and blits outside any frame so far.
  uint64_t outsideWork_ = 0;
};

}  // namespace Engine
