#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Services {

/// A configuration as the service keeps it: key → text.
using FlatConfig = std::map<std::string, std::string, std::less<>>;

/// Reads a flat JSON object: strings as they are, whole numbers in decimal, other numbers in shortest form, true and
/// false as "true" and "false". Throws `Engine::FormatError` for text that is not JSON, a root that is not an object,
/// or a value that is null, an array or an object, naming the key.
FlatConfig ParseFlatConfig(std::string_view text);
std::string WriteFlatConfig(const FlatConfig& config);

}  // namespace Services
