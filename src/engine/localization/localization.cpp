/*
 * Keeps the loaded language tables keyed by code and answers text lookups from the current
 * language first, then English, then the key itself. `Resolve` turns a loose code or an English
 * name into a loaded key, and both `Table` and `SetLanguage` choose through it. Adding a table or
 * changing language advances the generation, but only a change of language calls the listeners.
 */
#include "engine/localization/localization.h"

#include <algorithm>

#include "engine/core/failure.h"

namespace Engine {

void Localization::Load(std::string_view json) { Add(LanguageTable::Parse(json)); }

void Localization::Add(LanguageTable table) {
  // The code is copied out first because the table itself is moved into the map next.
  std::string code = table.Language();
  tables_.insert_or_assign(std::move(code), std::move(table));
  ++generation_;
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> codes;
  codes.reserve(tables_.size());
  for (const auto& [code, table] : tables_) codes.push_back(code);
  return codes;
}

const LanguageTable* Localization::Table(std::string_view code) const {
  const auto resolved = Resolve(code);
  // `Resolve` answers only keys of `tables_`, so this find can't miss.
  return resolved ? &tables_.find(*resolved)->second : nullptr;
}

std::optional<std::string> Localization::Resolve(std::string_view code) const {
  std::string wanted = NormalizeLanguageCode(code);
  if (wanted.empty()) return std::nullopt;
  if (tables_.contains(wanted)) return wanted;
  for (const auto& [loaded, table] : tables_) {
    if (NormalizeLanguageCode(table.EnglishName()) == wanted) return loaded;
  }
  // Without a '-' the whole code is kept, so "pt" stays "pt" and "pt-ao" becomes "pt".
  std::string primary = wanted.substr(0, wanted.find('-'));
  if (tables_.contains(primary)) return primary;
  for (const auto& [loaded, table] : tables_) {
    if (loaded.substr(0, loaded.find('-')) == primary) return loaded;
  }
  return std::nullopt;
}

std::string Localization::LanguageName() const {
  const auto table = tables_.find(language_);
  if (table != tables_.end()) return table->second.EnglishName();
  return language_ == kEnglish ? std::string("English") : language_;
}

const std::string& Localization::SetLanguage(std::string_view code) {
  std::string chosen = Resolve(code).value_or(std::string(kEnglish));
  // Compares resolved codes, so another spelling of the current language neither advances the
  // generation nor calls listeners.
  if (chosen == language_) return language_;
  language_ = std::move(chosen);
  ++generation_;
  // Iterates over a copy, since a listener that adds or removes listeners would invalidate
  // iterators into `listeners_`.
  const auto listeners = listeners_;
  for (const auto& entry : listeners) Guarded([&] { entry.second(language_); });
  return language_;
}

const std::string* Localization::Find(std::string_view key) const {
  for (std::string_view code : {std::string_view(language_), kEnglish}) {
    const auto table = tables_.find(code);
    if (table == tables_.end()) continue;
    if (const std::string* text = table->second.Find(key)) return text;
  }
  return nullptr;
}

std::string Localization::Get(std::string_view key) const {
  const std::string* text = Find(key);
  return text ? *text : std::string(key);
}

std::string Localization::Get(std::string_view key, const TextTokens& tokens) const {
  const std::string* text = Find(key);
  // An untranslated key is itself a text, so its tokens are filled in too.
  return SubstituteTokens(text ? std::string_view(*text) : key, tokens);
}

bool Localization::Has(std::string_view key) const { return Find(key) != nullptr; }

int Localization::AddListener(Listener listener) {
  if (!listener) throw NullError("Localization listener is empty");
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Localization::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Engine
