#pragma once

#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/ui_fixture.h"

namespace Engine::Testing {

/// Left and right edges measured from the parent's left edge, top and bottom from its top edge, scale included.
struct Edges {
  float Left, Right, Top, Bottom;
  bool operator==(const Edges&) const = default;
};

inline void PrintTo(const Edges& edges, std::ostream* out) {
  *out << "{" << edges.Left << ", " << edges.Right << ", " << edges.Top << ", " << edges.Bottom << "}";
}

/// A canvas to lay out in, and the edges of a rectangle as its parent sees them.
class LayoutTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    LayoutRebuilder::Reset();
    canvas = &MakeCanvas().GetRectTransform();
  }
  void TearDown() override {
    LayoutRebuilder::Reset();
    UiTest::TearDown();
  }

  static Edges EdgesInParent(const RectTransform& child) {
    const Rect parent = static_cast<const RectTransform*>(child.Parent())->Rect();
    const Vector2 scale(child.LocalScale());
    const Rect own = child.Rect();
    const Vector2 low = Vector2(child.LocalPosition()) + own.Min() * scale;
    const Vector2 high = Vector2(child.LocalPosition()) + own.Max() * scale;
    return {low.x - parent.x, high.x - parent.x, parent.Max().y - high.y, parent.Max().y - low.y};
  }

  RectTransform* canvas = nullptr;
};

}  // namespace Engine::Testing
