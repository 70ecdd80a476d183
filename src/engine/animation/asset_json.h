#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/serializer.h"

/// Strict reading of the animation assets' JSON. Every failure is a FormatError that names `where`.
namespace Engine::AssetJson {

/// Throws unless `json` is an object whose keys are all among `known`.
void ExpectObject(const Json& json, std::initializer_list<std::string_view> known, const std::string& where);

/// The member `key`; throws when it is missing or of the wrong kind.
std::string String(const Json& json, const char* key, const std::string& where);
float Number(const Json& json, const char* key, const std::string& where);

/// The member `key`, or `fallback` when it is missing; throws when it is of the wrong kind.
std::string String(const Json& json, const char* key, const std::string& where, const std::string& fallback);
float Number(const Json& json, const char* key, const std::string& where, float fallback);
int Integer(const Json& json, const char* key, const std::string& where, int fallback);
bool Boolean(const Json& json, const char* key, const std::string& where, bool fallback);

/// The member `key` as a list; an empty list when it is missing.
const Json& List(const Json& json, const char* key, const std::string& where);

}  // namespace Engine::AssetJson
