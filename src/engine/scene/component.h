#pragma once

#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_info.h"

namespace Engine {

class Object;
class Transform;
class ObjectLifecycle;

/// Base of all behaviour attached to scene objects.
///
/// Hooks run in this order: `Awake` (once, synchronously, at creation or first activation, never on an inactive
/// object), `OnEnable`, `Start` (before the first `Update`), `Update` and `LateUpdate` every frame, `OnDisable`,
/// `OnDestroy`. An exception leaving a hook is reported and ends only that call.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Object& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  /// The name of the object it sits on.
  const std::string& Name() const;

  /// Enabled is the component's own switch; the object's active state is separate.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;

  /// Runs the routine at once up to its first wait. It then runs while this component's object is active, also while
  /// the component itself is disabled, and dies when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  /// Also allowed from inside the routine itself; it then ends at its next wait.
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  /// The class's field table; every component class overrides it through `ComponentOf`.
  virtual const TypeInfo& Type() const;
  static void Describe(Fields<Component>& fields);

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class ObjectLifecycle;
  friend class SceneManager;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool destroyHooked_ = false;
  /// Whether OnEnable ran last (and OnDisable has not), so the pair always balances.
  bool enableCalled_ = false;
};

const TypeInfo& ComponentType();

/// The table of a component class: built once from `T::Describe`, inheriting the base's fields and operations.
template <class T>
const TypeInfo& TypeOf();

/// CRTP base that gives a component class its table. `class Button : public ComponentOf<Button, Selectable>`.
template <class Self, class Base = Component>
class ComponentOf : public Base {
 public:
  using BaseType = Base;
  using Base::Base;
  const TypeInfo& Type() const override { return TypeOf<Self>(); }
};

/// The name scene data and messages give a component class: its own bare name, or its `SceneTypeName` where the bare
/// name is already another class's.
template <class T>
std::string ComponentTypeName() {
  if constexpr (requires { T::SceneTypeName; }) {
    return std::string(T::SceneTypeName);
  } else {
    return TypeName<T>();
  }
}

template <class T>
const TypeInfo& TypeOf() {
  if constexpr (std::is_same_v<T, Component>) {
    return ComponentType();
  } else {
    static const TypeInfo info = [] {
      TypeInfo made{.Name = ComponentTypeName<T>(), .Base = &TypeOf<typename T::BaseType>()};
      // A class without a Describe of its own adds no fields.
      if constexpr (requires(Fields<T>& fields) { T::Describe(fields); }) {
        Fields<T> fields(made);
        T::Describe(fields);
      }
      if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        made.Create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
      return made;
    }();
    return info;
  }
}

}  // namespace Engine
