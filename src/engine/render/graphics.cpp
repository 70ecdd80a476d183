/*
 * Runs clears, mesh draws and blits against GL and folds what decides their pixels into a frame
 * signature. Inside a frame each such call goes through Sign, adds its own inputs, and in a
 * signing pass returns before issuing draw commands; outside a frame it only bumps a counter that
 * seeds the next signature. Real work then binds the target, sets state through the shared cache,
 * selects the program and uploads uniforms, in that order, since glUniform calls act on the
 * program in use. Textures, vertex arrays and the read framebuffer are bound directly, past the
 * cache.
 */
#include "engine/render/graphics.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/render/gl.h"
#include "engine/render/gl_state_cache.h"

namespace Engine {
namespace {

/// Units 0..kMaxTextures-1 serve materials; the upload unit stays out of reach.
constexpr int kMaxTextures = 8;

// Chooses the glUniform call from both the uniform's type and the type the material holds. A pair
// with no match, such as a float held for a vec4, sends nothing, and the program keeps the value
// it had.
void SetUniform(const UniformInfo& uniform, const Material::Value& value) {
  const GLint at = uniform.Location;
  // A TextureSlot matches none of the branches; ApplyProperties hands those to BindTexture
  // instead.
  std::visit(
      [&](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
          if (uniform.Type == GL_FLOAT) glUniform1f(at, static_cast<float>(held));
          // GL rejects glUniform1f on an int uniform, so a held float goes through RoundToInt
          // first.
          if (uniform.Type == GL_INT || uniform.Type == GL_BOOL) {
            if constexpr (std::is_same_v<T, float>)
              glUniform1i(at, RoundToInt(held));
            else
              glUniform1i(at, held);
          }
        } else if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, Vector4>) {
          const Vector4 vector = [&] {
            if constexpr (std::is_same_v<T, Color>)
              return Vector4(held.r, held.g, held.b, held.a);
            else
              return held;
          }();
          switch (uniform.Type) {
            case GL_FLOAT_VEC4: glUniform4f(at, vector.x, vector.y, vector.z, vector.w); break;
            // Narrower uniforms take the leading components: colour (1, 0.5, 0, 0.3) reaches a
            // vec3 as (1, 0.5, 0).
            case GL_FLOAT_VEC3: glUniform3f(at, vector.x, vector.y, vector.z); break;
            case GL_FLOAT_VEC2: glUniform2f(at, vector.x, vector.y); break;
            default: break;
          }
        } else if constexpr (std::is_same_v<T, Matrix4>) {
          if (uniform.Type == GL_FLOAT_MAT4) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(held));
          // glm::mat3 keeps the upper-left 3x3 part, so a translation held in the matrix is
          // dropped.
          if (uniform.Type == GL_FLOAT_MAT3) glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(glm::mat3(held)));
        }
      },
      value);
}

void SetMatrix(int location, const Matrix4& matrix) {
  // A negative location means the program has no such active uniform, so there is nothing to send.
  if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

void SetVector(int location, Vector4 vector) {
  if (location >= 0) glUniform4f(location, vector.x, vector.y, vector.z, vector.w);
}

Vector4 ToVector(Color color) { return Vector4(color.r, color.g, color.b, color.a); }

void SignLighting(FrameSignature& signature, const Lighting& lighting) {
  // Field by field: a struct's padding holds whatever the stack held.
  signature.Add(lighting.Light.Direction);
  signature.Add(lighting.Light.Color);
  signature.Add(lighting.Light.Intensity);
  signature.Add(lighting.Ambient);
  signature.Add(lighting.Reflection);
  signature.Add(lighting.ReflectionIntensity);
}

}  // namespace

void Graphics::BeginFrame(bool signOnly) {
  pass_ = signOnly ? Pass::Signing : Pass::Drawing;
  signature_ = {};
  // Seeds the signature with the count of outside work: two frames with the same draws start from
  // different values if the count was 3 at the first and 4 at the second.
  signature_.Add(outsideWork_);
}

uint64_t Graphics::EndFrame() {
  // From here until the next BeginFrame, clears, draws and blits count as outside work.
  pass_ = Pass::Outside;
  return signature_.Value();
}

