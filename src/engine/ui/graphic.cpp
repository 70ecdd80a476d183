/*
 * Caches a graphic's triangles and rebuilds them in `Mesh` only when an input differs from those
 * of the last build. Setters just mark or stamp the change.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// Shared by all graphics, so two of them never carry the same non-zero revision.
uint64_t revisionCounter = 0;

}  // namespace

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Property<Engine::Color>("color", &Graphic::Color, &Graphic::SetColor)
      .Property<bool>("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

void Graphic::SetColor(Engine::Color color) {
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Engine::Material> material) {
  material_ = std::move(material);
  // Triangles do not depend on the material, so only the revision moves.
  revision_ = ++revisionCounter;
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

Canvas* Graphic::GetCanvas() const {
  for (const Transform* node = &GetTransform(); node; node = node->Parent())
    for (Canvas* canvas : node->GetObject().GetComponents<Canvas>())
      if (canvas->IsActiveAndEnabled()) return canvas;
  return nullptr;
}

const UiMesh& Graphic::Mesh(const UiMeshContext& context) {
  const RectTransform* rect = GetRectTransform();
  const uint64_t rectVersion = rect ? rect->RectVersion() : 0;
  if (verticesDirty_ || rectVersion != meshRectVersion_ || !(context == meshContext_) || MeshStale()) {
    mesh_.Clear();
    PopulateMesh(mesh_, context);
    // The cache's state is recorded after `PopulateMesh`, so if that throws, the next call builds
    // again.
    verticesDirty_ = false;
    meshRectVersion_ = rectVersion;
    meshContext_ = context;
    revision_ = ++revisionCounter;
  }
  return mesh_;
}

}  // namespace Engine
