#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Canvas;
class Graphic;

/// A graphic under a screen point.
struct GraphicHit {
  Engine::Graphic* Graphic = nullptr;
  /// The canvas unit it draws in.
  Engine::Canvas* Canvas = nullptr;
  /// Where the ray meets the graphic's plane.
  Vector3 WorldPosition{0};
};

/// The graphics under `screenPoint` (screen pixels, origin bottom-left), topmost first: the reverse of drawing order.
/// Only enabled raycast targets on active objects count, whose groups block raycasts, where no clip above them cuts
/// the point away. Transparent graphics count: an invisible block still catches the pointer. The pointers are valid
/// until the scene changes.
std::vector<GraphicHit> RaycastGraphics(Vector2 screenPoint);

}  // namespace Engine
