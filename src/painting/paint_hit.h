#pragma once

#include <memory>

#include "engine/core/math.h"

namespace Tessary {

class CreateElementPlonketColor;

/// One paint action: which area to fill with which colour, and where the tap was.
struct PaintHit {
  /// World point of the tap; zero for burst actions.
  Engine::Vector3 fingerPos{0};
  /// Texture coordinate of the tap: the brush spreads from here, and it is stored with the area.
  Engine::Vector2 textureCoord{0};
  /// Texel of the tap; zero for burst actions.
  Engine::Vector2 texturePos{0};
  int valFrom = 0;
  /// Always 1.
  int layerInd = 1;
  std::shared_ptr<CreateElementPlonketColor> plonketColor;
  /// The colour the area showed before; set when the action is recorded for undo.
  std::shared_ptr<CreateElementPlonketColor> prevColor;

  /// Undo and redo replays are stacked; fresh taps and burst actions are not.
  bool IsStacked() const { return prevColor != nullptr; }
  /// Same area, layer and colour name.
  bool SameAction(const PaintHit& other) const;
  /// A copy with the colour and the previous colour exchanged.
  PaintHit CloneAndSwap() const;
};

}  // namespace Tessary
