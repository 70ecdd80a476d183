#pragma once

#include "engine/scene/scene_event.h"
#include "foundation/events/public_event.h"

namespace Kelvorin::Extended::Common::Extensions {

inline namespace SerializedEventExtensions {

/// Turns off every scene listener of `source`, by index; the entries stay in place, off for the event's life.
/// Code listeners are untouched.
template <class... Args>
void DisablePersistentListeners(Engine::SceneEvent<Args...>& source) {
  auto& listeners = source.Persistent();
  for (size_t i = 0; i < listeners.size(); ++i) listeners[i].On = false;
}

template <class... Args>
void DisablePersistentListeners(Data::PublicEvent<Args...>& source) {
  DisablePersistentListeners(source.Raised);
}

}  // namespace SerializedEventExtensions

}  // namespace Kelvorin::Extended::Common::Extensions
