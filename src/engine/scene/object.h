#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

class Scene;

/// A scene object: a name, an active switch, a layer, a transform and components, in a tree.
///
/// Objects are owned by their parent (or, at the root, by their scene). Code keeps them through `Handle<Object>`.
/// `Destroy` takes effect at once for drawing and input; hooks and freeing complete at the end of the frame.
class Object : public Tracked {
 public:
  /// Makes an active object at the root of the active scene, or under `parent`. `rect` gives it a `RectTransform`.
  static Object& Create(std::string name, Transform* parent = nullptr, bool rect = false);

  /// Deep copy: current state of every object below and every component, inner references remapped, scene listeners
  /// copied and code listeners dropped. Creation hooks of the copy run inside this call when it is active.
  static Object& Instantiate(const Object& original, Transform* parent = nullptr);

  /// Destroys the object and everything below it. Safe to call twice and on an object being destroyed.
  static void Destroy(Object& object);
  static void Destroy(Component& component);

  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// The object's own switch.
  bool ActiveSelf() const { return activeSelf_; }
  /// Its own switch and all its ancestors'. Already up to date inside `OnEnable` and `OnDisable`.
  bool ActiveInHierarchy() const { return activeInHierarchy_ && !destroying_; }
  void SetActive(bool active);

  /// 0 to 31; cameras select layers by mask.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  /// A free label that searches may go by; "Untagged" until set.
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  /// True from the `Destroy` call on.
  bool IsDestroying() const { return destroying_; }

  Transform& GetTransform() const { return *transform_; }
  Scene* GetScene() const { return scene_; }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed_) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) found.push_back(match);
    return found;
  }
  /// In hierarchy order, this object first; inactive objects only when asked.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  T* GetComponentInParent() const;

  /// Adds a component; its `Awake` and `OnEnable` run inside this call when the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
  /// Adds the component without running hooks; the scene reader runs them once all fields are set.
  Component& AddComponentQuietly(std::unique_ptr<Component> component);

  /// Runs `Awake` and `OnEnable` on components that were added quietly, in order, if the object is active.
  void WakeQuietComponents();

 private:
  friend class Transform;
  friend class Scene;
  friend class ObjectLifecycle;
  friend class SceneManager;

  Object(std::string name, Scene* scene, bool rect);
  Component& Attach(std::unique_ptr<Component> component);

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  int layer_ = 0;
  std::string tag_ = "Untagged";
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  /// Owned children, in the same order as the transform's children.
  std::vector<std::unique_ptr<Object>> children_;
};

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  const auto visit = [&](const auto& self, const Object& node) -> void {
    if (!includeInactive && !node.ActiveInHierarchy()) return;
    for (T* component : node.GetComponents<T>()) found.push_back(component);
    for (const auto& child : node.children_) self(self, *child);
  };
  visit(visit, *this);
  return found;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Transform* node = transform_; node; node = node->Parent())
    if (T* found = node->GetObject().GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return object_->GetComponentInParent<T>();
}

template <class T>
template <class V>
bool Fields<T>::BindHandle(Handle<V>& handle, Object& node) {
  if constexpr (std::is_same_v<V, Object>) {
    handle = &node;
    return true;
  } else {
    V* component = node.GetComponent<V>();
    if (!component) return false;
    handle = component;
    return true;
  }
}

}  // namespace Engine
