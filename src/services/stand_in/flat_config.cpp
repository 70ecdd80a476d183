/*
 * Converts between JSON text and a flat map of text values. Reading turns each scalar into text
 * and rejects anything nested or null; writing stores each value as a JSON string. A number 5 is
 * therefore read as "5", written back as a string, and read as "5" again.
 */
#include "services/stand_in/flat_config.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"

namespace Services {

FlatConfig ParseFlatConfig(std::string_view text) {
  // With exceptions turned off the parser returns a discarded value for bad text, which becomes
  // the one error type callers catch.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw Engine::FormatError("not JSON");
  if (!json.is_object()) throw Engine::FormatError("expected an object of keys and values");
  FlatConfig config;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string())
      config[key] = value.get<std::string>();
    else if (value.is_boolean())
      config[key] = value.get<bool>() ? "true" : "false";
    else if (value.is_number_unsigned())
      config[key] = fmt::format("{}", value.get<std::uint64_t>());
    else if (value.is_number_integer())
      config[key] = fmt::format("{}", value.get<std::int64_t>());
    else if (value.is_number_float())
      config[key] = fmt::format("{}", value.get<double>());
    else
      throw Engine::FormatError(fmt::format("{}: expected a text, a number, true or false", key));
  }
  return config;
}

std::string WriteFlatConfig(const FlatConfig& config) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : config) json[key] = value;
  // Invalid UTF-8 is replaced rather than thrown on, which dump would do by default.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace Services
