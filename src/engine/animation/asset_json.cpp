/*
 * Reads members of a JSON object one at a time, converting each, falling back or throwing. The
 * readers look a member up through a pointer that is null when it is missing, then test its kind
 * before converting it, so a wrong kind is reported in this namespace's own words. The caller's
 * `where` text goes along through the calls to head each message.
 */
#include "engine/animation/asset_json.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine::AssetJson {
namespace {

[[noreturn]] void Fail(const std::string& where, const char* key, const char* expected, const Json& found) {
  throw FormatError(where + ": \"" + key + "\" must be " + expected + ", found " + found.dump());
}

// A member written as null still counts as present, so the readers reject it for its kind instead
// of taking the fallback. The pointer aims into `json` and must not outlive it.
const Json* Member(const Json& json, const char* key) {
  const auto found = json.find(key);
  return found == json.end() ? nullptr : &*found;
}

const Json& Required(const Json& json, const char* key, const std::string& where) {
  const Json* member = Member(json, key);
  if (!member) throw FormatError(where + ": \"" + key + "\" is missing");
  return *member;
}

std::string AsString(const Json& value, const char* key, const std::string& where) {
  if (!value.is_string()) Fail(where, key, "a text", value);
  return value.get<std::string>();
}

float AsNumber(const Json& value, const char* key, const std::string& where) {
  // Whole numbers pass too: 3 reads as 3.0, while the text "3" throws.
  if (!value.is_number()) Fail(where, key, "a number", value);
  return value.get<float>();
}

}  // namespace

// Catches misspelt keys, which the readers with a fallback would take for a missing member. Known
// keys may be absent here.
void ExpectObject(const Json& json, std::initializer_list<std::string_view> known, const std::string& where) {
  if (!json.is_object()) throw FormatError(where + ": expected an object, found " + json.dump());
  for (const auto& [key, value] : json.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      throw FormatError(fmt::format("{}: unknown member \"{}\"", where, key));
}

std::string String(const Json& json, const char* key, const std::string& where) {
  return AsString(Required(json, key, where), key, where);
}

float Number(const Json& json, const char* key, const std::string& where) {
  return AsNumber(Required(json, key, where), key, where);
}

std::string String(const Json& json, const char* key, const std::string& where, const std::string& fallback) {
  const Json* member = Member(json, key);
  return member ? AsString(*member, key, where) : fallback;
}

float Number(const Json& json, const char* key, const std::string& where, float fallback) {
  const Json* member = Member(json, key);
  return member ? AsNumber(*member, key, where) : fallback;
}

int Integer(const Json& json, const char* key, const std::string& where, int fallback) {
  const Json* member = Member(json, key);
  if (!member) return fallback;
  // Goes by how the number was written: 3 passes, 3.0 was parsed as floating point and throws.
  if (!member->is_number_integer()) Fail(where, key, "a whole number", *member);
  return member->get<int>();
}

bool Boolean(const Json& json, const char* key, const std::string& where, bool fallback) {
  const Json* member = Member(json, key);
  if (!member) return fallback;
  if (!member->is_boolean()) Fail(where, key, "true or false", *member);
  return member->get<bool>();
}

const Json& List(const Json& json, const char* key, const std::string& where) {
  // Static because the function returns a reference; a local array would be gone before the caller
  // read it.
  static const Json empty = Json::array();
  const Json* member = Member(json, key);
  if (!member) return empty;
  if (!member->is_array()) Fail(where, key, "a list", *member);
  return *member;
}

}  // namespace Engine::AssetJson
