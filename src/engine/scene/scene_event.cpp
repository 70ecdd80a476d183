/*
 * Reads, writes and calls the listeners that scene data stores by target, component type and
 * method name. Names are resolved to operations through the component's type table at each call,
 * not when the listener is read. A name that matches nothing therefore gives at most a warning on
 * reading but an exception on calling.
 */
#include "engine/scene/scene_event.h"

#include "engine/scene/object.h"
#include "platform/log.h"

namespace Engine {

// Calls the first live component, in component order, that has the operation; an empty `Component`
// accepts any type. An absent target is skipped silently. `argumentType` must be set whenever
// `argument` is, as it is dereferenced then.
void InvokePersistent(const PersistentListener& listener, const void* argument, const std::type_info* argumentType) {
  Object* target = listener.Target.Get();
  if (!target) return;
  for (const auto& component : target->Components()) {
    if (!component->IsAlive()) continue;
    const TypeInfo& type = component->Type();
    if (!listener.Component.empty() && type.Name != listener.Component) continue;
    const OperationInfo* operation = type.FindOperation(listener.Method);
    if (!operation) continue;
    // A stored argument wins over the one passed by the event.
    if (listener.Argument) {
      operation->InvokeConstant(component.get(), *listener.Argument, nullptr);
    } else if (!operation->Argument || !argument) {
      // The operation wants a value but the event has none, so it is given a null `Json`.
      if (operation->Argument) {
        operation->InvokeConstant(component.get(), Json(), nullptr);
      } else {
        operation->InvokeDynamic(component.get(), nullptr, typeid(void));
      }
    } else if (!operation->InvokeDynamic(component.get(), argument, *argumentType)) {
      throw ArgumentError("listener argument does not fit: method=" + listener.Method + ", target=" + target->Name());
    }
    // Returning here means one call per listener, and the component list, which the operation may
    // have changed, is not walked further.
    return;
  }
  throw InvalidOperationError("no operation for listener: method=" + listener.Method + ", target=" + target->Name());
}

void ReadPersistentListeners(const Json& json, std::vector<PersistentListener>& listeners, LoadContext& context) {
  if (!json.is_array()) ThrowFieldFormat(context, "a list of listeners", json);
  // Cleared only after the array check, so the new entries replace the old list instead of adding
  // to it.
  listeners.clear();
  for (const Json& entry : json) {
    if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string())
      ThrowFieldFormat(context, "{\"target\", \"method\"}", entry);
    PersistentListener listener;
    Serializer<Handle<Object>>::Read(entry.value("target", Json()), listener.Target, context);
    listener.Component = entry.value("component", "");
    listener.Method = entry["method"].get<std::string>();
    if (entry.contains("argument")) listener.Argument = entry["argument"];
    listener.On = entry.value("on", true);
    if (Object* target = listener.Target.Get()) {
      bool found = false;
      for (const auto& component : target->Components())
        found = found || ((listener.Component.empty() || component->Type().Name == listener.Component) &&
                          component->Type().FindOperation(listener.Method));
      // An object with nothing but its transform has a size of 1 and draws no warning.
      if (!found && !target->Components().empty() && target->Components().size() > 1)
        Platform::Log::Warning(context.Where() + ": no component of " + target->Name() + " has " + listener.Method);
    }
    listeners.push_back(std::move(listener));
  }
}

// Leaves out what the reader fills in by default: with no component, no argument and `On` true, an
// entry holds just "target" and "method".
Json WritePersistentListeners(const std::vector<PersistentListener>& listeners) {
  Json out = Json::array();
  for (const PersistentListener& listener : listeners) {
    Json entry = {{"target", ReferencePath(listener.Target.Get())}, {"method", listener.Method}};
    if (!listener.Component.empty()) entry["component"] = listener.Component;
    if (listener.Argument) entry["argument"] = *listener.Argument;
    if (!listener.On) entry["on"] = false;
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace Engine
