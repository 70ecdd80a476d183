/*
 * Handles one showing of the consent question. Button clicks and the described operations both end
 * in `Answer`, which passes on the first choice and ignores later ones. `ShowAsPrivacyOptions` has
 * to come after `Awake`, which would otherwise hide the current-choice line again.
 */
#include "services/stand_in/consent_form_panel.h"

#include "engine/scene/object.h"

namespace Services {

void ConsentFormPanel::Describe(Engine::Fields<ConsentFormPanel>& fields) {
  fields.Field("ConsentButton", &ConsentFormPanel::ConsentButton)
      .Field("DoNotConsentButton", &ConsentFormPanel::DoNotConsentButton)
      .Field("Title", &ConsentFormPanel::Title)
      .Field("CurrentChoice", &ConsentFormPanel::CurrentChoice)
      .Field("Answered", &ConsentFormPanel::Answered)
      .Operation("Consent", &ConsentFormPanel::Consent)
      .Operation("DoNotConsent", &ConsentFormPanel::DoNotConsent);
}

void ConsentFormPanel::Awake() {
  ConsentButton->OnClick.AddListener(this, &ConsentFormPanel::Consent);
  DoNotConsentButton->OnClick.AddListener(this, &ConsentFormPanel::DoNotConsent);
  // This text may be left unset; the two buttons above are used without a check and must be
  // assigned.
  if (CurrentChoice) CurrentChoice->GetObject().SetActive(false);
}

void ConsentFormPanel::ShowAsPrivacyOptions(std::optional<bool> earlierConsent) {
  Title->SetText("Manage your privacy choices");
  // With no earlier answer the title still changes, but the line stays hidden.
  if (!CurrentChoice || !earlierConsent) return;
  CurrentChoice->SetText(*earlierConsent ? "Your choice now: Consent" : "Your choice now: Do not consent");
  CurrentChoice->GetObject().SetActive(true);
}

void ConsentFormPanel::Answer(bool consent) {
  if (answered_) return;
  // Set before `Invoke`, so a listener that calls `Consent` or `DoNotConsent` again does not raise
  // a second answer.
  answered_ = true;
  ConsentButton->SetInteractable(false);
  DoNotConsentButton->SetInteractable(false);
  Answered.Invoke(consent);
}

}  // namespace Services
