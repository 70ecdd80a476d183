#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessary::AdSdk {

/// One ad request: the extras the network and its mediation partners read, in the order they were added.
class AdRequest {
 public:
  using Extras = std::vector<std::pair<std::string, std::string>>;

  AdRequest() = default;
  explicit AdRequest(Extras extras) : extras_(std::move(extras)) {}

  const Extras& GetExtras() const { return extras_; }
  /// The value of `key`; empty when the request has none.
  std::string Extra(std::string_view key) const {
    for (const auto& [name, value] : extras_)
      if (name == key) return value;
    return {};
  }

 private:
  Extras extras_;
};

/// Builds an `AdRequest`. A key added twice keeps its last value, in its first place.
class AdRequestBuilder {
 public:
  AdRequestBuilder& AddExtra(std::string key, std::string value) {
    for (auto& [name, old] : extras_)
      if (name == key) {
        old = std::move(value);
        return *this;
      }
    extras_.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  AdRequest Build() const { return AdRequest(extras_); }

 private:
  AdRequest::Extras extras_;
};

}  // namespace Tessary::AdSdk
