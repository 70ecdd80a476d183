#pragma once

#include <string_view>

namespace Tessary::AdSdk {

/// The third partner's two consent answers.
enum class LanternConsentStatus { OptedIn, OptedOut };

/// The privacy setters of the mediation partners the build carries, one group per partner's adapter. Each call
/// reaches the adapter at once and holds for its later requests; a partner's adapter may throw when it is missing.
///
/// Meadow is the first partner (also the one with a creative debugger), Harbor the second (key-value consent
/// metadata), Lantern the third, Quill the fourth and Pine the fifth.
class MediationPartners {
 public:
  virtual ~MediationPartners() = default;

  virtual void MeadowSetIsAgeRestrictedUser(bool ageRestricted) = 0;
  virtual void MeadowSetHasUserConsent(bool consent) = 0;
  /// Keys such as "gdpr.consent" and "user.nonbehavioral".
  virtual void HarborSetConsentMetaData(std::string_view key, bool value) = 0;
  virtual void LanternSetConsentStatus(LanternConsentStatus status, std::string_view messageVersion) = 0;
  virtual void QuillSetConsent(bool consent) = 0;
  virtual void PineSetGdprConsent(bool consent) = 0;
};

}  // namespace Tessary::AdSdk