bool Graphics::Sign(Work work, RenderTexture* target, PixelRect area) {
  // Nothing is folded in here, only counted; false lets the caller go on and draw. Callers test
  // pass_ again before adding inputs of their own.
  if (pass_ == Pass::Outside) {
    ++outsideWork_;
    return false;
  }
  // A released target is made again here, so that its serial is the one the draw will use.
  if (target) target->Create();
  signature_.Add(work);
  signature_.Add(target ? target->Serial() : 0);
  // The back buffer signs as serial 0 whatever its dimensions, so the size is added as well; a
  // resize then changes the signature.
  signature_.Add(target ? target->Size() : backBufferSize_);
  signature_.Add(area);
  return pass_ == Pass::Signing;
}

void Graphics::SignTexture(const Texture* texture) { signature_.Add(texture ? texture->ContentVersion() : 0); }

// Folds properties in stored order, so equal values set in another order sign differently, which
// costs a redraw but never hides a change. Keywords and override tags are left out; the draw paths
// here don't read them either.
void Graphics::SignMaterial(const Material& material) {
  signature_.Add(material.Shader()->Serial());
  const RenderState& state = material.State();
  signature_.Add(state.Blend);
  signature_.Add(state.DepthTest);
  signature_.Add(state.DepthWrite);
  signature_.Add(state.Cull);
  for (const Material::Property& property : material.Properties()) {
    signature_.Add(std::string_view(property.Name));
    // The index of the held type tells apart values with the same bits, such as int 0 and float 0.
    signature_.Add(property.Value.index());
    std::visit(
        [&](const auto& held) {
          using T = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<T, TextureSlot>) {
            SignTexture(held.Texture.get());
            signature_.Add(held.Scale);
            signature_.Add(held.Offset);
          } else {
            signature_.Add(held);
          }
        },
        property.Value);
  }
}

Graphics::Graphics(ShaderLibrary& shaders)
    : shaders_(shaders),
      cache_(std::make_unique<GlStateCache>()),
      emptyVertexArray_(GpuObjectKind::VertexArray, Gl::MakeVertexArray()) {
  // The context may already carry state set elsewhere, so the cache must not start out by assuming
  // any.
  cache_->Invalidate();
}

// Defined here because destroying the unique_ptr needs the complete GlStateCache, which the header
// only forward-declares.
Graphics::~Graphics() = default;

void Graphics::InvalidateState() { cache_->Invalidate(); }

void Graphics::Finish() { glFinish(); }

void Graphics::SetBackBufferSize(Vector2Int size) {
  // Must be worked out before backBufferSize_ changes. Going from 800x600 to 1024x768, a viewport
  // over the whole back buffer grows with it, while one narrowed to 400x300, or one belonging to
  // an off-screen target, stays as it is.
  const bool current = !target_ && viewport_ == PixelRect::Of(backBufferSize_);
  backBufferSize_ = size;
  if (current) viewport_ = PixelRect::Of(size);
}

void Graphics::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
  // TargetSize reads target_, so the new target has to be in place before the viewport is
  // computed.
  target_ = std::move(target);
  viewport_ = PixelRect::Of(TargetSize());
}

Vector2Int Graphics::TargetSize() const { return target_ ? target_->Size() : backBufferSize_; }

void Graphics::BindTarget(RenderTexture* target) {
  if (!target) return cache_->BindFramebuffer(0, 0);
  // Outside a frame Sign returns before its own Create call, so a released target is made again
  // here. Serial and Framebuffer are read only afterwards.
  target->Create();
  cache_->BindFramebuffer(target->Serial(), target->Framebuffer());
}

