#pragma once

#include "engine/scene/serializer.h"
#include "engine/tween/ease.h"

namespace Engine {

/// Scene data names an ease as its enumerator is spelled ("OutQuad"), or gives its number.
template <>
struct Serializer<Ease> {
  static void Read(const Json& json, Ease& value, LoadContext& context) {
    if (json.is_number_integer() && json.get<int>() >= 0 && json.get<int>() < kEaseCount) {
      value = static_cast<Ease>(json.get<int>());
      return;
    }
    const auto parsed = json.is_string() ? ParseEase(json.get<std::string>()) : std::nullopt;
    if (!parsed) ThrowFieldFormat(context, "the name of an ease", json);
    value = *parsed;
  }
  static Json Write(Ease value) { return std::string(EaseName(value)); }
  static void Remap(Ease&, const CloneMap&) {}
};

}  // namespace Engine
