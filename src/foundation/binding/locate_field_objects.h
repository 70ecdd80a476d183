#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/events/serialized_event_extensions.h"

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

  /// Turns off the scene listeners of the named fields' controls: a button's click event, a toggle's value-changed
  /// event; fields of other types are skipped. An empty button or toggle field throws NullError, so bind first.
  ///   DisablePersistentListenersOnFields(*this, &SettingsPanel::CloseButton, &SettingsPanel::SoundToggle);
  template <class T, class... Members>
  static void DisablePersistentListenersOnFields(T& source, Members T::*... fields) {
    (DisableField(source.*fields), ...);
  }

 private:
  static void Bind(Engine::Component& owner, Engine::Transform& root);

  static void DisableField(const Engine::Handle<Engine::Button>& button) {
    Extensions::DisablePersistentListeners(button.Required().OnClick);
  }
  static void DisableField(const Engine::Handle<Engine::Toggle>& toggle) {
    Extensions::DisablePersistentListeners(toggle.Required().OnValueChanged);
  }
  template <class V>
  static void DisableField(const V&) {}
};

}  // namespace Kelvorin::Extended::Common::Utilities
