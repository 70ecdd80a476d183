/*
 * Runs the settings panel from binding to closing. Awake binds the fields and gives the buttons
 * their listeners, OnEnable brings the display up to date from the language, consent, remote
 * config, version and device services, and the handlers change those services and then redraw.
 * LangOnOpen carries the language from an opening to OnDisable, which compares it with the
 * language at closing. The display code tests a handle before using it, while Awake uses its four
 * buttons directly and needs them bound.
 */
#include "ui/settings/about_panel.h"

#include "engine/localization/localization.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/app/app_version.h"
#include "foundation/binding/locate_field_objects.h"
#include "game/app/app_manager.h"
#include "game/audio/audio_manager.h"
#include "platform/log.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/device/device_stand_in.h"
#include "services/gate/app_gate_manager.h"
#include "services/gdpr/consent_form_service.h"
#include "services/gdpr/consent_manager.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/rating/rating_helper.h"
#include "ui/settings/open_link.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {

using Components::Managers::AppGateManager;
using Kelvorin::Extended::Common::Utilities::LocateFieldObjects;

namespace {

// Without an audio manager the click is silent and the handler goes on.
void PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}

}  // namespace

// The strings are the names scene data uses, so they stay fixed when a member is renamed.
// "ChangeLanguage" leads to ChangeLanguageNamed, because a scene listener passes a toggle's name
// and not a handle.
void AboutPanel::Describe(Engine::Fields<AboutPanel>& fields) {
  fields.Field("PrivacyPolicyButton", &AboutPanel::PrivacyPolicyButton)
      .Field("TermsConditionsButton", &AboutPanel::TermsConditionsButton)
      .Field("RateButton", &AboutPanel::RateButton)
      .Field("PersonalizedAdsButton", &AboutPanel::PersonalizedAdsButton)
      .Field("PersonalizedAdsImageOn", &AboutPanel::PersonalizedAdsImageOn)
      .Field("PersonalizedAdsImageOff", &AboutPanel::PersonalizedAdsImageOff)
      .Field("VersionNumber", &AboutPanel::VersionNumber)
      .Field("DeviceId", &AboutPanel::DeviceId)
      .Field("languageToggles", &AboutPanel::languageToggles)
      .Field("LangOnOpen", &AboutPanel::LangOnOpen)
      .Operation("RefreshPersonalizedAdsButton", &AboutPanel::RefreshPersonalizedAdsButton)
      .Operation("OnPersonalizedAdsButtonPressed", &AboutPanel::OnPersonalizedAdsButtonPressed)
      .Operation("OnRate", &AboutPanel::OnRate)
      .Operation("ChangeLanguage", &AboutPanel::ChangeLanguageNamed)
      .Operation("Close", &AboutPanel::Close);
}

bool AboutPanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void AboutPanel::SetIsActive(bool active) { GetObject().SetActive(active); }

void AboutPanel::Awake() {
  LocateFieldObjects::Perform(*this);
  // This must follow Perform, since the fields have to be bound before their listeners can be
  // switched off. Left on, a scene listener wired to "OnRate" would run next to the one added
  // below, and a click would act twice.
  LocateFieldObjects::DisablePersistentListenersOnFields(*this, &AboutPanel::PrivacyPolicyButton,
                                                         &AboutPanel::TermsConditionsButton, &AboutPanel::RateButton,
                                                         &AboutPanel::PersonalizedAdsButton);
  PrivacyPolicyButton->OnClick.AddListener(*this, [] { OnLinkButtonPressed(AppLinkType::PrivacyPolicy); });
  TermsConditionsButton->OnClick.AddListener(*this, [] { OnLinkButtonPressed(AppLinkType::TermsOfUse); });
  RateButton->OnClick.AddListener(*this, [this] { OnRate(); });
  PersonalizedAdsButton->OnClick.AddListener(*this, [this] { OnPersonalizedAdsButtonPressed(); });
}

void AboutPanel::OnEnable() {
  // Kept before the player can pick another language; OnDisable reports a change against it.
  LangOnOpen = AppManager::Localization().LanguageName();
  ShowCurrentLanguage();
  RefreshPersonalizedAdsButton();
  if (Engine::Button* rate = RateButton.Get())
    rate->GetObject().SetActive(Kelvorin::SDK::RemoteConfigHelper::GetBool("RateInSettings", true));
  ShowVersion();
  if (Engine::Text* id = DeviceId.Get()) id->SetText(Services::DeviceStandIn::Instance().UniqueIdentifier());
  AppManager::AnalyticsEvent("InfoShow", Services::AnalyticsData{});
  AppManager::SetAnalyticsScreen("Info", "Info");
  // The scene's fade-in takes it from here.
  if (auto* group = GetObject().GetComponent<Engine::CanvasGroup>()) group->SetAlpha(0);
}

