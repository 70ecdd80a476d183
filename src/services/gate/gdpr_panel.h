#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "foundation/events/public_event.h"

namespace Tessary::Components::UI {

/// The game's own GDPR panel of the first-run gate: Agree, Disagree, and the links to the privacy policy and the
/// terms of use. Bound and cleared of scene listeners like the privacy panel. An answer hides the panel, then raises
/// `Approved` or `Disapproved`; it plays no click sound.
class GDPRPanel : public Engine::ComponentOf<GDPRPanel> {
 public:
  static void Describe(Engine::Fields<GDPRPanel>& fields);

  Engine::Handle<Engine::Button> AgreeButton;
  Engine::Handle<Engine::Button> DisagreeButton;
  Engine::Handle<Engine::Button> PrivacyPolicyButton;
  Engine::Handle<Engine::Button> TermsConditionsButton;
  Kelvorin::Extended::Common::Data::PublicEvent<> Approved;
  Kelvorin::Extended::Common::Data::PublicEvent<> Disapproved;

  bool IsShowing() const { return GetObject().ActiveSelf(); }
  void Show() { GetObject().SetActive(true); }

 protected:
  void Awake() override;

 private:
  void OnAgree();
  void OnDisagree();
  void OnPrivacyPolicy();
  void OnTermsOfUse();
};

}  // namespace Tessary::Components::UI
