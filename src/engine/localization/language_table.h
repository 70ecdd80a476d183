#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The texts of one language, keyed by their English wording.
class LanguageTable {
 public:
  /// Reads `{"language": "de", "name": "Deutsch", "englishName": "German", "texts": {"<English>": "<translation>",
  /// ...}}`. "name" may be left out and then is the code; "englishName" then is the name. The code is kept lower-case
  /// with '-' between its parts. Throws FormatError.
  static LanguageTable Parse(std::string_view json);

  LanguageTable(const std::string& language, std::string name, std::map<std::string, std::string, std::less<>> texts,
                std::string englishName = {});

  const std::string& Language() const { return language_; }
  /// The language's own name for itself, for a language picker.
  const std::string& Name() const { return name_; }
  /// The language's name in English ("German"), as the stored choice of language spells it.
  const std::string& EnglishName() const { return englishName_; }
  /// The translation of `key`, or null.
  const std::string* Find(std::string_view key) const;
  size_t Size() const { return texts_.size(); }

 private:
  std::string language_, name_, englishName_;
  std::map<std::string, std::string, std::less<>> texts_;
};

/// "de_DE" and "DE-de" become "de-de"; surrounding blanks are dropped.
std::string NormalizeLanguageCode(std::string_view code);

}  // namespace Engine
