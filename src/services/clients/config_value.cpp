/*
 * Parses a remote value's text strictly on each read, throwing `Engine::FormatError` instead of
 * falling back to a default.
 */
#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/failure.h"
#include "services/clients/remote_config_client.h"

namespace Services {
namespace {

[[noreturn]] void NotA(const std::string& text, const char* type) {
  throw Engine::FormatError("remote value '" + text + "' is not " + type);
}

}  // namespace

std::int64_t ConfigValue::LongValue() const {
  std::int64_t value = 0;
  const char* end = text_.data() + text_.size();
  const auto [stop, error] = std::from_chars(text_.data(), end, value);
  // The whole text must be consumed: "12" gives 12, while "12abc" stops early and throws, as do
  // empty text, a leading space and a number beyond 64 bits.
  if (text_.empty() || error != std::errc() || stop != end) NotA(text_, "a whole number");
  return value;
}

double ConfigValue::DoubleValue() const {
  double value = 0;
  const char* end = text_.data() + text_.size();
  const auto [stop, error] = std::from_chars(text_.data(), end, value);
  if (text_.empty() || error != std::errc() || stop != end) NotA(text_, "a number");
  return value;
}

bool ConfigValue::BooleanValue() const {
  std::string lower = text_;
  // `std::tolower` needs a non-negative value, hence the unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true" || lower == "1") return true;
  if (lower == "false" || lower == "0") return false;
  NotA(text_, "true or false");
}

}  // namespace Services
