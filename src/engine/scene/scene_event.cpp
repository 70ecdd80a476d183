#include "engine/scene/scene_event.h"

#include "engine/scene/object.h"
#include "platform/log.h"

namespace Engine {

void InvokePersistent(const PersistentListener& listener, const void* argument, const std::type_info* argumentType) {
  Object* target = listener.target.Get();
  if (!target) return;
  for (const auto& component : target->Components()) {
    if (!component->IsAlive()) continue;
    const TypeInfo& type = component->Type();
    if (!listener.component.empty() && type.name != listener.component) continue;
    const OperationInfo* operation = type.FindOperation(listener.method);
    if (!operation) continue;
    if (listener.argument) {
      operation->invokeConstant(component.get(), *listener.argument, nullptr);
    } else if (!operation->argument || !argument) {
      if (operation->argument) {
        operation->invokeConstant(component.get(), Json(), nullptr);
      } else {
        operation->invokeDynamic(component.get(), nullptr, typeid(void));
      }
    } else if (!operation->invokeDynamic(component.get(), argument, *argumentType)) {
      throw ArgumentError("listener argument does not fit: method=" + listener.method + ", target=" + target->Name());
    }
    return;
  }
  throw InvalidOperationError("no operation for listener: method=" + listener.method + ", target=" + target->Name());
}

void ReadPersistentListeners(const Json& json, std::vector<PersistentListener>& listeners, LoadContext& context) {
  if (!json.is_array()) ThrowFieldFormat(context, "a list of listeners", json);
  listeners.clear();
  for (const Json& entry : json) {
    if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string())
      ThrowFieldFormat(context, "{\"target\", \"method\"}", entry);
    PersistentListener listener;
    Serializer<Handle<Object>>::Read(entry.value("target", Json()), listener.target, context);
    listener.component = entry.value("component", "");
    listener.method = entry["method"].get<std::string>();
    if (entry.contains("argument")) listener.argument = entry["argument"];
    listener.on = entry.value("on", true);
    if (Object* target = listener.target.Get()) {
      bool found = false;
      for (const auto& component : target->Components())
        found = found || ((listener.component.empty() || component->Type().name == listener.component) &&
                          component->Type().FindOperation(listener.method));
      if (!found && !target->Components().empty() && target->Components().size() > 1)
        Platform::Log::Warning(context.Where() + ": no component of " + target->Name() + " has " + listener.method);
    }
    listeners.push_back(std::move(listener));
  }
}

Json WritePersistentListeners(const std::vector<PersistentListener>& listeners) {
  Json out = Json::array();
  for (const PersistentListener& listener : listeners) {
    Json entry = {{"target", ReferencePath(listener.target.Get())}, {"method", listener.method}};
    if (!listener.component.empty()) entry["component"] = listener.component;
    if (listener.argument) entry["argument"] = *listener.argument;
    if (!listener.on) entry["on"] = false;
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace Engine
