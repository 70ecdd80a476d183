/*
 * Writes and reads the one stored text that says whether the user consented. Both directions
 * choose the store by the same editor test, so a value written by `SetConsent` is found by
 * `IsConsentGranted` in the same environment. Changing that choice in one of them alone would
 * separate the two.
 */
#include "services/gdpr/consent_manager.h"

#include "foundation/core/text.h"
#include "foundation/hooks/device_services.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "services/links/ad_manager_link.h"
#include "services/runtime/service_hub.h"

namespace Kelvorin::SDK::GDPR {
namespace {

// Does nothing without an ad manager, so a storage failure then leaves no trace in the log.
void ReportToAdPolicy(std::string_view text, const std::exception& error) {
  if (Services::AdManagerLink::Current().HasAdManager()) Services::AdManagerLink::Current().LogException(text, error);
}

}  // namespace

void ConsentManager::SetConsent(bool isApproved) {
  // A refusal is written as "0" rather than removed, which leaves an explicit answer for other
  // readers of the key.
  const std::string_view value = isApproved ? AllPurposes : "0";
  try {
    if (EditorMode::IsInsideEditor())
      KelvorinPrefs::Set<std::string>(PURPOSE_CONSENT_KEY, std::string(value));
    else
      Services::ServiceHub::Current().SharedPreferences().SetString(PURPOSE_CONSENT_KEY, value);
    Platform::Log::Info(
        Format("GDPR::ConsentManager - {0} set to: '{1}' ({2})", PURPOSE_CONSENT_KEY, value, isApproved));
  } catch (const std::exception& error) {
    ReportToAdPolicy("ConsentManager.SetConsent error", error);
  }
}

bool ConsentManager::IsConsentGranted() {
  std::string value;
  try {
    value = EditorMode::IsInsideEditor()
                ? KelvorinPrefs::Get<std::string>(PURPOSE_CONSENT_KEY, std::string())
                : Services::ServiceHub::Current().SharedPreferences().GetString(PURPOSE_CONSENT_KEY);
  } catch (const std::exception& error) {
    ReportToAdPolicy("ConsentManager.IsConsentGranted error", error);
    value.clear();
  }
  // Only the first character decides: "11111111111" and "10" are granted, while "0", "01" and an
  // empty text are not.
  const bool granted = !value.empty() && value.front() == '1';
  std::string engineValue;
  try {
    // Read only for the log line below. It has its own try block so that a failure here can't
    // change `granted`.
    engineValue = KelvorinPrefs::Get<std::string>(PURPOSE_CONSENT_KEY, std::string());
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // Without stored settings there is nothing to show beside it.
  }
  Platform::Log::Info(Format("GDPR::ConsentManager - granted: {0}, {1} value: '{2}' ({3})", granted,
                             PURPOSE_CONSENT_KEY, value, engineValue));
  return granted;
}

}  // namespace Kelvorin::SDK::GDPR
