/*
 * Builds the line shared by the component loggers; the null failure path logs its line before
 * throwing, so it is written even when the exception is caught.
 */
#include "foundation/logging/component_logging.h"

namespace Kelvorin::Detail {

std::string ComponentLine(const Engine::Component& component, std::string_view separator, std::string_view text) {
  std::string line = Engine::TypeName(typeid(component));
  line += separator;
  line += text;
  line += " [";
  line += component.Name();
  line += ']';
  return line;
}

void ThrowNull(std::string_view line, const std::string& text) {
  Platform::Log::Error(line);
  throw Engine::NullError(text);
}

}  // namespace Kelvorin::Detail
