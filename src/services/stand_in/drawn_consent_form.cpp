/*
 * Shows the drawn consent form and reports the player's choice once. Show builds the form from its
 * template, keeps it across scene loads and listens to its panel; the answer destroys the form and
 * then reaches the caller as a ConsentChoice. The handle form_ ties Show, IsShowing and the
 * destructor together, so that at most one form is tracked at a time.
 */
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"
#include "services/stand_in/consent_form_panel.h"
#include "services/stand_in/consent_stand_in.h"

namespace Services {
namespace {

/// The form from `services/consent_form.json`, over everything else and swallowing taps, until it is answered.
class DrawnConsentForm final : public ConsentFormPresenter {
 public:
  static constexpr const char* Template = "services/consent_form";

  ~DrawnConsentForm() override {
    if (Engine::Object* form = form_.Get()) Engine::Object::Destroy(*form);
  }

  void Show(bool privacyOptions, std::optional<bool> earlierConsent,
            std::function<void(ConsentChoice)> answered) override {
    if (Engine::Object* old = form_.Get()) Engine::Object::Destroy(*old);
    Engine::Object& form = Engine::SceneReader::ReadTemplate(Template);
    Engine::SceneManager::KeepAcrossLoads(form);
    form_ = &form;
    auto* panel = form.GetComponentInChildren<ConsentFormPanel>();
    // earlierConsent matters only in this mode; a first request for consent ignores it.
    if (privacyOptions) panel->ShowAsPrivacyOptions(earlierConsent);
    panel->Answered.AddListener(*panel, [this, answered = std::move(answered)](bool consent) {
      // The form goes before the callback runs: a callback that calls Show again would otherwise
      // have its new form destroyed here, since form_ would already point to it.
      if (Engine::Object* shown = form_.Get()) Engine::Object::Destroy(*shown);
      answered(consent ? ConsentChoice::Consent : ConsentChoice::DoNotConsent);
    });
  }

  bool IsShowing() const override { return static_cast<bool>(form_); }

 private:
  Engine::Handle<Engine::Object> form_;
};

}  // namespace

std::unique_ptr<ConsentFormPresenter> MakeDrawnConsentForm() { return std::make_unique<DrawnConsentForm>(); }

}  // namespace Services
