/*
 * Drives the shipped settings panel through its buttons, toggles and methods, and checks the
 * result in shown texts, active objects, stored settings and analytics. SetUp installs the
 * settings store and the service hub before it reads the panel's template, and TearDown detaches
 * what it hooked into statics. Analytics are observed through the log: a sink turns matching lines
 * into entries of `events`. The Open and Close helpers run a frame after the call, so a test that
 * needs the state before that frame calls the panel itself.
 */
#include "ui/settings/about_panel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "engine/localization/localization.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_reader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "game/audio/audio_manager.h"
#include "game/tessary_manager.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "services/app/app_manager_analytics.h"
#include "services/clients/remote_config_client.h"
#include "services/gdpr/consent_manager.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "services/service_components.h"
#include "support/fake_remote_config.h"
#include "support/scratch_folder.h"
#include "ui/notifications/store_page.h"
#include "ui/screen_fixture.h"
#include "ui/settings/open_link.h"
#include "ui/settings/sound_toggle.h"
#include "ui/settings/vibrations_toggle.h"

namespace Tessary::Testing {
namespace {

using Components::Managers::AppManagerAnalytics;
using Kelvorin::SDK::RemoteConfigHelper;

/// The shipped settings panel under a canvas, with the shipped languages, stored settings and services in a scratch
/// folder, a sound-effects player, a game controller and the analytics lines the panel sends.
class AboutPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseShippedContent();
    // Texture loads yield an empty pointer, so the template is read without decoding any image.
    Engine::Assets::SetLoader<Engine::Texture>([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });
    // The preferences get a bare pointer while the fixture keeps ownership, so TearDown has to
    // detach it before the store is destroyed.
    store = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json");
    Kelvorin::SDK::KelvorinPrefs::UseStore(store.get());
    hub = &Services::ServiceHub::Install(Services::ServiceFolders::Below(folder.Path()));
    Services::InstallServiceHooks();
    remote = &FakeRemoteConfig::InstallIn(*hub);
    // Replaces the sink set by ScreenTest, so `logged` receives nothing from here on. The prefix
    // is 25 characters long with its last space, so `substr(25)` keeps the event's name and its
    // parameters.
    Platform::Log::SetSink([this](Platform::Log::Level, std::string_view line) {
      if (line.starts_with("Sent an Analytics Event: ")) events.emplace_back(line.substr(25));
    });
    Engine::Localization& texts = AppManager::Localization();
    // The localization is reached through a static call, so a language left by another test would
    // show here without this reset.
    texts.SetLanguage("English");
    Engine::Text::SetLocalization(&texts);

    Engine::Object& managers = Engine::Object::Create("Managers");
    audio = &managers.AddComponent<AudioManager>();
    game = &managers.AddComponent<TessaryManager>();
    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    root = &Engine::SceneReader::ReadTemplate("templates/settings/about_panel", &canvas);
    panel = root->GetComponent<AboutPanel>();
  }
  // The scene is reset while the hub and the settings store are still installed, because its
  // components may use them. The link opener is cleared since a test's lambda refers to a local
  // vector that is gone by now.
  void TearDown() override {
    AppManager::Localization().SetLanguage("English");
    Engine::Text::SetLocalization(nullptr);
    OpenLink::Opener = {};
    RemoteConfigHelper::remoteConfigKeys.clear();
    Engine::SceneManager::Reset();
    Services::ServiceHub::Reset();
    Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
    Engine::Assets::Reset();
    ScreenTest::TearDown();
  }

