/*
 * Shows the game's own consent question and reports the choice through two events. `Awake` wires
 * the four buttons; agreeing or disagreeing hides the panel and raises the matching event, while
 * the two legal buttons only open their pages. The panel stores nothing itself, so the outcome is
 * up to whoever listens.
 */
#include "services/gate/gdpr_panel.h"

#include "engine/scene/object.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/events/serialized_event_extensions.h"
#include "foundation/logging/component_logging.h"
#include "services/links/legal_pages_link.h"

namespace Tessary::Components::UI {
namespace {

namespace Library = Kelvorin::Extended::Common::Extensions;

}  // namespace

void GDPRPanel::Describe(Engine::Fields<GDPRPanel>& fields) {
  fields.Field("AgreeButton", &GDPRPanel::AgreeButton)
      .Field("DisagreeButton", &GDPRPanel::DisagreeButton)
      .Field("PrivacyPolicyButton", &GDPRPanel::PrivacyPolicyButton)
      .Field("TermsConditionsButton", &GDPRPanel::TermsConditionsButton)
      .Field("Approved", &GDPRPanel::Approved)
      .Field("Disapproved", &GDPRPanel::Disapproved);
}

void GDPRPanel::Awake() {
  // Has to run before the buttons are dereferenced below.
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  // Listeners saved with the buttons are switched off first, so a click is handled only by the
  // ones added here.
  for (Engine::Button* button : {&*AgreeButton, &*DisagreeButton, &*PrivacyPolicyButton, &*TermsConditionsButton})
    Library::DisablePersistentListeners(button->OnClick);
  PrivacyPolicyButton->OnClick.AddListener(this, &GDPRPanel::OnPrivacyPolicy);
  TermsConditionsButton->OnClick.AddListener(this, &GDPRPanel::OnTermsOfUse);
  AgreeButton->OnClick.AddListener(this, &GDPRPanel::OnAgree);
  DisagreeButton->OnClick.AddListener(this, &GDPRPanel::OnDisagree);
}

void GDPRPanel::OnAgree() {
  Library::LogMessage(*this, "User selected 'Agree'");
  // Hidden before the event, so listeners already find the panel inactive. Both happen in one
  // call, so code that polls between frames does not see the panel closed with the choice still
  // unreported.
  GetObject().SetActive(false);
  Approved.Invoke();
}

void GDPRPanel::OnDisagree() {
  Library::LogMessage(*this, "User selected 'Disagree'");
  GetObject().SetActive(false);
  Disapproved.Invoke();
}

// Leaves the panel up, as reading the policy or the terms is not an answer.
void GDPRPanel::OnPrivacyPolicy() { Services::LegalPagesLink::Current().PrivacyPolicy(); }

void GDPRPanel::OnTermsOfUse() { Services::LegalPagesLink::Current().TermsOfUse(); }

}  // namespace Tessary::Components::UI
