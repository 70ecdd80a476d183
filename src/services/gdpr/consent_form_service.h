#pragma once

#include <functional>

#include "services/clients/consent_client.h"

namespace Kelvorin::SDK::GDPR {

/// The one result of every consent-form request, delivered once on the main thread: the service's status is
/// anything but not required (read at delivery), this request put a form in front of the user, the stored purpose
/// consents are granted, and the request or its form failed.
using ConsentResultAction =
    std::function<void(bool isConsentRequiredOrShown, bool wasConsentShowAttemptedNow, bool isApproved, bool isError)>;

/// Drives the ad network's consent form. Every request, failed ones included, ends in exactly one result, posted
/// to the main thread through the dispatcher.
struct ConsentFormService {
  /// The remote bool "ConsentFormEnabled", default false.
  static bool IsEnabled();
  static bool IsConsentRequiredOrShown();
  /// Updates the consent information, then lets the service show its form when consent is required.
  static void TryRequestGDPRConsent(bool isChild, ConsentResultAction callback);
  /// The privacy-options form, on demand.
  static void ForceRequestGDPRConsent(ConsentResultAction callback);

  /// Remote "ConsentFormDebugDevices" split at commas and trimmed, with the EEA as the debug geography.
  static Services::ConsentDebugSettings GetDebugSettings();
  /// Shows a form loaded earlier; nothing calls it.
  static void ShowFormAfterLoad(const std::optional<Services::ConsentError>& loadError, ConsentResultAction callback);

 private:
  static void OnConsentInfoUpdated(const std::optional<Services::ConsentError>& error, ConsentResultAction callback);
  static void OnConsentFormDismissed(const std::optional<Services::ConsentError>& formError,
                                     bool wasConsentShowAttemptedNow, ConsentResultAction callback);
  static void Continue(bool hasError, bool wasConsentShowAttemptedNow, ConsentResultAction callback);
};

}  // namespace Kelvorin::SDK::GDPR
