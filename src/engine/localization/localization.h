#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/language_table.h"
#include "engine/localization/tokens.h"

namespace Engine {

/// The game's texts in the chosen language. Keys are the English texts, so a key with no translation anywhere shows
/// as itself. The language starts as "en" and changes only through `SetLanguage`.
class Localization {
 public:
  static constexpr std::string_view kEnglish = "en";

  /// Adds a table, replacing any earlier one of the same language. Parses with `LanguageTable::Parse`.
  void Load(std::string_view json);
  void Add(LanguageTable table);

  /// The codes of the loaded tables, sorted.
  std::vector<std::string> Languages() const;
  /// The loaded table for `code` after `Resolve`, or null.
  const LanguageTable* Table(std::string_view code) const;

  /// The loaded code that best serves `code`: the same code, else a table whose English name it is ("German",
  /// in any case), else its first part ("de-DE" → "de"), else a loaded code of that first part ("pt" → "pt-br", the
  /// first in order). Nothing when no table fits.
  std::optional<std::string> Resolve(std::string_view code) const;

  const std::string& Language() const { return language_; }
  /// The English name of the language in use ("German"); "English" while English has no table.
  std::string LanguageName() const;
  /// Counts the changes that can alter a lookup: each change of language and each table added. Starts at 0.
  uint64_t Generation() const { return generation_; }
  /// Chooses the table `Resolve` finds, else English. Raises the listeners when the language changes. Answers the
  /// code now in use.
  const std::string& SetLanguage(std::string_view code);

  /// The text for `key`: from the current language, else the English table, else `key` itself.
  std::string Get(std::string_view key) const;
  /// `Get`, then `SubstituteTokens`.
  std::string Get(std::string_view key, const TextTokens& tokens) const;
  /// Whether the current language or the English table holds `key`.
  bool Has(std::string_view key) const;

  using Listener = std::function<void(const std::string& language)>;
  /// Called after each change of language. Exceptions are reported and end only that call. Listeners may add or
  /// remove listeners; changes take effect from the next change.
  int AddListener(Listener listener);
  void RemoveListener(int id);

 private:
  const std::string* Find(std::string_view key) const;

  std::map<std::string, LanguageTable, std::less<>> tables_;
  std::string language_{kEnglish};
  uint64_t generation_ = 0;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
};

}  // namespace Engine
