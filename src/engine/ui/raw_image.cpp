/*
 * Turns a texture and its UV rectangle into a simple image mesh. The setters mark the vertices
 * dirty because the mesh carries both the texture and the coordinates.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"
#include "engine/ui/image_mesh.h"

namespace Engine {

void RawImage::Describe(Fields<RawImage>& fields) {
  fields.Property<Vector4>("uvRect", &RawImage::UvRectValue, &RawImage::SetUvRectValue);
}

Vector4 RawImage::UvRectValue() const { return {uvRect_.x, uvRect_.y, uvRect_.width, uvRect_.height}; }

// Goes through `SetUvRect` so that a value set as a property marks the vertices dirty too; z and w
// carry width and height.
void RawImage::SetUvRectValue(Vector4 uv) { SetUvRect({uv.x, uv.y, uv.z, uv.w}); }

void RawImage::SetTexture(std::shared_ptr<Engine::Texture> texture) {
  texture_ = std::move(texture);
  SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
  uvRect_ = uv;
  SetVerticesDirty();
}

float RawImage::PreferredWidth() const { return texture_ ? static_cast<float>(texture_->Width()) : 0; }

float RawImage::PreferredHeight() const { return texture_ ? static_cast<float>(texture_->Height()) : 0; }

void RawImage::PopulateMesh(UiMesh& mesh, const UiMeshContext&) const {
  const RectTransform* transform = GetRectTransform();
  // Without a rectangle the mesh is left as it came.
  if (!transform) return;
  mesh.SetTexture({.Texture = texture_});
  ImageMesh::Simple(mesh, transform->Rect(), uvRect_, VertexColor());
}

}  // namespace Engine
