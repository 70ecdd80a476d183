/*
 * Plays the consent flow from the configuration and the stored answer. `RequestConsentInfoUpdate`
 * settles the status, which is unknown until then, and the form calls decide by it. `ShowForm`
 * stores the user's choice and moves the status to obtained. Every outcome, with or without a
 * form, reaches the caller through the hub's answer queue.
 */
#include "services/stand_in/consent_stand_in.h"

#include "services/runtime/service_hub.h"

namespace Services {
namespace {

constexpr int ErrorInternal = 1;
constexpr int ErrorNetwork = 2;
constexpr int ErrorFormUnavailable = 3;

}  // namespace

ConsentStandIn::ConsentStandIn(ServiceHub& hub, std::unique_ptr<ConsentFormPresenter> presenter)
    : hub_(hub), presenter_(std::move(presenter)) {}

ConsentStandIn::~ConsentStandIn() = default;

// Made on first use, so a run that shows no form builds none; a presenter given to the constructor
// is kept.
ConsentFormPresenter& ConsentStandIn::Presenter() {
  if (!presenter_) presenter_ = MakeDrawnConsentForm();
  return *presenter_;
}

// The callback and the error are moved into the closure, because the caller's own copies may be
// gone when the queue runs it.
void ConsentStandIn::Answer(ConsentAnswer done, std::optional<ConsentError> error) {
  hub_.Answers().Post([done = std::move(done), error = std::move(error)] { done(error); });
}

void ConsentStandIn::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentAnswer done) {
  JournalEntry entry{.Service = "consent", .Call = "update"};
  entry.Params["underAge"] = parameters.TagForUnderAgeOfConsent;
  entry.Params["debugGeography"] = Engine::EnumName(parameters.DebugSettings.Geography);
  entry.Params["testDevices"] = parameters.DebugSettings.TestDeviceHashedIds;
  hub_.GetJournal().Write(entry);

  const ServicesConfig& config = hub_.Config();
  // Both failure checks return before `status_` is touched, so a failed update keeps the earlier
  // status.
  if (!config.Online || config.Region == "error")
    return Answer(std::move(done), ConsentError{ErrorNetwork, "the consent information could not be updated"});
  if (config.Consent.UpdateFails)
    return Answer(std::move(done), ConsentError{ErrorInternal, "the consent service failed"});
  const bool answered = hub_.SharedPreferences().GetInt(ObtainedKey) > 0;
  // The region is decided before the stored answer: "eu" with a stored 1 gives `Obtained`, "eu"
  // with 0 gives `Required`, and any other region that gets this far gives `NotRequired` even if
  // an answer is stored.
  status_ = config.Region != "eu" ? ConsentStatus::NotRequired
                                  : (answered ? ConsentStatus::Obtained : ConsentStatus::Required);
  Answer(std::move(done), std::nullopt);
}

// False while the status is still unknown, so an update must succeed before this can report a
// form.
bool ConsentStandIn::IsConsentFormAvailable() const {
  return !hub_.Config().Consent.FormFails && (status_ == ConsentStatus::Required || status_ == ConsentStatus::Obtained);
}

void ConsentStandIn::ShowForm(bool privacyOptions, std::string_view call, ConsentAnswer done) {
  hub_.GetJournal().Write({.Service = "consent", .Call = std::string(call), .Name = "shown"});
  Platform::SettingsStore& stored = hub_.SharedPreferences();
  std::optional<bool> earlier;
  // The first character stands for the whole string, as the form writes all ones or all zeros:
  // "11111111111" reads as true, "00000000000" as false. Without a recorded answer `earlier` stays
  // empty, which differs from a refusal.
  if (stored.GetInt(ObtainedKey) > 0) earlier = stored.GetString(PurposeConsentsKey).starts_with('1');
  Presenter().Show(
      privacyOptions, earlier, [this, call = std::string(call), done = std::move(done)](ConsentChoice choice) {
        const bool consented = choice == ConsentChoice::Consent;
        // Fetched again instead of reusing `stored`, so the choice goes to the store in use when
        // the user answers.
        Platform::SettingsStore& preferences = hub_.SharedPreferences();
        preferences.SetString(PurposeConsentsKey, consented ? "11111111111" : "00000000000");
        preferences.SetInt(GdprAppliesKey, 1);
        preferences.SetInt(ObtainedKey, 1);
        status_ = ConsentStatus::Obtained;
        hub_.GetJournal().Write({.Service = "consent", .Call = call, .Name = consented ? "consent" : "doNotConsent"});
        // Posted last, so the callback finds the preferences and the status already updated.
        // `done` is copied, since captures are const in a lambda that is not mutable.
        Answer(done, std::nullopt);
      });
}

void ConsentStandIn::LoadAndShowConsentFormIfRequired(ConsentAnswer done) {
  // Everything but `Required` counts as success with no form, including a status that is still
  // unknown.
  if (status_ != ConsentStatus::Required) {
    hub_.GetJournal().Write({.Service = "consent", .Call = "loadAndShow", .Name = "notNeeded"});
    return Answer(std::move(done), std::nullopt);
  }
  if (hub_.Config().Consent.FormFails) {
    hub_.GetJournal().Write({.Service = "consent", .Call = "loadAndShow", .Name = "failed"});
    return Answer(std::move(done), ConsentError{ErrorInternal, "the consent form failed to load"});
  }
  ShowForm(false, "loadAndShow", std::move(done));
}

// An obtained status passes this check, which lets the user change an earlier choice.
void ConsentStandIn::ShowPrivacyOptionsForm(ConsentAnswer done) {
  if (!IsConsentFormAvailable()) {
    hub_.GetJournal().Write({.Service = "consent", .Call = "privacyOptions", .Name = "unavailable"});
    return Answer(std::move(done), ConsentError{ErrorFormUnavailable, "no privacy options form"});
  }
  ShowForm(true, "privacyOptions", std::move(done));
}

// Unlike `LoadAndShowConsentFormIfRequired`, this also shows the form when consent was already
// obtained, and reports an error when there is none to show.
void ConsentStandIn::ShowLoadedForm(ConsentAnswer done) {
  if (!IsConsentFormAvailable()) {
    hub_.GetJournal().Write({.Service = "consent", .Call = "show", .Name = "unavailable"});
    return Answer(std::move(done), ConsentError{ErrorFormUnavailable, "no form was loaded"});
  }
  ShowForm(false, "show", std::move(done));
}

}  // namespace Services
