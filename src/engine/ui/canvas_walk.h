#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

class Canvas;
class Graphic;

/// One graphic met while walking a canvas, with what the objects above it impose.
struct CanvasElement {
  Graphic* Graphic = nullptr;
  CanvasGroup::State Group;
  /// The clip in the root canvas's local units; none when nothing clips.
  std::optional<Rect> Clip;
  /// False for the graphic of a mask that hides it.
  bool Drawn = true;
};

/// The intersection; an empty rectangle when they do not meet.
std::optional<Rect> IntersectClips(const std::optional<Rect>& a, const std::optional<Rect>& b);

/// Visits the enabled graphics on active objects of the unit `canvas` draws, in hierarchy order (drawing order):
/// its own object and everything below, leaving out nested canvases that sort themselves. Groups and clips above
/// the canvas count too.
void WalkCanvas(const Canvas& canvas, const std::function<void(const CanvasElement&)>& visit);

}  // namespace Engine