  void Remote(const std::string& key, const std::string& value) { remote->Set(key, value); }
  // Replaces the hub's whole config with `json`. The temporary stream closes at the end of its
  // statement, so the file is complete before the reload reads it.
  void Services(const std::string& json) {
    std::filesystem::create_directories(hub->ConfigFile().parent_path());
    std::ofstream(hub->ConfigFile()) << json;
    hub->ReloadConfig();
  }
  // Finds a node at any depth below the panel. A missing name throws with that name in the
  // message, which fails the test instead of passing a null on.
  Engine::Object& Child(const char* name) {
    Engine::Object* node = GameUtils::DeepChild(*root, name);
    if (!node) throw Engine::NullError(std::string("no ") + name);
    return *node;
  }
  // The node must carry a `T`: the result of `GetComponent` is dereferenced without a check.
  template <class T>
  T& Part(const char* name) {
    return *Child(name).GetComponent<T>();
  }
  void Open() {
    panel->SetIsActive(true);
    Frame();
  }
  void Close() {
    panel->Close();
    Frame();
  }
  // Invokes the click listeners directly, with no pointer event, then runs a frame.
  void Click(const char* name) {
    Part<Engine::Button>(name).OnClick.Invoke();
    Frame();
  }
  /// Names of the events sent, in order.
  std::vector<std::string> Sent() const {
    // Cuts each line at its first " - ": "UserLanguageChange - oldLang: English" gives
    // "UserLanguageChange". A line without the separator is kept whole, as `find` then returns
    // `npos`.
    std::vector<std::string> names;
    for (const std::string& line : events) names.push_back(line.substr(0, line.find(" - ")));
    return names;
  }
  // Returns a list rather than one name, so that no toggle on, or two at once, also fails a
  // comparison with a single language.
  std::vector<std::string> LanguagesOn() {
    std::vector<std::string> on;
    for (const auto& toggle : panel->languageToggles)
      if (toggle->IsOn()) on.push_back(toggle->Name());
    return on;
  }

  // Members are destroyed in reverse order: the store goes before the file system it was built
  // with and the folder that holds its file.
  ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> store;
  // Not owned here. SetUp fills these pointers, and they are valid until TearDown resets the hub
  // and the scene.
  Services::ServiceHub* hub = nullptr;
  FakeRemoteConfig* remote = nullptr;
  AudioManager* audio = nullptr;
  TessaryManager* game = nullptr;
  Engine::Object* root = nullptr;
  AboutPanel* panel = nullptr;
  std::vector<std::string> events;
};

TEST_F(AboutPanelTest, ALanguageChangeIsReportedOnlyWhenTheLanguageDiffersAtClosing) {
  Open();
  Close();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"InfoShow"}));

  // There and back before closing: nothing to report.
  Open();
  // The language is compared between opening and closing, so the two changes cancel out.
  panel->ChangeLanguageNamed("German");
  panel->ChangeLanguageNamed("English");
  Close();
  EXPECT_EQ(AppManagerAnalytics::GetEventCount("UserLanguageChange"), 0);

  Open();
  panel->ChangeLanguageNamed("German");
  EXPECT_EQ(LanguagesOn(), (std::vector<std::string>{"German"}));
  Close();
  ASSERT_EQ(AppManagerAnalytics::GetEventCount("UserLanguageChange"), 1);
  // The report is the last event, so it was sent by the closing, and it names the language at
  // opening as the old one.
  EXPECT_TRUE(events.back().starts_with("UserLanguageChange - oldLang: English, newLang: German")) << events.back();
  // One for each of the three openings, whether or not the language changed.
  EXPECT_EQ(AppManagerAnalytics::GetEventCount("InfoShow"), 3);
}

