/*
 * Holds the loaded scenes in one registry, searches them, and drives the component passes of a
 * frame. Each pass takes a snapshot of the active components and tests every one again just before
 * its hook, since earlier hooks may have switched it off or destroyed it. Destroying and unloading
 * only queue work during the frame. `FlushDestroyed` then runs the hooks, frees the objects and
 * last of all drops the unloaded scenes, so it must not run while a pass still holds its snapshot.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <sstream>

#include "engine/routines/routine_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/object_lifecycle.h"

namespace Engine {
namespace {

struct Registry {
  // Kept apart from `scenes`, so dropping unloaded scenes cannot remove it.
  std::unique_ptr<Scene> kept = std::make_unique<Scene>("Kept");
  std::vector<std::unique_ptr<Scene>> scenes;
  // Not owned; null when no scene is active, until `Active` makes one.
  Scene* active = nullptr;
  std::vector<Object*> destroyedObjectsRaw;
  std::vector<Component*> destroyedComponents;
  std::vector<Scene*> unloading;
};

// The local static is built on first use, so callers do not depend on the order in which globals
// are initialised.
Registry& State() {
  static Registry registry;
  return registry;
}

void Collect(const Object& node, bool enabledOnly, std::vector<Component*>& out) {
  // An inactive node ends the walk, since nothing below it can be active in the hierarchy.
  if (!node.ActiveInHierarchy()) return;
  for (const auto& component : node.Components())
    if (component->IsAlive() && (!enabledOnly || component->Enabled())) out.push_back(component.get());
  for (const Transform* child : node.GetTransform().Children()) Collect(child->GetObject(), enabledOnly, out);
}

// Depth first, a node before its children, so the first match in hierarchy order wins.
Object* FindIn(const Object& node, const std::string& name, bool includeInactive) {
  if (!includeInactive && !node.ActiveInHierarchy()) return nullptr;
  if (node.Name() == name && node.IsAlive()) return const_cast<Object*>(&node);
  for (const Transform* child : node.GetTransform().Children())
    if (Object* found = FindIn(child->GetObject(), name, includeInactive)) return found;
  return nullptr;
}

}  // namespace

Scene::~Scene() = default;

Object* Scene::FindObject(const std::string& name, bool includeInactive) const {
  for (const auto& root : roots_)
    if (Object* found = FindIn(*root, name, includeInactive)) return found;
  return nullptr;
}

// For "A/B", takes the first live root named A, then its first live child named B. The choice at
// each level is final: a second root named A is not tried when the first has no B. Inactive
// objects match too, and an empty path gives nullptr because no name is read from it.
Object* Scene::FindPath(const std::string& path) const {
  std::stringstream parts(path);
  std::string name;
  const Object* node = nullptr;
  while (std::getline(parts, name, '/')) {
    const Object* next = nullptr;
    if (!node) {
      for (const auto& root : roots_)
        if (root->Name() == name && root->IsAlive()) {
          next = root.get();
          break;
        }
    } else {
      for (const Transform* child : node->GetTransform().Children())
        if (child->GetObject().Name() == name && child->IsAlive()) {
          next = &child->GetObject();
          break;
        }
    }
    if (!next) return nullptr;
    node = next;
  }
  return const_cast<Object*>(node);
}

Scene& SceneManager::Active() {
  Registry& state = State();
  if (!state.active) return CreateScene("Untitled", true);
  return *state.active;
}

Scene& SceneManager::CreateScene(const std::string& name, bool additive) {
  Registry& state = State();
  if (!additive && state.active) Unload(*state.active);
  // Scenes are held by pointer, so growth of the vector leaves `active` and other `Scene*` values
  // valid.
  state.scenes.push_back(std::make_unique<Scene>(name));
  state.active = state.scenes.back().get();
  return *state.active;
}

void SceneManager::SetActive(Scene& scene) { State().active = &scene; }

void SceneManager::Unload(Scene& scene) {
  Registry& state = State();
  // `Destroy` only marks and queues, so `roots_` does not change under this loop.
  for (const auto& root : scene.roots_) Object::Destroy(*root);
  if (std::find(state.unloading.begin(), state.unloading.end(), &scene) == state.unloading.end())
    state.unloading.push_back(&scene);
  // A root object made later in the frame then goes to a fresh scene from `Active`, not to the one
  // being unloaded.
  if (state.active == &scene) state.active = nullptr;
}

void SceneManager::KeepAcrossLoads(Object& object) {
  Scene& kept = Kept();
  if (object.scene_ == &kept) return;
  // The lookup below finds the object only among its scene's roots, so it must be detached from
  // its parent first.
  if (object.GetTransform().Parent()) object.GetTransform().SetParent(nullptr, true);
  auto& roots = object.scene_->roots_;
  auto found = std::find_if(roots.begin(), roots.end(), [&](const auto& o) { return o.get() == &object; });
  kept.roots_.push_back(std::move(*found));
  roots.erase(found);
  // Every node stores its scene, and `Object::Create` reads it from the parent, so the whole
  // subtree has to be updated.
  const auto moveScene = [&](const auto& self, Object& node) -> void {
    node.scene_ = &kept;
    for (Transform* child : node.GetTransform().Children()) self(self, child->GetObject());
  };
  moveScene(moveScene, object);
}

Scene& SceneManager::Kept() { return *State().kept; }

std::vector<Scene*> SceneManager::Loaded() {
  Registry& state = State();
  std::vector<Scene*> loaded{state.kept.get()};
  for (const auto& scene : state.scenes)
    if (std::find(state.unloading.begin(), state.unloading.end(), scene.get()) == state.unloading.end())
      loaded.push_back(scene.get());
  return loaded;
}

Object* SceneManager::FindObject(const std::string& name) {
  for (Scene* scene : Loaded())
    if (Object* found = scene->FindObject(name)) return found;
  return nullptr;
}

std::vector<Component*> SceneManager::ActiveComponents(bool enabledOnly) {
  std::vector<Component*> components;
  for (Scene* scene : Loaded())
    for (const auto& root : scene->Roots()) Collect(*root, enabledOnly, components);
  return components;
}

void SceneManager::Update() {
  // Memory is freed only at the end of the frame, so the pointers stay valid; liveness tells the rest.
  const auto components = ActiveComponents();
  // Every `Start` in the snapshot comes before the first `Update`. A component added by one of
  // these hooks is not in the list and waits for the next call.
  for (Component* component : components) {
    if (component->started_ || !component->IsActiveAndEnabled()) continue;
    component->started_ = true;
    Guarded([&] { component->Start(); });
  }
  for (Component* component : components)
    if (component->started_ && component->IsActiveAndEnabled()) Guarded([&] { component->Update(); });
}

void SceneManager::LateUpdate() {
  // This snapshot is newer than the one in `Update`, so `started_` holds back components added
  // since: one added during an `Update` gets its first `LateUpdate` a frame later, after its
  // `Start`.
  for (Component* component : ActiveComponents())
    if (component->started_ && component->IsActiveAndEnabled()) Guarded([&] { component->LateUpdate(); });
}

void SceneManager::BroadcastPause(bool paused) {
  // Unlike the frame passes, this also reaches components that have not started.
  for (Component* component : ActiveComponents())
    if (component->IsActiveAndEnabled()) Guarded([&] { component->OnApplicationPause(paused); });
}

void SceneManager::BroadcastQuit() {
  for (Component* component : ActiveComponents())
    if (component->IsActiveAndEnabled()) Guarded([&] { component->OnApplicationQuit(); });
}

void SceneManager::QueueDestroy(Object& object) { State().destroyedObjectsRaw.push_back(&object); }

void SceneManager::QueueDestroy(Component& component) { State().destroyedComponents.push_back(&component); }

void SceneManager::FlushDestroyed() {
  Registry& state = State();
  // Hooks may destroy more; keep going until nothing is left.
  while (!state.destroyedObjectsRaw.empty() || !state.destroyedComponents.empty()) {
    // Components go before objects, because freeing an object frees its components with it.
    // Emptying the queue by exchange lets hooks add new entries without disturbing this loop.
    auto components = std::exchange(state.destroyedComponents, {});
    for (Component* component : components) {
      ObjectLifecycle::RunDestroyHooks(*component);
      auto& owned = component->object_->components_;
      std::erase_if(owned, [&](const auto& c) { return c.get() == component; });
    }
    auto objects = std::exchange(state.destroyedObjectsRaw, {});
    // Hooks for all objects of this round run before the first of them is freed.
    for (Object* object : objects) ObjectLifecycle::RunDestroyHooks(*object);
    // Free from the outermost in; an object whose ancestor is also queued goes with it.
    for (Object* object : objects) {
      // If a child C is destroyed and then its parent P, the list is C, P: C is skipped here, and
      // erasing P frees both.
      bool underQueued = false;
      for (const Transform* node = object->GetTransform().Parent(); node && !underQueued; node = node->Parent())
        underQueued = std::find(objects.begin(), objects.end(), &node->GetObject()) != objects.end();
      if (underQueued) continue;
      Transform* parent = object->GetTransform().Parent();
      if (parent) {
        // The transform's list must be cleaned first, since the next erase frees the object and
        // its transform.
        std::erase(parent->children_, &object->GetTransform());
        std::erase_if(parent->GetObject().children_, [&](const auto& o) { return o.get() == object; });
      } else {
        std::erase_if(object->scene_->roots_, [&](const auto& o) { return o.get() == object; });
      }
    }
  }
  // Scenes go only after their objects, whose removal above still uses `scene_->roots_`.
  for (Scene* scene : std::exchange(state.unloading, {}))
    std::erase_if(state.scenes, [&](const auto& s) { return s.get() == scene; });
}

void SceneManager::Reset() {
  RoutineRunner::Clear();
  Registry& state = State();
  // Scenes already unloading are not in `Loaded`, but their objects are queued and go in the same
  // flush.
  for (Scene* scene : Loaded()) Unload(*scene);
  FlushDestroyed();
  state.kept = std::make_unique<Scene>("Kept");
  // Also drops a scene that a destroy hook brought into being by making a root object.
  state.scenes.clear();
  state.active = nullptr;
}

}  // namespace Engine
