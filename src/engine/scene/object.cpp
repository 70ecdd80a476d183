/*
 * Makes, wakes, switches and destroys objects, keeping the ownership lists and state flags while
 * `ObjectLifecycle` runs the hooks. An object is placed in the tree before further components are
 * attached, so their hooks already see its parent and scene. Destruction here only marks and
 * queues; `SceneManager::FlushDestroyed` later runs the hooks and frees the memory.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/routines/routine_runner.h"
#include "engine/scene/object_lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine {

// The transform becomes the first component, at index 0; cloning relies on this and starts its own
// loop at 1.
Object::Object(std::string name, Scene* scene, bool rect) : name_(std::move(name)), scene_(scene) {
  auto transform = rect ? ObjectLifecycle::MakeRectTransform() : std::make_unique<Transform>();
  transform->object_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

Object::~Object() {
  MarkDead();
  for (auto& component : components_) component->MarkDead();
}

Object& Object::Create(std::string name, Transform* parent, bool rect) {
  Scene& scene = parent ? *parent->GetObject().GetScene() : SceneManager::Active();
  std::unique_ptr<Object> made(new Object(std::move(name), &scene, rect));
  Object& object = *made;
  if (parent) {
    object.activeInHierarchy_ = parent->GetObject().ActiveInHierarchy();
    object.transform_->parent_ = parent;
    parent->children_.push_back(object.transform_);
    parent->GetObject().children_.push_back(std::move(made));
  } else {
    scene.roots_.push_back(std::move(made));
  }
  return object;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = AddComponentQuietly(std::move(component));
  ObjectLifecycle::Wake(added);
  return added;
}

Component& Object::AddComponentQuietly(std::unique_ptr<Component> component) {
  if (destroying_) throw InvalidOperationError("cannot add a component to a destroyed object: name=" + name_);
  component->object_ = this;
  components_.push_back(std::move(component));
  return *components_.back();
}

void Object::WakeQuietComponents() {
  // Counts by index because an `Awake` may add components, and growth of the vector would
  // invalidate iterators.
  for (size_t i = 0; i < components_.size(); ++i) ObjectLifecycle::Wake(*components_[i]);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  const Transform* parent = transform_->Parent();
  // Switching on below an inactive parent passes false, so only `activeSelf_` changes and no hook
  // runs.
  ObjectLifecycle::Propagate(*this, active && (!parent || parent->GetObject().ActiveInHierarchy()));
}

void Object::Destroy(Object& object) {
  // `MarkDestroying` flags the whole subtree, so a child destroyed after its parent is not queued.
  if (object.destroying_) return;
  ObjectLifecycle::MarkDestroying(object);
  SceneManager::QueueDestroy(object);
}

void Object::Destroy(Component& component) {
  if (component.destroyed_) return;
  if (dynamic_cast<Transform*>(&component))
    throw InvalidOperationError("a transform goes only with its object: name=" + component.Name());
  component.destroyed_ = true;
  RoutineRunner::StopAllOf(component);
  component.MarkDead();
  // An object on its way out runs the component's hooks and frees it along with the rest.
  if (!component.GetObject().IsDestroying()) SceneManager::QueueDestroy(component);
}

}  // namespace Engine
