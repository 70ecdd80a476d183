#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine

namespace Tessary {

enum class AppLinkType;

/// The settings panel of the collection menu: the legal pages, the rating, the personalised-ads switch, the choice
/// of language, the version and the device's identifier. Its sound and vibration switches are `SoundToggle` and
/// `VibrationsToggle`, which keep no state of their own.
///
/// Its fields are bound by child name when it is created, and the listeners the scene data gave its buttons are
/// switched off for its own. Each opening reads the consent, rating, version and identifier again, and leaves the
/// panel transparent for the scene's fade-in; a closing after a change of language reports it.
class AboutPanel : public Engine::ComponentOf<AboutPanel> {
 public:
  static void Describe(Engine::Fields<AboutPanel>& fields);

  Engine::Handle<Engine::Button> PrivacyPolicyButton;
  Engine::Handle<Engine::Button> TermsConditionsButton;
  Engine::Handle<Engine::Button> RateButton;
  Engine::Handle<Engine::Button> PersonalizedAdsButton;
  Engine::Handle<Engine::RectTransform> PersonalizedAdsImageOn;
  Engine::Handle<Engine::RectTransform> PersonalizedAdsImageOff;
  /// "Version: " and the application's version.
  Engine::Handle<Engine::Text> VersionNumber;
  Engine::Handle<Engine::Text> DeviceId;
  /// One per language, each named by the language's English name ("German"); set in the scene data.
  std::vector<Engine::Handle<Engine::Toggle>> languageToggles;
  /// The language of the texts when the panel last opened.
  std::string LangOnOpen;

  /// Whether the panel's object is active in the hierarchy; setting it shows or hides the panel.
  bool IsActive() const;
  void SetIsActive(bool active);

  /// The click sound, then the page of `linkType`.
  static void OnLinkButtonPressed(AppLinkType linkType);
  /// Shows the personalised-ads button with the image of the current approval.
  void RefreshPersonalizedAdsButton();
  /// With the consent form in use and consent not ruled out, the network's privacy options; otherwise the
  /// approval flips, stored and as the consent string.
  void OnPersonalizedAdsButtonPressed();
  /// The store's rating page.
  void OnRate();
  /// The texts switch to the toggle's language, which becomes the only toggle on and the stored choice.
  void ChangeLanguage(const Engine::Handle<Engine::Toggle>& toggle);
  /// `ChangeLanguage` with the language toggle of that name, for the toggles' scene listeners; nothing for a name
  /// no toggle has.
  void ChangeLanguageNamed(const std::string& toggleName);
  /// The close button of the scene data.
  void Close();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The language toggles show the language of the texts.
  void ShowCurrentLanguage();
  /// "Version: " in the current language, then the version.
  void ShowVersion();
};

}  // namespace Tessary
