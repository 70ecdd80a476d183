/*
 * Forwards deep name lookups to the hierarchy search, turning the found node into its object for
 * the Object overload, and runs delayed actions as a routine on their owner.
 */
#include "foundation/binding/entity_utils.h"

#include "foundation/binding/hierarchy_search.h"

namespace Kelvorin::SDK::Utilities::EntityUtils {

namespace {

Engine::Routine InvokeAfter(std::function<void()> action, float delay) {
  if (delay > 0) {
    co_await Engine::WaitForSeconds{delay};
  } else {
    co_await Engine::WaitForNextFrame{};
  }
  action();
}

}  // namespace

Engine::Transform* GetDeepChild(Engine::Transform& source, std::string_view name) {
  return Extended::Common::Extensions::FindNameChild(source, name);
}

Engine::Object* GetDeepChild(Engine::Object& source, std::string_view name) {
  Engine::Transform* node = GetDeepChild(source.GetTransform(), name);
  return node ? &node->GetObject() : nullptr;
}

Engine::RoutineHandle StartDelayedAction(Engine::Component& owner, std::function<void()> action, float delay) {
  // The action moves into the routine's by-value parameter, so the routine owns it and it outlives
  // this call; references it captured must last as long.
  return owner.StartRoutine(InvokeAfter(std::move(action), delay));
}

}  // namespace Kelvorin::SDK::Utilities::EntityUtils
