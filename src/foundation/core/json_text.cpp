/*
 * Writes JSON with short floats and turns the parser's exceptions into the engine's own.
 */
#include "foundation/core/json_text.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/failure.h"
#include "foundation/core/text.h"

namespace Kelvorin {

namespace {

// Walks arrays and objects recursively. 0.10000000149011612 equals a float, prints as "0.1" and is
// stored as the double 0.1; a number that no float equals exactly stays as it is.
void ShortenFloats(Engine::Json& value) {
  if (value.is_number_float()) {
    const double number = value.get<double>();
    const auto single = static_cast<float>(number);
    if (std::isfinite(number) && static_cast<double>(single) == number)
      value = std::strtod(ToText(single).c_str(), nullptr);
  } else if (value.is_structured()) {
    for (auto& item : value) ShortenFloats(item);
  }
}

}  // namespace

std::string DumpJson(Engine::Json value, int indent) {
  ShortenFloats(value);
  // Invalid UTF-8 is written as the replacement character instead of throwing.
  return value.dump(indent, ' ', false, Engine::Json::error_handler_t::replace);
}

Engine::Json ParseJson(std::string_view text) {
  try {
    return Engine::Json::parse(text);
  } catch (const Engine::Json::exception& error) {
    throw Engine::FormatError(std::string("malformed JSON: ") + error.what());
  }
}

}  // namespace Kelvorin
