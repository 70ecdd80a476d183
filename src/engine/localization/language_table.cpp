/*
 * Reads a language file into an immutable lookup table. Parse checks the JSON field by field and
 * reports problems as FormatError, then hands the pieces to the constructor, which normalizes the
 * code and fills in a missing English name.
 */
#include "engine/localization/language_table.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"

namespace Engine {
namespace {

const std::string& RequireString(const nlohmann::json& object, const char* field) {
  const auto found = object.find(field);
  if (found == object.end() || !found->is_string()) {
    throw FormatError(std::string("A language file needs a string \"") + field + "\"");
  }
  return found->get_ref<const std::string&>();
}

}  // namespace

std::string NormalizeLanguageCode(std::string_view code) {
  const size_t first = code.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // The end search cannot fail, since a non-blank character was found above.
  code = code.substr(first, code.find_last_not_of(" \t\r\n") + 1 - first);
  std::string result(code);
  // Only ASCII letters are lowered, independent of the locale; other bytes pass unchanged.
  for (char& c : result) {
    if (c == '_') c = '-';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

LanguageTable::LanguageTable(const std::string& language, std::string name,
                             std::map<std::string, std::string, std::less<>> texts, std::string englishName)
    : language_(NormalizeLanguageCode(language)),
      name_(std::move(name)),
      englishName_(std::move(englishName)),
      texts_(std::move(texts)) {
  // Checked after normalizing, so a code made of blanks is rejected too.
  if (language_.empty()) throw ArgumentError("A language table needs a language code");
  if (englishName_.empty()) englishName_ = name_.empty() ? language_ : name_;
}

LanguageTable LanguageTable::Parse(std::string_view json) {
  // The `false` turns off the library's exceptions; a syntax error gives a discarded value
  // instead, reported below as FormatError.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded()) throw FormatError("A language file is not valid JSON");
  if (!root.is_object()) throw FormatError("A language file must hold an object");
  // This refers into `root`, which must outlive it.
  const std::string& language = RequireString(root, "language");
  // Tested here so that a blank code in a file raises FormatError and not the constructor's
  // ArgumentError.
  if (NormalizeLanguageCode(language).empty()) throw FormatError("A language file's \"language\" is empty");
  // The fallback covers an absent field; one that is present but not a string still throws.
  const std::string name = root.contains("name") ? RequireString(root, "name") : language;
  const std::string englishName = root.contains("englishName") ? RequireString(root, "englishName") : name;
  const auto texts = root.find("texts");
  if (texts == root.end() || !texts->is_object()) throw FormatError("Language " + language + " needs \"texts\"");
  std::map<std::string, std::string, std::less<>> read;
  for (const auto& [key, value] : texts->items()) {
    if (!value.is_string())
      throw FormatError(fmt::format("Language {}: the text for \"{}\" is no string", language, key));
    read.emplace(key, value.get<std::string>());
  }
  return LanguageTable(language, name, std::move(read), englishName);
}

// The map's transparent comparator looks up the view without building a string. The result points
// into the table and must not outlive it.
const std::string* LanguageTable::Find(std::string_view key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? nullptr : &found->second;
}

}  // namespace Engine
