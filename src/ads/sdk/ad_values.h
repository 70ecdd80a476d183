#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tessary::AdSdk {

/// What one impression earned: micros of `CurrencyCode` (1 000 000 micros are one unit).
struct AdValue {
  std::int64_t ValueMicros = 0;
  std::string CurrencyCode;
};

/// Why a load or a show failed.
struct AdError {
  int Code = 0;
  std::string Message;
};

/// What the network says about the ad it served.
struct ResponseInfo {
  /// The class of the mediation adapter that served the ad; empty when the network served it itself.
  std::string MediationAdapterClassName;
};

/// The reward a rewarded ad grants once watched.
struct Reward {
  std::string Type;
  double Amount = 0;
};

/// The SDK's answer to its start.
struct InitializationStatus {
  /// Each mediation partner's adapter and whether it is ready.
  std::vector<std::pair<std::string, bool>> Adapters;
};

}  // namespace Tessary::AdSdk
