/*
 * Tells whether two paint actions are the same and builds an action's reverse.
 */
#include "painting/paint_hit.h"

#include "data/catalogue/create_element_plonket_color.h"

namespace Tessary {

bool PaintHit::SameAction(const PaintHit& other) const {
  if (valFrom != other.valFrom || layerInd != other.layerInd) return false;
  // With a colour missing on either side, only two missing colours match; below, both can be
  // dereferenced.
  if (!plonketColor || !other.plonketColor) return plonketColor == other.plonketColor;
  return plonketColor->Name() == other.plonketColor->Name();
}

PaintHit PaintHit::CloneAndSwap() const {
  PaintHit copy = *this;
  std::swap(copy.plonketColor, copy.prevColor);
  return copy;
}

}  // namespace Tessary
