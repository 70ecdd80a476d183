/*
 * Implements the typed analytics value and its ordered parameter list. Entries sit in a plain
 * vector searched from the front, which keeps insertion order; `Add` and `Set` both look for the
 * key first, so keys stay unique.
 */
#include "services/clients/analytics_value.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/failure.h"

namespace Services {

std::string_view AnalyticsValue::TypeName() const {
  // Indexed by the variant's active alternative, so the order must match
  // `AnalyticsValue::Variant`: a float is alternative 2 and gives "float".
  static constexpr std::string_view names[] = {"null", "int", "float", "double", "bool", "string", "int64"};
  return names[value_.index()];
}

namespace {

struct TextOf {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(const std::string& value) const { return value; }
  // Takes the numeric alternatives; the exact overloads above win for null, bool and string.
  std::string operator()(auto value) const { return fmt::format("{}", value); }
};

}  // namespace

std::string AnalyticsValue::Text() const { return std::visit(TextOf{}, value_); }

AnalyticsData::AnalyticsData(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) Add(entry.first, entry.second);
}

void AnalyticsData::Add(std::string key, AnalyticsValue value) {
  if (Contains(key)) throw Engine::ArgumentError("an item with the same key has already been added: " + key);
  entries_.emplace_back(std::move(key), std::move(value));
}

void AnalyticsData::Set(std::string key, AnalyticsValue value) {
  for (Entry& entry : entries_)
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  entries_.emplace_back(std::move(key), std::move(value));
}

bool AnalyticsData::Remove(std::string_view key) {
  return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
}

// The pointer refers into the vector, so adding or removing entries can invalidate it.
const AnalyticsValue* AnalyticsData::Find(std::string_view key) const {
  for (const Entry& entry : entries_)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

double WidenFloat(float value) {
  const std::string text = fmt::format("{}", value);
  return std::strtod(text.c_str(), nullptr);
}

std::string ToStringLine(const AnalyticsData& data) {
  std::string line;
  for (const auto& [key, value] : data) {
    // Each entry writes at least ": ", so an empty line means the first entry.
    if (!line.empty()) line += ", ";
    line += key;
    line += ": ";
    line += value.Text();
  }
  return line;
}

}  // namespace Services