void Graphics::Clear(Color color) {
  const bool skip = Sign(Work::Clear, target_.get(), viewport_);
  // Added before the skip check, so that a signing pass and a drawing pass over the same work
  // arrive at the same signature.
  if (pass_ != Pass::Outside) signature_.Add(color);
  if (skip) return;
  BindTarget(target_.get());
  cache_->SetViewport(viewport_);
  // glClear ignores the viewport but obeys the scissor box, so it is the scissor that confines the
  // clear.
  cache_->SetScissor(viewport_);
  // The depth mask applies to glClear too: with depth writes off, the depth buffer would keep its
  // old values.
  cache_->SetDepth(false, true);
  glClearColor(color.r, color.g, color.b, color.a);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Graphics::ClearDepth() {
  // Sign's inputs are enough here, as the clear value is fixed at 1.
  if (Sign(Work::ClearDepth, target_.get(), viewport_)) return;
  BindTarget(target_.get());
  cache_->SetViewport(viewport_);
  cache_->SetScissor(viewport_);
  // Depth writes must be on here as well, or the clear would have no effect.
  cache_->SetDepth(false, true);
  glClearDepthf(1);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// Binds a texture to `unit`, points the sampler at it and returns the next free unit. A uniform
// that isn't a sampler2D takes no unit, so `unit` comes back unchanged.
int Graphics::BindTexture(const Shader& shader, const UniformInfo& uniform, std::string_view name,
                          const Texture* texture, Vector2 scale, Vector2 offset, int unit) {
  if (uniform.Type != GL_SAMPLER_2D) return unit;
  // Units 0 to 7 are available, so a ninth texture arrives with unit 8 and throws.
  if (unit >= kMaxTextures) {
    throw NotSupportedError(
        fmt::format("A material samples at most {} textures; {} is one too many", kMaxTextures, name));
  }
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  // A null texture binds name 0 and still uses up a unit.
  glBindTexture(GL_TEXTURE_2D, texture ? texture->Handle() : 0);
  glUniform1i(uniform.Location, unit);
  // scratch_ is a member so that its buffer is reused between calls. For u_MainTex it holds
  // "u_MainTex_ST" here and "u_MainTex_TexelSize" below.
  scratch_.assign(name).append("_ST");
  SetVector(shader.UniformLocation(scratch_), Vector4(scale, offset));
  if (texture) {
    scratch_.assign(name).append("_TexelSize");
    const auto width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    // A 256x128 texture gives (1/256, 1/128, 256, 128).
    SetVector(shader.UniformLocation(scratch_), Vector4(1 / width, 1 / height, width, height));
  }
  return unit + 1;
}

// Expects the material's program to be in use already. A blit source is bound first and so gets
// unit 0; the material's textures take the units after it in property order.
void Graphics::ApplyProperties(const Material& material, const Texture* mainTexture) {
  const Shader& shader = *material.Shader();
  int unit = 0;
  if (mainTexture) {
    if (const UniformInfo* uniform = shader.FindUniform("u_MainTex")) {
      unit = BindTexture(shader, *uniform, "u_MainTex", mainTexture, Vector2(1), Vector2(0), unit);
    }
  }
  for (const Material::Property& property : material.Properties()) {
    const UniformInfo* uniform = shader.FindUniform(property.Name);
    // Properties the shader doesn't have are skipped and cost no texture unit.
    if (!uniform) continue;
    if (const auto* slot = std::get_if<TextureSlot>(&property.Value)) {
      // The blit source already feeds this sampler; binding the material's own slot would point it
      // at another unit and overwrite the scale and offset.
      if (mainTexture && property.Name == "u_MainTex") continue;
      unit = BindTexture(shader, *uniform, property.Name, slot->Texture.get(), slot->Scale, slot->Offset, unit);
    } else {
      SetUniform(*uniform, property.Value);
    }
  }
}

void Graphics::DrawMesh(Mesh& mesh, const Material& material, const Matrix4& model, const Matrix4& view,
                        const Matrix4& projection, const Lighting& lighting) {
  // Runs in signing passes too, ahead of the reads of the index count and content version.
  mesh.UploadIfDirty();
  // Returning before Sign means an empty mesh neither alters the signature nor counts as outside
  // work.
  if (mesh.IndexCount() == 0) return;
  const bool skip = Sign(Work::DrawMesh, target_.get(), viewport_);
  // Whatever the draw below depends on has to be added here; an input left out could change
  // without changing the signature.
  if (pass_ != Pass::Outside) {
    signature_.Add(mesh.ContentVersion());
    SignMaterial(material);
    signature_.Add(model);
    signature_.Add(view);
    signature_.Add(projection);
    SignLighting(signature_, lighting);
  }
  if (skip) return;
  const Shader& shader = *material.Shader();
  const RenderState& state = material.State();
  BindTarget(target_.get());
  cache_->SetViewport(viewport_);
  // GL clips triangles to the viewport by itself, so a draw needs no scissor box, unlike a clear.
  cache_->SetScissor(std::nullopt);
  cache_->SetBlend(state.Blend);
  cache_->SetDepth(state.DepthTest, state.DepthWrite);
  cache_->SetCull(state.Cull);
  cache_->UseProgram(shader.Serial(), shader.Program());

  ApplyProperties(material, nullptr);
  // Built-ins are sent after the material's properties, so they win if a property uses the same
  // uniform.
  SetMatrix(shader.BuiltinLocation(BuiltinUniform::Model), model);
  SetMatrix(shader.BuiltinLocation(BuiltinUniform::View), view);
  SetMatrix(shader.BuiltinLocation(BuiltinUniform::Projection), projection);
  // With column vectors the rightmost matrix applies first: model, then view, then projection.
  SetMatrix(shader.BuiltinLocation(BuiltinUniform::ModelViewProjection), projection * view * model);
  if (const int at = shader.BuiltinLocation(BuiltinUniform::NormalMatrix); at >= 0) {
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: a model
    // scale of (2, 1, 1) gives the diagonal (0.5, 1, 1). It can change a normal's length.
    glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(glm::inverseTranspose(glm::mat3(model))));
  }
  if (const int at = shader.BuiltinLocation(BuiltinUniform::CameraPosition); at >= 0) {
    // The view matrix takes world space to camera space, so the last column of its inverse is the
    // camera's world position. A view that only translates by (0, 0, -5) gives (0, 0, 5).
    const Vector3 eye(glm::inverse(view)[3]);
    glUniform3f(at, eye.x, eye.y, eye.z);
  }
  if (const int at = shader.BuiltinLocation(BuiltinUniform::LightDirection); at >= 0) {
    // Flips the direction of travel to point at the light: the default (0, -1, 0) is sent as (0,
    // 1, 0).
    const Vector3 towards = Normalized(-lighting.Light.Direction);
    glUniform3f(at, towards.x, towards.y, towards.z);
  }
  const DirectionalLight& light = lighting.Light;
  // Intensity scales the fourth component too, so white at intensity 2 is sent as (2, 2, 2, 2).
  // The light colour's own alpha is not used.
  SetVector(shader.BuiltinLocation(BuiltinUniform::LightColor),
            Vector4(light.Color.r, light.Color.g, light.Color.b, 1) * light.Intensity);
  SetVector(shader.BuiltinLocation(BuiltinUniform::AmbientColor), ToVector(lighting.Ambient));
  SetVector(shader.BuiltinLocation(BuiltinUniform::ReflectionColor), ToVector(lighting.Reflection));
  if (const int at = shader.BuiltinLocation(BuiltinUniform::ReflectionIntensity); at >= 0) {
    glUniform1f(at, lighting.ReflectionIntensity);
  }

  // Absent streams read these constants; they are context state, not vertex-array state.
  glBindVertexArray(mesh.VertexArray());
  if (!mesh.HasStream(VertexAttribute::Normal))
    glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::Normal), 0, 0, -1, 0);
  if (!mesh.HasStream(VertexAttribute::UV)) glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::UV), 0, 0, 0, 1);
  if (!mesh.HasStream(VertexAttribute::UV2)) glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::UV2), 0, 0, 0, 1);
  // White leaves a shader's product with the vertex colour unchanged.
  if (!mesh.HasStream(VertexAttribute::Color))
    glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::Color), 1, 1, 1, 1);
  const bool wide = mesh.IndexFormat() == IndexFormat::UInt32;
  // The null pointer is byte offset 0 into the index buffer recorded in the bound vertex array.
  glDrawElements(GL_TRIANGLES, mesh.IndexCount(), wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
}

