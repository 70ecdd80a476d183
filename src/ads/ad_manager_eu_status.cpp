// The user's EU region answer: asked once, stored for good, asked again every minute until it comes.

#include "ads/ad_manager.h"
#include "ads/application_ads_helper.h"
#include "ads/gdpr_validation.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinPrefs;

// `Waiting` holds until an answer is stored, and up to then the remote switch is not looked at.
// Afterwards the switch is read again on each call, so it can turn a stored 0 into `Yes` without
// changing the stored value.
AdManager::EUStat AdManager::GetUserEUStatus() const {
  if (!KelvorinPrefs::Contains(Services::AdManagerLink::AdIsEuKey)) return EUStat::Waiting;
  if (KelvorinPrefs::Get<int>(Services::AdManagerLink::AdIsEuKey) == 1 || IsNonEuPrivacyConsentRequired())
    return EUStat::Yes;
  return EUStat::No;
}

bool AdManager::IsNonEuPrivacyConsentRequired() {
  return Kelvorin::SDK::RemoteConfigHelper::GetBool("GDPRAsEU", false);
}

bool AdManager::IsGDPRPersonalizationApproved() const { return Helper->IsGDPRPersonalizationApproved(); }

void AdManager::InitEUStatus() {
  if (KelvorinPrefs::Contains(Services::AdManagerLink::AdIsEuKey)) return;
  const Engine::Handle<AdManager> self(this);
  // The answer may come after the manager is gone, so the callback holds a handle and tests it
  // first.
  GDPRValidation::GDPRStatusCheck(*this, Helper->GDPRPublisherId(), [self](bool isEU, std::string error) {
    if (!self) return;
    self->SendEvent("AdGDPR", {{"isEU", isEU}, {"error", error}});
    // Storing 0 also makes the key exist and ends the asking, so a failed check must store
    // nothing.
    if (error.empty())
      KelvorinPrefs::Set(Services::AdManagerLink::AdIsEuKey, isEU ? 1 : 0);
    else
      self->StartRoutine(self->RetryEUStatus());
  });
}

Engine::Routine AdManager::RetryEUStatus() {
  co_await Engine::WaitForSeconds{60};
  InitEUStatus();
}

}  // namespace Tessary
