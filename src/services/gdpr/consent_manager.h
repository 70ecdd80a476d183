#pragma once

#include <string_view>

namespace Kelvorin::SDK::GDPR {

/// The standard purpose-consents value in the default shared preferences (the engine's stored settings inside the
/// editor), which consent-management platforms and ad partners read. Platform failures never escape: a write that
/// fails is only logged, a read that fails counts as not granted.
struct ConsentManager {
  static constexpr std::string_view PURPOSE_CONSENT_KEY = "IABTCF_PurposeConsents";
  /// Every one of the eleven purposes consented.
  static constexpr std::string_view AllPurposes = "11111111111";

  /// Writes "11111111111" or "0".
  static void SetConsent(bool isApproved);
  /// The value is not empty and starts with "1".
  static bool IsConsentGranted();
};

}  // namespace Kelvorin::SDK::GDPR
