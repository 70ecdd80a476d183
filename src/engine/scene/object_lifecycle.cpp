/*
 * Decides when component hooks run, using flags on the component so that `Awake` and `OnDestroy`
 * run at most once and `OnEnable` and `OnDisable` alternate. Activation changes the flags across
 * the subtree first and calls hooks second. Destruction likewise marks at once, and
 * `RunDestroyHooks` follows when the queue is flushed.
 */
#include "engine/scene/object_lifecycle.h"

#include <vector>

#include "engine/routines/routine_runner.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

// Null until `SetRectTransformFactory` is called, which must come before the first object with
// `rect` is made.
std::unique_ptr<Transform> (*rectTransformFactory)() = nullptr;

void CollectChanging(Object& node, bool active, std::vector<Object*>& changed) {
  const bool now = active && node.ActiveSelf();
  // An unchanged node ends the walk: when the root goes on, a child that is itself switched off
  // stays off with all below it.
  if (node.ActiveInHierarchy() == now) return;
  changed.push_back(&node);
  for (Transform* child : node.GetTransform().Children()) CollectChanging(child->GetObject(), now, changed);
}

}  // namespace

std::unique_ptr<Transform> ObjectLifecycle::MakeRectTransform() {
  if (!rectTransformFactory) throw InvalidOperationError("no rectangle transform is registered");
  return rectTransformFactory();
}

void ObjectLifecycle::SetRectTransformFactory(std::unique_ptr<Transform> (*factory)()) {
  rectTransformFactory = factory;
}

void ObjectLifecycle::Wake(Component& component) {
  Object& object = component.GetObject();
  if (!object.ActiveInHierarchy() || component.destroyed_) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    Guarded([&] { component.Awake(); });
  }
  // `Awake` may have switched the object off, so the state is tested again before `OnEnable`.
  if (component.enabled_ && object.ActiveInHierarchy()) Enable(component);
}

void ObjectLifecycle::Enable(Component& component) {
  if (component.enableCalled_ || component.destroyed_) return;
  // Set before the hook, so a call back into here from `OnEnable` does not run it twice.
  component.enableCalled_ = true;
  Guarded([&] { component.OnEnable(); });
}

void ObjectLifecycle::Disable(Component& component) {
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  Guarded([&] { component.OnDisable(); });
}

void ObjectLifecycle::Propagate(Object& root, bool active) {
  std::vector<Object*> changed;
  // The root's own flag already holds the new value, so test it against the hierarchy directly.
  if (root.activeInHierarchy_ == (active && root.ActiveSelf())) return;
  CollectChanging(root, active, changed);
  // The list holds only nodes that change, so a flip gives the new value. All flips come before
  // the first hook, so hooks see the new state throughout the subtree.
  for (Object* node : changed) node->activeInHierarchy_ = !node->activeInHierarchy_;
  for (Object* node : changed) {
    const bool nowActive = node->activeInHierarchy_;
    for (size_t i = 0; i < node->components_.size(); ++i) {
      Component& component = *node->components_[i];
      // A hook may have switched the object back; its own call then ran the hooks.
      if (node->ActiveInHierarchy() != nowActive) break;
      if (nowActive) {
        Wake(component);
      } else {
        RoutineRunner::StopAllOf(component);
        Disable(component);
      }
    }
  }
}

void ObjectLifecycle::MarkDestroying(Object& root) {
  root.destroying_ = true;
  for (auto& component : root.components_) RoutineRunner::StopAllOf(*component);
  for (Transform* child : root.GetTransform().Children()) MarkDestroying(child->GetObject());
  root.MarkDead();
  for (auto& component : root.components_) component->MarkDead();
}

void ObjectLifecycle::RunDestroyHooks(Object& root) {
  for (Transform* child : std::vector(root.GetTransform().Children())) RunDestroyHooks(child->GetObject());
  // The last component added goes first and the transform, at index 0, goes last.
  for (size_t i = root.components_.size(); i-- > 0;) RunDestroyHooks(*root.components_[i]);
}

void ObjectLifecycle::RunDestroyHooks(Component& component) {
  Disable(component);
  // A component whose object was never active has not been awoken and gets no `OnDestroy`.
  if (component.awoken_ && !component.destroyHooked_) {
    component.destroyHooked_ = true;
    Guarded([&] { component.OnDestroy(); });
  }
}

}  // namespace Engine
