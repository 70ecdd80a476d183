/*
 * Runs the consent form through the consent client and turns each way it can end into one
 * callback. A normal request updates the consent information, lets the client show a form if
 * required, and passes through `OnConsentFormDismissed`; a forced one goes straight to the
 * privacy-options form. Every branch, early failures included, ends in `Continue`, the one place
 * that reads the stored grant and posts the result. A new branch must end there too, exactly once,
 * or the caller waits forever or hears twice.
 */
#include "services/gdpr/consent_form_service.h"

#include "foundation/core/text.h"
#include "foundation/dispatch/main_thread_dispatcher.h"
#include "platform/log.h"
#include "services/gdpr/consent_manager.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"

namespace Kelvorin::SDK::GDPR {
namespace {

Services::ConsentClient& Client() { return Services::ServiceHub::Current().Consent(); }

/// Results travel through the dispatcher; without one nothing would ever arrive.
void EnsureDispatcher() {
  if (!MainThreadDispatcher::Instance()) MainThreadDispatcher::Load();
}

}  // namespace

bool ConsentFormService::IsEnabled() { return RemoteConfigHelper::GetBool("ConsentFormEnabled", false); }

// Any status but not required counts, so true doesn't prove that the user has seen a form.
bool ConsentFormService::IsConsentRequiredOrShown() {
  return Client().Status() != Services::ConsentStatus::NotRequired;
}

Services::ConsentDebugSettings ConsentFormService::GetDebugSettings() {
  Services::ConsentDebugSettings settings{.Geography = Services::DebugGeography::Eea};
  const std::string devices = RemoteConfigHelper::GetString("ConsentFormDebugDevices", "");
  for (size_t start = 0;;) {
    const size_t comma = devices.find(',', start);
    // Without a further comma the length is npos, which takes the rest of the text. For "a1, b2"
    // the first pass takes "a1" and moves `start` to 3, the second takes " b2", trims it to "b2"
    // and ends the loop. One comma gives two entries, since empty pieces are kept.
    settings.TestDeviceHashedIds.emplace_back(
        TrimWhitespace(std::string_view(devices).substr(start, comma == std::string::npos ? comma : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return settings;
}

void ConsentFormService::TryRequestGDPRConsent(bool isChild, ConsentResultAction callback) {
  EnsureDispatcher();
  const Services::ConsentRequestParameters parameters{.TagForUnderAgeOfConsent = isChild,
                                                      .DebugSettings = GetDebugSettings()};
  // The lambda owns the callback, so it stays valid however late the client answers.
  Client().RequestConsentInfoUpdate(
      parameters, [callback = std::move(callback)](const std::optional<Services::ConsentError>& error) {
        OnConsentInfoUpdated(error, callback);
      });
}

void ConsentFormService::OnConsentInfoUpdated(const std::optional<Services::ConsentError>& error,
                                              ConsentResultAction callback) {
  Platform::Log::Info(Format("GDPR::ConsentFormService.OnConsentInfoUpdated - OnConsentInfoUpdated, ConsentStatus: {0}",
                             Engine::EnumName(Client().Status())));
  // A failed update ends the request here: no form is tried, and the result says error with
  // nothing shown.
  if (error) {
    Platform::Log::Error("GDPR::ConsentFormService.OnConsentInfoUpdated - consentError: " + error->Message);
    return Continue(true, false, std::move(callback));
  }
  // Whether a form goes up now is known only before it does: once it closes, the status reads obtained.
  const bool shownNow = Client().Status() == Services::ConsentStatus::Required;
  // `shownNow` is captured by value to carry the earlier status into the callback. If consent was
  // already obtained it is false, and a run without error reports success with no form shown.
  Client().LoadAndShowConsentFormIfRequired(
      [callback, shownNow](const std::optional<Services::ConsentError>& formError) {
        OnConsentFormDismissed(formError, shownNow, callback);
      });
}

void ConsentFormService::ForceRequestGDPRConsent(ConsentResultAction callback) {
  EnsureDispatcher();
  // Asking when consent isn't required is reported as an error, not as a silent success, so the
  // caller can tell that no form appeared.
  if (Client().Status() == Services::ConsentStatus::NotRequired) {
    Platform::Log::Error(
        "GDPR::ConsentFormService.ForceRequestGDPRConsent - Trying to force consent when not required");
    return Continue(true, false, std::move(callback));
  }
  if (Client().IsConsentFormAvailable()) {
    // The user asked for this form, so it counts as shown whatever the status was; only a form
    // error turns that back to false.
    Client().ShowPrivacyOptionsForm([callback](const std::optional<Services::ConsentError>& formError) {
      OnConsentFormDismissed(formError, true, callback);
    });
    return;
  }
  Platform::Log::Warning("GDPR::ConsentFormService.ForceRequestGDPRConsent - Consent form unavailable");
  Continue(true, false, std::move(callback));
}

// Takes the outcome of a load that has already finished: with an error it reports failure, without
// one it shows the loaded form.
void ConsentFormService::ShowFormAfterLoad(const std::optional<Services::ConsentError>& loadError,
                                           ConsentResultAction callback) {
  EnsureDispatcher();
  if (loadError) {
    Platform::Log::Error("GDPR::ConsentFormService - " + loadError->Message);
    return Continue(true, false, std::move(callback));
  }
  Client().ShowLoadedForm([callback](const std::optional<Services::ConsentError>& formError) {
    OnConsentFormDismissed(formError, true, callback);
  });
}

// A form error overrides `wasConsentShowAttemptedNow`: true with an error is passed on as error
// true, shown false. The two flags are therefore never both true in a result.
void ConsentFormService::OnConsentFormDismissed(const std::optional<Services::ConsentError>& formError,
                                                bool wasConsentShowAttemptedNow, ConsentResultAction callback) {
  if (!formError) return Continue(false, wasConsentShowAttemptedNow, std::move(callback));
  Platform::Log::Error("GDPR::ConsentFormService.OnConsentFormDismissed - formError: " + formError->Message);
  Continue(true, false, std::move(callback));
}

void ConsentFormService::Continue(bool hasError, bool wasConsentShowAttemptedNow, ConsentResultAction callback) {
  // Read now, before posting, while `IsConsentRequiredOrShown` runs inside the posted lambda. The
  // grant thus belongs to the moment the request ended, the status to the moment of delivery.
  const bool isApproved = ConsentManager::IsConsentGranted();
  Platform::Log::Info(Format("GDPR::ConsentFormService.Continue - ConsentStatus: {0}, hasError: {1}, ",
                             Engine::EnumName(Client().Status()), hasError) +
                      Format("ShowAttemptedNow: {0}, IsConsentGranted: {1}", wasConsentShowAttemptedNow, isApproved));
  MainThreadDispatcher::RunOnMainThread(
      [callback = std::move(callback), wasConsentShowAttemptedNow, isApproved, hasError] {
        // An empty callback is allowed; the request still runs and is logged.
        if (callback) callback(IsConsentRequiredOrShown(), wasConsentShowAttemptedNow, isApproved, hasError);
      });
}

}  // namespace Kelvorin::SDK::GDPR
