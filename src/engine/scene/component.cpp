/*
 * Implements a component's enabled switch, its activity checks and its routine calls, mostly by
 * handing over to the owning object, ObjectLifecycle and RoutineRunner. `object_` is followed
 * without a null test, so the component must be attached to an object before these calls.
 */
#include "engine/scene/component.h"

#include "engine/routines/routine_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/object_lifecycle.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }

const std::string& Component::Name() const { return object_->Name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The switch is already stored here, so on an inactive object it is remembered without running
  // hooks, and a hook that sets the same value again returns early.
  if (!object_->ActiveInHierarchy() || destroyed_) return;
  if (enabled) {
    ObjectLifecycle::Wake(*this);
  } else {
    ObjectLifecycle::Disable(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineRunner::Start(*this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) {
  // A routine of another component is left running, and an empty or expired handle does nothing.
  if (auto state = handle.State(); state && state->host == this) RoutineRunner::Stop(state);
}

void Component::StopAllRoutines() { RoutineRunner::StopAllOf(*this); }

const TypeInfo& ComponentType() {
  // Built on the first call and then shared. It names no base, being the root that the tables from
  // `TypeOf` lead back to.
  static const TypeInfo info = [] {
    TypeInfo made{.Name = "Component"};
    Fields<Component> fields(made);
    Component::Describe(fields);
    return made;
  }();
  return info;
}

const TypeInfo& Component::Type() const { return ComponentType(); }

void Component::Describe(Fields<Component>& fields) {
  fields.Property<bool>("enabled", &Component::Enabled, &Component::SetEnabled);
}

}  // namespace Engine
