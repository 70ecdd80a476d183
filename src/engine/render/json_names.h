#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"

namespace Engine {

/// The entry of `names` that `value` spells. Throws FormatError "<field>: expected one of ..." otherwise.
template <class E, size_t N>
E ReadJsonName(const nlohmann::json& value, const std::pair<E, const char*> (&names)[N], std::string_view field) {
  if (value.is_string())
    for (const auto& [entry, name] : names)
      if (value.get<std::string>() == name) return entry;
  std::string known;
  for (const auto& [entry, name] : names) known += known.empty() ? name : fmt::format(", {}", name);
  throw FormatError(fmt::format("{}: expected one of {}, got {}", field, known, value.dump()));
}

}  // namespace Engine
