#pragma once

#include <memory>

#include "engine/scene/type_info.h"

namespace Tessary {

/// Reads a shared element that content writes inline, as an object, rather than as a resource path.
template <class T>
struct InlineElementSerializer {
  static void Read(const Engine::Json& json, std::shared_ptr<T>& value, Engine::LoadContext& context) {
    if (json.is_null()) {
      value = nullptr;
      return;
    }
    value = std::make_shared<T>();
    Engine::Serializer<T>::Read(json, *value, context);
  }
  static Engine::Json Write(const std::shared_ptr<T>& value) {
    return value ? Engine::Serializer<T>::Write(*value) : Engine::Json(nullptr);
  }
  static void Remap(std::shared_ptr<T>&, const Engine::CloneMap&) {}
};

}  // namespace Tessary
