#pragma once

#include "engine/ui/image.h"

namespace Tessary {

/// A ring arc drawn as an image with a fill amount: the arc starts at the top and runs clockwise over
/// `FillAmount` of the circle, between the largest circle inside the rectangle and `Thickness` units in from it.
/// Both rims fade out over one drawable pixel, so the ring stays smooth at any density.
class IndexedProgressRing : public Engine::ComponentOf<IndexedProgressRing, Engine::Image> {
 public:
  static void Describe(Engine::Fields<IndexedProgressRing>& fields);

  /// Width of the ring in canvas units.
  float Thickness = 6;

 protected:
  void PopulateMesh(Engine::UiMesh& mesh, const Engine::UiMeshContext& context) const override;
};

/// A bar with round ends drawn as an image with a fill amount: it grows from the left edge of the rectangle to
/// `FillAmount` of its width, as tall as the rectangle. While it is shorter than it is tall it is a dot that grows.
class IndexedProgressCapsule : public Engine::ComponentOf<IndexedProgressCapsule, Engine::Image> {
 protected:
  void PopulateMesh(Engine::UiMesh& mesh, const Engine::UiMeshContext& context) const override;
};

}  // namespace Tessary
