#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/serializer.h"

namespace Engine {

/// Finds a shared asset (a mesh, a material, a render texture) by the name scene data gives it. The content layer
/// installs the lookup; until it does, scene data can name no asset of that kind.
template <class T>
struct SceneAssets {
  /// Null for a name it doesn't know.
  static inline std::function<std::shared_ptr<T>(const std::string& name)> Find;
};

/// Shared assets read as a name through `SceneAssets<T>`, or null for none. They are written as null, since an
/// asset made in code has no name; a clone shares the asset.
template <class T>
struct Serializer<std::shared_ptr<T>> {
  static void Read(const Json& json, std::shared_ptr<T>& value, LoadContext& context) {
    if (json.is_null() || (json.is_string() && json.get_ref<const std::string&>().empty())) {
      value = nullptr;
      return;
    }
    if (!json.is_string()) ThrowFieldFormat(context, "an asset name", json);
    std::shared_ptr<T> found = SceneAssets<T>::Find ? SceneAssets<T>::Find(json.get<std::string>()) : nullptr;
    if (!found) ThrowFieldFormat(context, "the name of a known " + TypeName<T>(), json);
    value = std::move(found);
  }
  static Json Write(const std::shared_ptr<T>&) { return nullptr; }
  static void Remap(std::shared_ptr<T>&, const CloneMap&) {}
};

}  // namespace Engine