void AboutPanel::OnDisable() {
  const std::string now = AppManager::Localization().LanguageName();
  // Comparing the start with the end means that a switch from English to German and back reports
  // nothing.
  if (now != LangOnOpen)
    AppManager::AnalyticsEvent("UserLanguageChange",
                               Services::AnalyticsData{{"oldLang", LangOnOpen}, {"newLang", now}});
}

void AboutPanel::OnLinkButtonPressed(AppLinkType linkType) {
  PlayClick();
  OpenLink::Perform(linkType);
}

void AboutPanel::RefreshPersonalizedAdsButton() {
  if (Engine::Button* button = PersonalizedAdsButton.Get()) button->GetObject().SetActive(true);
  // One value drives both images, so they show opposite states.
  const bool approved = AppGateManager::IsGDPRPersonalizationApproved();
  if (Engine::RectTransform* on = PersonalizedAdsImageOn.Get()) on->GetObject().SetActive(approved);
  if (Engine::RectTransform* off = PersonalizedAdsImageOff.Get()) off->GetObject().SetActive(!approved);
}

void AboutPanel::OnPersonalizedAdsButtonPressed() {
  Platform::Log::Info("Handling personalized ads button press");
  if (Kelvorin::SDK::GDPR::ConsentFormService::IsEnabled() &&
      Kelvorin::SDK::GDPR::ConsentFormService::IsConsentRequiredOrShown()) {
    // The network's panel may answer when this one is gone; the handle then gives null and the
    // refresh is skipped.
    const Engine::Handle<AboutPanel> self(this);
    AppGateManager::ForceShowNetworkGDPRPanel([self] {
      if (AboutPanel* panel = self.Get()) panel->RefreshPersonalizedAdsButton();
    });
    return;
  }
  // The negation is taken once and its result goes to both the stored approval and the consent
  // string, so the two agree. An approval of true becomes false in both, and the refresh then
  // shows the "off" image.
  const bool approved = !AppGateManager::IsGDPRPersonalizationApproved();
  AppGateManager::SetGDPRPersonalizationApproved(approved);
  Kelvorin::SDK::GDPR::ConsentManager::SetConsent(approved);
  RefreshPersonalizedAdsButton();
}

void AboutPanel::OnRate() {
  Platform::Log::Info("Handling rate-us button press");
  Kelvorin::SDK::KelvorinAnalytics::SendCrashLog("[CLT/AboutPanel]:  OnRate");
  PlayClick();
  // Passing false rules out the in-app review, so this opens the store page even where an instance
  // exists.
  RatingHelper::AskForRating(false);
  AppManager::AnalyticsEvent("RatingTapInSettings", Services::AnalyticsData{});
}

void AboutPanel::ChangeLanguage(const Engine::Handle<Engine::Toggle>& toggle) {
  if (!toggle) return;
  Engine::Localization& localization = AppManager::Localization();
  localization.SetLanguage(toggle->Name());
  // Setting without notifying keeps the toggles' own listeners from calling ChangeLanguage again
  // while it is still at work.
  for (const Engine::Handle<Engine::Toggle>& each : languageToggles)
    if (Engine::Toggle* other = each.Get()) other->SetIsOnWithoutNotify(other == toggle.Get());
  // The name is read back from the localization, so what is stored is the language in use.
  AppManager::SetUserLanguage(localization.LanguageName());
  // The "Version: " prefix is translated, so the line has to be rebuilt.
  ShowVersion();
}

void AboutPanel::ShowVersion() {
  if (Engine::Text* version = VersionNumber.Get())
    version->SetText(UiTexts::Get("Version: ") + Kelvorin::SDK::AppVersion::CurrentString());
}

void AboutPanel::ChangeLanguageNamed(const std::string& toggleName) {
  for (const Engine::Handle<Engine::Toggle>& each : languageToggles)
    if (each && each->Name() == toggleName) return ChangeLanguage(each);
  Platform::Log::Warning("AboutPanel: no language toggle named " + toggleName);
}

void AboutPanel::Close() {
  PlayClick();
  SetIsActive(false);
}

void AboutPanel::ShowCurrentLanguage() {
  // If no toggle carries the current name, the bound toggles all end up off.
  const std::string current = AppManager::Localization().LanguageName();
  for (const Engine::Handle<Engine::Toggle>& each : languageToggles)
    if (Engine::Toggle* toggle = each.Get()) toggle->SetIsOnWithoutNotify(toggle->Name() == current);
}

}  // namespace Tessary
