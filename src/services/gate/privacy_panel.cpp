/*
 * Binds the panel's controls, gates the continue button on the agree toggle and announces the
 * player's consent. `Awake` does all the wiring; from then on the toggle drives
 * `SetContinueState`, and a click on the continue button hides the panel and raises `Approved`.
 * The two legal links only open their pages and leave the panel's state alone.
 */
#include "services/gate/privacy_panel.h"

#include "engine/scene/object.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/events/serialized_event_extensions.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/logging/component_logging.h"
#include "services/links/legal_pages_link.h"

namespace Tessary::Components::UI {
namespace {

namespace Library = Kelvorin::Extended::Common::Extensions;

}  // namespace

void PrivacyPanel::Describe(Engine::Fields<PrivacyPanel>& fields) {
  fields.Field("ContinueButton", &PrivacyPanel::ContinueButton)
      .Field("ContinueButtonEnabled", &PrivacyPanel::ContinueButtonEnabled)
      .Field("ContinueButtonDisabled", &PrivacyPanel::ContinueButtonDisabled)
      .Field("AgreeToggle", &PrivacyPanel::AgreeToggle)
      .Field("PrivacyPolicyButton", &PrivacyPanel::PrivacyPolicyButton)
      .Field("TermsConditionsButton", &PrivacyPanel::TermsConditionsButton)
      .Field("Approved", &PrivacyPanel::Approved);
}

void PrivacyPanel::Awake() {
  // Must come first: the lines below dereference the handles that it fills.
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  Library::DisablePersistentListeners(ContinueButton->OnClick);
  Library::DisablePersistentListeners(AgreeToggle->OnValueChanged);
  Library::DisablePersistentListeners(PrivacyPolicyButton->OnClick);
  Library::DisablePersistentListeners(TermsConditionsButton->OnClick);
  // Off whatever the toggle shows at first: only a change of it lets the player continue.
  SetContinueState(false);
  AgreeToggle->OnValueChanged.AddListener(this, &PrivacyPanel::OnAgreeToggled);
  PrivacyPolicyButton->OnClick.AddListener(this, &PrivacyPanel::OnPrivacyPolicy);
  TermsConditionsButton->OnClick.AddListener(this, &PrivacyPanel::OnTermsOfUse);
  ContinueButton->OnClick.AddListener(this, &PrivacyPanel::OnContinue);
}

// Changes the button and its two looks together, so they can't disagree: with `on` true the
// enabled look shows and the disabled one hides, with false the reverse.
void PrivacyPanel::SetContinueState(bool on) {
  ContinueButton->SetInteractable(on);
  ContinueButtonEnabled->GetObject().SetActive(on);
  ContinueButtonDisabled->GetObject().SetActive(!on);
}

void PrivacyPanel::OnAgreeToggled(bool on) {
  Library::LogMessage(*this, "User toggled agree");
  Kelvorin::AppHooks::Play("BtnClick");
  // Follows the toggle both ways: switching it off again locks the continue button.
  SetContinueState(on);
}

void PrivacyPanel::OnPrivacyPolicy() { Services::LegalPagesLink::Current().PrivacyPolicy(); }

void PrivacyPanel::OnTermsOfUse() { Services::LegalPagesLink::Current().TermsOfUse(); }

void PrivacyPanel::OnContinue() {
  Library::LogMessage(*this, "User clicked continue");
  Kelvorin::AppHooks::Play("BtnClick");
  // Hidden before the event is raised, so a listener sees `IsShowing()` false, and one that calls
  // `Show` isn't undone afterwards.
  GetObject().SetActive(false);
  Approved.Invoke();
}

}  // namespace Tessary::Components::UI
