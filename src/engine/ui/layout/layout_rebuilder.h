#pragma once

#include "engine/scene/scene_event.h"

namespace Engine {

class Application;
class RectTransform;
class LayoutController;

/// Runs the layout controllers whose inputs changed, once per frame before drawing.
///
/// A change anywhere rebuilds the whole chain of nested layout groups it belongs to, from the topmost rectangle
/// whose parent has no enabled layout group, so that sizes agree top to bottom.
class LayoutRebuilder {
 public:
  /// Runs `RebuildDirty` every frame before drawing.
  static void Attach(Application& application);
  /// Rebuilds the layout chain that holds `rect` at the next pass.
  static void MarkForRebuild(RectTransform& rect);
  /// The frame's pass: finds the controllers whose inputs changed and rebuilds their chains.
  static void RebuildDirty();
  /// Lays out `rect` and everything below it now, along both axes.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);

  /// After each rebuilt chain, with its topmost rectangle.
  static inline SceneEvent<RectTransform&> Rebuilt;

  static void Register(LayoutController& controller);
  static void Unregister(LayoutController& controller);
  /// Forgets every controller, mark and listener.
  static void Reset();
};

/// Lays out `rect` and everything below it now.
inline void ForceRebuildLayoutImmediate(RectTransform& rect) { LayoutRebuilder::ForceRebuildLayoutImmediate(rect); }

}  // namespace Engine