void Graphics::Blit(const Texture* source, RenderTexture* destination) {
  // The copy material is built by the first plain blit and kept for later ones, so its shader
  // isn't requested before then.
  if (!blitCopy_) blitCopy_.emplace(BlitCopyShader());
  Blit(source, destination, *blitCopy_);
}

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material& material) {
  const Vector2Int size = destination ? destination->Size() : backBufferSize_;
  Blit(source, destination, material, PixelRect::Of(size));
}

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material& material, PixelRect area) {
  // Sampling a texture while drawing into it is a feedback loop, whose results GL leaves
  // undefined.
  if (source && destination && source == destination->ColorTexture().get()) {
    throw ArgumentError("A blit can't read the texture it writes");
  }
  const Vector2Int size = destination ? destination->Size() : backBufferSize_;
  // Clipping comes before signing, so the signature holds the area really written: 20 pixels wide
  // from x = 90 on a destination 100 wide becomes 10. An area wholly outside returns unsigned.
  area = area.Intersect(PixelRect::Of(size));
  if (area.Empty()) return;
  const bool skip = Sign(Work::Blit, destination, area);
  if (pass_ != Pass::Outside) {
    signature_.Add(size);
    SignTexture(source);
    SignMaterial(material);
  }
  if (skip) return;
  const Shader& shader = *material.Shader();
  BindTarget(destination);
  cache_->SetViewport(area);
  cache_->SetScissor(area);
  cache_->SetBlend(material.State().Blend);
  cache_->SetDepth(false, false);
  cache_->SetCull(CullMode::Off);
  cache_->UseProgram(shader.Serial(), shader.Program());
  // With a null source, the material's own u_MainTex is bound like its other textures.
  ApplyProperties(material, source);
  const auto width = static_cast<float>(size.x), height = static_cast<float>(size.y);
  // The viewport spans only `area`, so the shader is told where that lies in the destination, as
  // fractions. Area (100, 50) sized 200x100 in a 400x200 destination gives (0.25, 0.25, 0.5, 0.5).
  SetVector(shader.BuiltinLocation(BuiltinUniform::BlitRect),
            Vector4(static_cast<float>(area.x) / width, static_cast<float>(area.y) / height,
                    static_cast<float>(area.width) / width, static_cast<float>(area.height) / height));
  // The three vertices take no attribute streams; binding the empty vertex array keeps the last
  // mesh's buffers out of the draw.
  glBindVertexArray(emptyVertexArray_.Name());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Does no range checks of its own; both callers reject empty or out-of-range rects first, which
// keeps the sizes below positive.
void Graphics::ReadInto(uint32_t framebuffer, PixelRect rect, std::vector<Color32>& pixels) {
  // What a signing pass reads was not drawn by it; the frame must be drawn for real.
  if (IsSigning()) signature_.Add(NextGpuSerial());
  // glReadPixels writes straight into the vector, so it needs its full size beforehand. Casting
  // before multiplying keeps the product out of int range limits.
  pixels.resize(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The bind above went past the cache, so the read binding is put back to the framebuffer the
  // cache holds as current.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, cache_->Framebuffer());
}

std::vector<Color32> Graphics::ReadPixels(const RenderTexture& source, PixelRect rect) {
  if (!PixelRect::Of(source.Size()).Contains(rect) || rect.Empty()) {
    throw RangeError(fmt::format("Can't read {}x{} at ({}, {}) from a {}x{} render texture", rect.width, rect.height,
                                 rect.x, rect.y, source.Width(), source.Height()));
  }
  if (!source.IsCreated()) throw InvalidOperationError("This render texture was released; it holds nothing to read");
  std::vector<Color32> pixels;
  ReadInto(source.Framebuffer(), rect, pixels);
  return pixels;
}

std::vector<Color32> Graphics::ReadBackBuffer(PixelRect rect) {
  if (!PixelRect::Of(backBufferSize_).Contains(rect) || rect.Empty()) {
    throw RangeError(fmt::format("Can't read {}x{} at ({}, {}) from a {}x{} back buffer", rect.width, rect.height,
                                 rect.x, rect.y, backBufferSize_.x, backBufferSize_.y));
  }
  std::vector<Color32> pixels;
  // Framebuffer 0 is the window's own, so there is no released state to check as in ReadPixels.
  ReadInto(0, rect, pixels);
  return pixels;
}

std::shared_ptr<RenderTexture> Graphics::GetTemporary(int width, int height, RenderTextureFormat format, bool depth) {
  return temporaries_.Get({.Width = width, .Height = height, .Format = format, .Depth = depth});
}

std::shared_ptr<RenderTexture> Graphics::GetTemporary(const RenderTextureDescriptor& descriptor) {
  return temporaries_.Get(descriptor);
}

void Graphics::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) { temporaries_.Release(texture); }

// The first name picks the vertex stage and the second the fragment stage.
const std::shared_ptr<Shader>& Graphics::UnlitColorShader() { return shaders_.Get("unlit", "unlit_color"); }
const std::shared_ptr<Shader>& Graphics::UnlitTextureShader() { return shaders_.Get("unlit", "unlit_texture"); }
const std::shared_ptr<Shader>& Graphics::BlitCopyShader() { return BlitShader("blit_copy"); }
const std::shared_ptr<Shader>& Graphics::BlitShader(std::string_view fragment) {
  return shaders_.Get("blit", fragment);
}

}  // namespace Engine
