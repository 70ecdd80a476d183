/*
 * Turns theme JSON into two lookup tables, one of colours and one of styles, and answers lookups
 * by name from them. Parse checks each entry before storing it and throws at the first bad one, so
 * no half-read theme gets out. Resolve uses the colour table to swap a "$name" text for the stored
 * colour value.
 */
#include "engine/assets/theme.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace Engine {

Theme Theme::Parse(const Json& json, const std::string& file) {
  if (!json.is_object()) throw FormatError(file + ": expected an object, found " + json.dump());
  Theme theme;
  for (const auto& [key, value] : json.items()) {
    if (key != "colors" && key != "textStyles" && key != "styles")
      throw FormatError(fmt::format("{}: unknown key {}", file, key));
    if (!value.is_object())
      throw FormatError(fmt::format("{}: {}: expected an object, found {}", file, key, value.dump()));
    for (const auto& [name, entry] : value.items()) {
      if (key == "colors") {
        // The type test comes first: get on a value that is not a string would throw the JSON
        // library's own error, without the file and colour name.
        if (!entry.is_string() || !Color::FromHex(entry.get<std::string>()))
          throw FormatError(fmt::format("{}: colors.{}: expected a colour, found {}", file, name, entry.dump()));
        theme.colors_[name] = entry;
      } else {
        if (!entry.is_object())
          throw FormatError(fmt::format("{}: {}.{}: expected field values, found {}", file, key, name, entry.dump()));
        // Both style sections fill styles_, so a "title" in each would otherwise let the later one
        // silently replace the earlier.
        if (theme.styles_.contains(name))
          throw FormatError(fmt::format("{}: {}.{}: style named twice", file, key, name));
        theme.styles_[name] = entry;
      }
    }
  }
  return theme;
}

std::shared_ptr<Theme> Theme::LoadAsset(const std::string& path) {
  return std::make_shared<Theme>(Parse(Assets::ReadJson(path), path));
}

const Json* Theme::FindColor(std::string_view name) const {
  const auto found = colors_.find(name);
  // Points into colors_, so the result must not outlive this theme.
  return found == colors_.end() ? nullptr : &*found;
}

const Json* Theme::FindStyle(std::string_view name) const {
  const auto found = styles_.find(name);
  return found == styles_.end() ? nullptr : &*found;
}

// Hands back `value` itself or an entry of the theme without a copy: readers use it at once, while both are alive.
const Json& Theme::Resolve(const Json& value, const LoadContext& context) const {
  if (!value.is_string()) return value;  // NOLINT(bugprone-return-const-ref-from-parameter)
  const auto& text = value.get_ref<const std::string&>();
  if (text.empty() || text.front() != '$') return value;  // NOLINT(bugprone-return-const-ref-from-parameter)
  // Drops the "$", so "$accent" looks up "accent".
  const Json* color = FindColor(std::string_view(text).substr(1));
  if (!color) ThrowFieldFormat(context, "a colour of the theme", value);
  return *color;
}

}  // namespace Engine
