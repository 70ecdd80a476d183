#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Engine {

class RectTransform;

/// Base of the components that size or place rectangles: layout groups and size fitters. The rebuild pass runs
/// them once per frame, before drawing, when what they depend on changed since their last run.
class LayoutController : public ComponentOf<LayoutController> {
 public:
  /// Sizes or places along one axis (0 across, 1 up); the pass runs axis 0 through the whole tree, then axis 1.
  virtual void SetLayout(int axis) = 0;
  /// Controllers that size their own rectangle run before those on the same object that place children.
  virtual bool SizesItself() const { return false; }

  /// Null when the object has a plain transform.
  RectTransform* GetRectTransform() const;
  /// Has the pass run it at the next rebuild, whatever changed.
  void SetDirty();

  /// A digest of everything the layout reads: its rectangle, its children and their sizes and scales.
  virtual uint64_t Signature() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