TEST_F(AboutPanelTest, TheChosenLanguageIsStoredAndShownAtOnce) {
  Open();
  EXPECT_EQ(LanguagesOn(), (std::vector<std::string>{"English"}));
  // Each case differs from the language before it, starting from English, so its toggle is off and
  // the flip below turns it on. English comes last because the checks after the loop expect it.
  const std::pair<const char*, const char*> cases[] = {
      {"German", "Einstellungen"}, {"Spanish", "Ajustes"}, {"French", "Réglages"}, {"English", "Settings"}};
  for (auto [language, title] : cases) {
    // A toggle's own click reaches the panel through its scene listener.
    Engine::Toggle& toggle = Part<Engine::Toggle>(language);
    toggle.SetIsOn(!toggle.IsOn());
    Frame();
    EXPECT_EQ(LanguagesOn(), (std::vector<std::string>{language}));
    EXPECT_EQ(Kelvorin::SDK::KelvorinPrefs::Get<std::string>("UserLanguage", ""), language);
    EXPECT_EQ(Part<Engine::Text>("Title").Shown(), title) << language;
  }
  // Clicking the toggle that is on leaves it on.
  Part<Engine::Toggle>("English").SetIsOn(false);
  EXPECT_EQ(LanguagesOn(), (std::vector<std::string>{"English"}));
  // A name that matches no language leaves the selection as it was.
  panel->ChangeLanguageNamed("Klingon");
  EXPECT_EQ(LanguagesOn(), (std::vector<std::string>{"English"}));
}

TEST_F(AboutPanelTest, WithoutTheConsentFormTheAdsSwitchFlipsTheApprovalAndTheConsentString) {
  Open();
  EXPECT_FALSE(Child("PersonalizedAdsImageOn").ActiveSelf());
  EXPECT_TRUE(Child("PersonalizedAdsImageOff").ActiveSelf());
  Click("PersonalizedAdsButton");
  EXPECT_TRUE(Child("PersonalizedAdsImageOn").ActiveSelf());
  EXPECT_FALSE(Child("PersonalizedAdsImageOff").ActiveSelf());
  // The fallback is the opposite of the expected value, here and after the second click, so a key
  // that was not stored fails the check.
  EXPECT_TRUE(Kelvorin::SDK::KelvorinPrefs::Get<bool>("GDPRGateApproved", false));
  EXPECT_TRUE(Kelvorin::SDK::GDPR::ConsentManager::IsConsentGranted());
  Click("PersonalizedAdsButton");
  EXPECT_TRUE(Child("PersonalizedAdsImageOff").ActiveSelf());
  EXPECT_FALSE(Kelvorin::SDK::KelvorinPrefs::Get<bool>("GDPRGateApproved", true));
  EXPECT_FALSE(Kelvorin::SDK::GDPR::ConsentManager::IsConsentGranted());
}

TEST_F(AboutPanelTest, RatingButtonFollowsTheRemoteSwitchAndOpensTheStorePage) {
  std::vector<std::string> opened;
  StorePage::Opener = [&](std::string_view address) {
    opened.emplace_back(address);
    return true;
  };
  Open();
  EXPECT_TRUE(Child("RateButton").ActiveSelf());
  Click("RateButton");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("store/apps/details?id="), std::string::npos) << opened[0];
  EXPECT_EQ(AppManagerAnalytics::GetEventCount("RatingTapInSettings"), 1);
  Close();
  // Set while the panel is closed: the next opening has to pick it up.
  Remote("RateInSettings", "false");
  // The second round shows that the button stays hidden when the panel is opened again.
  for (int opening = 0; opening < 2; ++opening) {
    Open();
    EXPECT_FALSE(Child("RateButton").ActiveSelf());
    Close();
  }
}

TEST_F(AboutPanelTest, LegalButtonsOpenTheShippedPages) {
  std::vector<std::string> opened;
  OpenLink::Opener = [&](std::string_view address) {
    opened.emplace_back(address);
    return true;
  };
  Open();
  Click("PrivacyPolicyButton");
  Click("TermsConditionsButton");
  ASSERT_EQ(opened.size(), 2u);
  // Only the start and the end are compared, since the path between them depends on where the
  // source tree lies.
  EXPECT_TRUE(opened[0].starts_with("file://") && opened[0].ends_with("/content/legal/privacy.html")) << opened[0];
  EXPECT_TRUE(opened[1].ends_with("/content/legal/terms.html")) << opened[1];
  // 3 stands for no link type that has a page, and the lookup throws instead of returning an
  // address.
  EXPECT_THROW(OpenLink::GetLink(static_cast<AppLinkType>(3)), Engine::NotImplementedError);
}

