#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Kelvorin::Extended::Common::Utilities {

/// Binds a component's reference fields to the nodes of a tree by name, so a screen whose children are named like
/// its fields fills them in one call.
///
/// Every node of the tree is collected, the root first and inactive ones included, in hierarchy order. Each
/// reference field of the component's table (inherited ones included) takes the first node whose name equals the
/// field's exactly: an object field takes its object, a component field its component of that type. A field
/// without a namesake, or whose first namesake lacks the type, keeps its value; later namesakes are never tried.
struct LocateFieldObjects {
  template <std::derived_from<Engine::Component> T>
  static T& Perform(T& owner) {
    Bind(owner, owner.GetTransform());
    return owner;
  }
  template <std::derived_from<Engine::Component> T>
  static T& Perform(T& owner, Engine::Transform& root) {
    Bind(owner, root);
    return owner;
  }
  template <std::derived_from<Engine::Component> T>
  static T& LocateFields(T& owner) {
    return Perform(owner);
  }
  static Engine::Component& LocateObjectFields(Engine::Component& entry) { return Perform(entry); }

 private:
  static void Bind(Engine::Component& owner, Engine::Transform& root);
};

}  // namespace Kelvorin::Extended::Common::Utilities
