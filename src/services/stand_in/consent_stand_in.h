#pragma once

#include <functional>
#include <memory>

#include "services/clients/consent_client.h"

namespace Services {

class ServiceHub;

enum class ConsentChoice { Consent, DoNotConsent };

/// Puts the stand-in's consent form in front of the user and reports the answer once, on the main thread.
class ConsentFormPresenter {
 public:
  virtual ~ConsentFormPresenter() = default;
  /// `privacyOptions` opens the form again from the settings, showing `earlierConsent` when there is one.
  virtual void Show(bool privacyOptions, std::optional<bool> earlierConsent,
                    std::function<void(ConsentChoice)> answered) = 0;
  virtual bool IsShowing() const = 0;
};

/// The consent-management client on this machine. The region comes from services.json: "eu" needs consent until it
/// is given through the form; "error" fails the information update; anything else needs none. The debug geography
/// is recorded but applies only to registered test devices, which this machine is not. A choice in the form writes
/// the purpose consents ("11111111111" or "00000000000") and "IABTCF_gdprApplies" into the default shared
/// preferences, and is remembered there, so a later run reads the status as obtained.
class ConsentStandIn final : public ConsentClient {
 public:
  static constexpr std::string_view PurposeConsentsKey = "IABTCF_PurposeConsents";
  static constexpr std::string_view GdprAppliesKey = "IABTCF_gdprApplies";
  static constexpr std::string_view ObtainedKey = "ConsentFormAnswered";

  /// `presenter` empty takes the drawn form.
  ConsentStandIn(ServiceHub& hub, std::unique_ptr<ConsentFormPresenter> presenter = nullptr);
  ~ConsentStandIn() override;

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentAnswer done) override;
  ConsentStatus Status() const override { return status_; }
  void LoadAndShowConsentFormIfRequired(ConsentAnswer done) override;
  bool IsConsentFormAvailable() const override;
  void ShowPrivacyOptionsForm(ConsentAnswer done) override;
  void ShowLoadedForm(ConsentAnswer done) override;

  ConsentFormPresenter& Presenter();

 private:
  void ShowForm(bool privacyOptions, std::string_view call, ConsentAnswer done);
  void Answer(ConsentAnswer done, std::optional<ConsentError> error);

  ServiceHub& hub_;
  std::unique_ptr<ConsentFormPresenter> presenter_;
  ConsentStatus status_ = ConsentStatus::Unknown;
};

/// The drawn form; made by the stand-in when no presenter is given.
std::unique_ptr<ConsentFormPresenter> MakeDrawnConsentForm();

}  // namespace Services
