#pragma once

#include "engine/ui/image.h"

namespace Tessary {

/// An image drawn as the largest disc inside its rectangle: the sprite lies over the rectangle as a simple image's
/// would, cut to a circle whose rim fades out over one drawable pixel, so that a pattern sits in a round swatch with
/// a smooth edge at any density. Without a sprite it is a solid disc of its colour.
class DiscImage : public Engine::ComponentOf<DiscImage, Engine::Image> {
 protected:
  void PopulateMesh(Engine::UiMesh& mesh, const Engine::UiMeshContext& context) const override;
};

}  // namespace Tessary