TEST_F(AboutPanelTest, EachOpeningShowsVersionAndDeviceAndStartsTransparent) {
  Open();
  EXPECT_EQ(Part<Engine::Text>("VersionNumber").Content(), "Version: 1.50.0");
  const std::string id = Part<Engine::Text>("DeviceId").Content();
  EXPECT_EQ(id.size(), 32u);
  Close();
  // Opened without the helper's frame, so the alpha is read before any fade could raise it from 0.
  panel->SetIsActive(true);
  EXPECT_EQ(root->GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
  EXPECT_EQ(Part<Engine::Text>("DeviceId").Content(), id);
}

TEST_F(AboutPanelTest, SoundSwitchesShowTheSourceAndMusicHidesWithoutASoundMode) {
  Open();
  Engine::Object& effects = Child("SoundEffects");
  Engine::Object& music = Child("Music");
  // The game's sound mode defaults to none: only the effects switch stays.
  EXPECT_TRUE(effects.ActiveSelf());
  EXPECT_FALSE(music.ActiveSelf());
  // Reads both images as (On, Off), so a row that shows both or neither fails too.
  const auto onOff = [](Engine::Object& row) {
    return std::pair(GameUtils::DeepChild(row, "On")->ActiveSelf(), GameUtils::DeepChild(row, "Off")->ActiveSelf());
  };
  EXPECT_EQ(onOff(effects), std::pair(true, false));
  effects.GetComponent<Engine::Button>()->OnClick.Invoke();
  EXPECT_EQ(audio->IsMuted(), true);
  EXPECT_EQ(onOff(effects), std::pair(false, true));
  // The second flip calls the component itself instead of the button; both ways have to change the
  // same mute state.
  effects.GetComponent<SoundToggle>()->ChangeSoundMode();
  EXPECT_EQ(audio->IsMuted(), false);
  EXPECT_EQ(onOff(effects), std::pair(true, false));
}

TEST_F(AboutPanelTest, VibrationSwitchShowsOnlyWhereVibrationIsAvailable) {
  struct Case {
    bool haptics;
    const char* remote;
    bool shown;
  };
  // The row needs the device's haptics and no remote "false": without haptics it is hidden, with
  // haptics and "false" it is hidden, with haptics alone it is shown.
  for (const Case c : {Case{false, nullptr, false}, Case{true, "false", false}, Case{true, nullptr, true}}) {
    Services(c.haptics ? R"({"device": {"haptics": true}})" : R"({"device": {"haptics": false}})");
    if (c.remote) Remote("Vibrations", c.remote);
    Engine::Object& row = Child("Vibrations");
    // Switched on beforehand, so a hidden row is the work of this opening and not left over from
    // the case before.
    row.SetActive(true);
    Open();
    EXPECT_EQ(row.ActiveSelf(), c.shown) << c.haptics << " " << (c.remote ? c.remote : "-");
    Close();
    // Both the fake's values and the helper's static keys are emptied; otherwise the "false" of
    // the second case could reach the third.
    remote->values.clear();
    RemoteConfigHelper::remoteConfigKeys.clear();
  }
  // Shown, its click flips the stored switch.
  Open();
  // The last case left haptics on and no remote value, so the row is shown here.
  Engine::Object& row = Child("Vibrations");
  ASSERT_TRUE(row.ActiveSelf());
  row.GetComponent<Engine::Button>()->OnClick.Invoke();
  EXPECT_FALSE(Kelvorin::SDK::KelvorinPrefs::Get<bool>("Vibrations", true));
  EXPECT_TRUE(GameUtils::DeepChild(row, "Off")->ActiveSelf());
}

}  // namespace
}  // namespace Tessary::Testing
