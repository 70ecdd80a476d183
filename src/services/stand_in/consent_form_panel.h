#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace Services {

/// The stand-in consent form's screen: a question, Consent and Do not consent. Raises `Answered` once with true for
/// Consent, and stops taking taps.
class ConsentFormPanel : public Engine::ComponentOf<ConsentFormPanel> {
 public:
  static void Describe(Engine::Fields<ConsentFormPanel>& fields);

  Engine::Handle<Engine::Button> ConsentButton;
  Engine::Handle<Engine::Button> DoNotConsentButton;
  Engine::Handle<Engine::Text> Title;
  /// Shown only when the form is opened again from the settings.
  Engine::Handle<Engine::Text> CurrentChoice;
  Engine::SceneEvent<bool> Answered;

  /// The privacy-options look: another title, and the earlier answer when there is one.
  void ShowAsPrivacyOptions(std::optional<bool> earlierConsent);
  void Consent() { Answer(true); }
  void DoNotConsent() { Answer(false); }
  bool WasAnswered() const { return answered_; }

 protected:
  void Awake() override;

 private:
  void Answer(bool consent);

  bool answered_ = false;
};

}  // namespace Services
