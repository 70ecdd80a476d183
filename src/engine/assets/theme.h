#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/serializer.h"

namespace Engine {

/// The shared look of every screen: named colours and named styles, from one file.
///
///   {"colors": {"accent": "#E07A5F"}, "textStyles": {"title": {"size": 48, "color": "$accent"}}}
///
/// A text "$accent" in any field of scene data stands for the colour. A style is a set of field values that a
/// component naming it (`"style": "title"`) takes under its own; "styles" holds styles for any other component and
/// shares one name space with "textStyles".
class Theme {
 public:
  static constexpr const char* kPath = "theme.json";

  /// Throws `FormatError` naming `file` for a malformed theme.
  static Theme Parse(const Json& json, const std::string& file);
  static std::shared_ptr<Theme> LoadAsset(const std::string& path);

  /// The colour's "#RRGGBB" text; nullptr when the theme has none of that name.
  const Json* FindColor(std::string_view name) const;
  /// The style's field values; nullptr when none.
  const Json* FindStyle(std::string_view name) const;

  /// A "$name" text as the colour it names; any other value as it is. An unknown name throws `FormatError` at
  /// `context`.
  const Json& Resolve(const Json& value, const LoadContext& context) const;

 private:
  Json colors_ = Json::object();
  Json styles_ = Json::object();
};

}  // namespace Engine
