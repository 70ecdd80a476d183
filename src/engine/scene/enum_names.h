#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/failure.h"

namespace Engine {

/// Each enumeration that scene data, messages or stored values spell by name specialises this with
/// `static constexpr std::pair<E, const char*> Table[] = {...};`.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::Table; };

template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& [entry, name] : EnumNames<E>::Table)
    if (entry == value) return name;
  return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  for (const auto& [entry, name] : EnumNames<E>::Table)
    if (text == name) return entry;
  return std::nullopt;
}

}  // namespace Engine
