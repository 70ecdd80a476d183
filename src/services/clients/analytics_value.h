#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Services {

/// A value handed to the analytics paths. Only int, float, double, bool and string are accepted there; null and
/// the other whole-number types exist so that they can be refused. A string literal is a string, never a bool.
class AnalyticsValue {
 public:
  using Variant = std::variant<std::monostate, int, float, double, bool, std::string, std::int64_t>;

  AnalyticsValue() = default;
  AnalyticsValue(std::nullptr_t) {}
  AnalyticsValue(int value) : value_(value) {}
  AnalyticsValue(float value) : value_(value) {}
  AnalyticsValue(double value) : value_(value) {}
  AnalyticsValue(bool value) : value_(value) {}
  AnalyticsValue(std::string value) : value_(std::move(value)) {}
  AnalyticsValue(std::string_view value) : value_(std::string(value)) {}
  AnalyticsValue(const char* value) : value_(std::string(value)) {}
  /// Any other whole-number type, kept as a 64-bit integer.
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, int> && !std::same_as<T, char>)
  AnalyticsValue(T value) : value_(static_cast<std::int64_t>(value)) {}

  const Variant& Get() const { return value_; }
  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  /// int, float, double, bool or string.
  bool IsSupported() const { return !IsNull() && !std::holds_alternative<std::int64_t>(value_); }
  /// "int", "int64", "float", "double", "bool", "string" or "null".
  std::string_view TypeName() const;
  /// Locale-free: floats in shortest form, bools "True" and "False", null "null".
  std::string Text() const;

  friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

 private:
  Variant value_;
};

/// Event parameters: a dictionary that keeps insertion order.
class AnalyticsData {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsData() = default;
  AnalyticsData(std::initializer_list<Entry> entries);

  /// Adds a new key; an existing one fails with `Engine::ArgumentError`.
  void Add(std::string key, AnalyticsValue value);
  /// Replaces the value of an existing key in place, or adds the key at the end.
  void Set(std::string key, AnalyticsValue value);
  bool Remove(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  const AnalyticsValue* Find(std::string_view key) const;
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const AnalyticsData&, const AnalyticsData&) = default;

 private:
  std::vector<Entry> entries_;
};

/// The double whose shortest text is the float's shortest text: 0.1f gives 0.1, not 0.10000000149011612.
double WidenFloat(float value);

/// "key: value, key: value", null values written "null".
std::string ToStringLine(const AnalyticsData& data);

}  // namespace Services
