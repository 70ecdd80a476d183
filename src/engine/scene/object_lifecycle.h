#pragma once

#include <memory>

namespace Engine {

class Object;
class Component;
class Transform;

/// The hook sequencing shared by objects, components and scenes.
class ObjectLifecycle {
 public:
  /// Runs `Awake` and, when enabled, `OnEnable`, if the object is active and they have not run.
  static void Wake(Component& component);
  /// Sets the hierarchy state of `root` and its subtree to `active`, then runs the enable or disable hooks.
  static void Propagate(Object& root, bool active);
  static void Enable(Component& component);
  static void Disable(Component& component);
  /// Marks the subtree dead at once: it draws nothing, takes no input and reads as absent.
  static void MarkDestroying(Object& root);
  /// `OnDisable` and `OnDestroy` for the subtree, children first.
  static void RunDestroyHooks(Object& root);
  static void RunDestroyHooks(Component& component);
  /// The UI folder makes rectangle transforms; the scene layer only knows the base class.
  static std::unique_ptr<Transform> MakeRectTransform();
  static void SetRectTransformFactory(std::unique_ptr<Transform> (*factory)());
};

}  // namespace Engine
