#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/public_event.h"

namespace Tessary::Components::UI {

/// The privacy panel of the first-run gate outside the EU: an agree toggle, a continue button that works only while
/// the toggle is on, and the links to the privacy policy and the terms of use. Its fields bind to the children of
/// the same names when it is created; the listeners that scene data put on them are switched off. Continuing hides
/// the panel, then raises `Approved`.
class PrivacyPanel : public Engine::ComponentOf<PrivacyPanel> {
 public:
  static void Describe(Engine::Fields<PrivacyPanel>& fields);

  Engine::Handle<Engine::Button> ContinueButton;
  Engine::Handle<Engine::RectTransform> ContinueButtonEnabled;
  Engine::Handle<Engine::RectTransform> ContinueButtonDisabled;
  Engine::Handle<Engine::Toggle> AgreeToggle;
  Engine::Handle<Engine::Button> PrivacyPolicyButton;
  Engine::Handle<Engine::Button> TermsConditionsButton;
  Kelvorin::Extended::Common::Data::PublicEvent<> Approved;

  /// The panel's own object is active.
  bool IsShowing() const { return GetObject().ActiveSelf(); }
  void Show() { GetObject().SetActive(true); }

 protected:
  void Awake() override;

 private:
  void SetContinueState(bool on);
  void OnAgreeToggled(bool on);
  void OnPrivacyPolicy();
  void OnTermsOfUse();
  void OnContinue();
};

}  // namespace Tessary::Components::UI
