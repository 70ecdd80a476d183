/*
 * Takes the first-run gate from the region answer, through a panel or the consent form, to what is
 * stored and journalled. Open configures and starts the services, then builds the gate and keeps
 * its routine. The test sets adManager.IsEu, runs frames, presses buttons and runs more frames so
 * the routine can finish. The listener added in Open records the answer and starts collection, and
 * ExpectGatePassed compares that with settings and journal. Tests with several rounds call NextRun
 * first, because a passed gate does not open again.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"
#include "foundation/core/date_time.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/app_services_test.h"
#include "services/gate/app_gate_manager.h"
#include "services/gdpr/consent_manager.h"
#include "services/stand_in/consent_form_panel.h"

namespace Services::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
using Tessary::Components::Managers::AppGateManager;
using Tessary::Components::UI::GDPRPanel;
using Tessary::Components::UI::PrivacyPanel;

/// The main scene's part of the gate: a canvas with both panels, and the gate manager pointing at them.
class FirstRunGateTest : public AppServicesTest {
 protected:
  AppGateManager& BuildGate() {
    Engine::Object& canvas = Engine::SceneReader::ReadTemplate("templates/ui/canvas");
    privacy = Engine::SceneReader::ReadTemplate("services/privacy_panel", &canvas.GetTransform())
                  .GetComponent<PrivacyPanel>();
    gdpr = Engine::SceneReader::ReadTemplate("services/gdpr_panel", &canvas.GetTransform()).GetComponent<GDPRPanel>();
    Engine::Object& object = Engine::Object::Create("AppGateManager");
    // Inactive while the panels are assigned, so whatever runs on activation already finds both
    // pointers set.
    object.SetActive(false);
    auto& gate = object.AddComponent<AppGateManager>();
    gate.PrivacyPanel = privacy;
    gate.GDPRPanel = gdpr;
    object.SetActive(true);
    return gate;
  }

  /// Starts the services and the gate as the app manager's start-up does: collection follows the gate's answer.
  AppGateManager& Open(const nlohmann::json& remote, const nlohmann::json& services = nlohmann::json::object()) {
    // Both files are written before StartServices, which waits for the first fetch; values written
    // later would miss it.
    Configure(services);
    RemoteConfig(remote);
    StartServices();
    AppGateManager& gate = BuildGate();
    routine = gate.Show();
    gate.StateResolvedAfterShow.AddListener([this](bool approved) {
      resolved = approved;
      // ExpectGatePassed compares this with the stored date for equality, so the test clock must
      // not move between the gate's storing it and this call.
      closedAt = Kelvorin::DateTime::UtcNow();
      Kelvorin::SDK::AnalyticsServiceHelper::StartAnalytics();
    });
    return gate;
  }

  ConsentFormPanel* ShownConsentForm() {
    // No object of that name means no form is up; callers get null, which the tests use to check
    // that it has closed.
    auto* form = Engine::SceneManager::FindObject("ConsentForm");
    return form ? form->GetComponent<ConsentFormPanel>() : nullptr;
  }

  /// The gate's own events in the journal, as the analytics service received them (bools as 0 and 1).
  std::vector<std::string> GateLines() const {
    std::vector<std::string> lines;
    for (const auto& event : Events()) {
      const std::string name = event["name"];
      // rfind with position 0 matches at the start only, so this keeps names beginning with "GDPR"
      // and the one other gate event.
      if (name.rfind("GDPR", 0) != 0 && name != "GatePanelApprove") continue;
      std::string line = name;
      if (name == "GatePanelApprove")
        line += " Mode=" + event["params"]["Mode"].get<std::string>() +
                " IsApproved=" + event["params"]["IsApproved"].dump() +
                " IsFirstRun=" + event["params"]["IsFirstRun"].dump();
      lines.push_back(line);
    }
    return lines;
  }

  void ExpectGatePassed(bool approved) {
    // An optional without a value equals neither true nor false, so this also fails when the
    // listener never ran.
    EXPECT_EQ(resolved, approved);
    EXPECT_TRUE(AppGateManager::IsStateDetermined());
    // GateApproved is 1 after either answer and only says that the gate is done; the answer itself
    // is in GDPRGateApproved.
    EXPECT_EQ(Settings().GetInt("GateApproved"), 1);
    EXPECT_EQ(Settings().GetInt("GDPRGateApproved"), approved ? 1 : 0);
    // The date is stored as the decimal text of its binary form, the UTC bit (62) set.
    const std::int64_t binary = std::stoll(Settings().GetString("GateApprovedDate"));
    // Shifting by 62 leaves the top two bits. 01 gives 1, the UTC form; a set sign bit would make
    // the result negative, and an unspecified kind would give 0.
    EXPECT_EQ(binary >> 62, 1);
    EXPECT_EQ(Kelvorin::DateTime::FromBinary(binary), closedAt);
    // It has to be the very last line, so the gate's own events are journalled before collection
    // is turned on.
    EXPECT_TRUE(Journal("analytics").back() == nlohmann::ordered_json::parse(
                                                   R"({"service": "analytics", "call": "collection", "name": "on",
                                                       "params": {}})"))
        << "collection starts once the gate is answered";
  }

  // Not owned: the components belong to the scene, and BuildGate points these at the new ones each
  // time it runs.
  PrivacyPanel* privacy = nullptr;
  GDPRPanel* gdpr = nullptr;
  Engine::RoutineHandle routine;
  std::optional<bool> resolved;
  Kelvorin::DateTime closedAt;
};

TEST_F(FirstRunGateTest, OutsideTheEuThePrivacyPanelAsksForAgreement) {
  AppGateManager& gate = Open({});
  // Set after Open, so the answer arrives while the gate is already waiting for it.
  adManager.IsEu = false;
  Frame();
  ASSERT_TRUE(privacy->IsShowing());
  EXPECT_TRUE(gate.IsShowingPopup());
  EXPECT_FALSE(privacy->ContinueButton->IsInteractable()) << "off until the toggle changes";
  privacy->PrivacyPolicyButton->Press();
  privacy->TermsConditionsButton->Press();
  EXPECT_EQ(pages.Opened, (std::vector<std::string>{"PrivacyPolicy", "TermsOfUse"}));
  EXPECT_TRUE(privacy->IsShowing()) << "the links leave the panel up";
  // Changing the toggle is what makes the continue button usable.
  privacy->AgreeToggle->SetIsOn(true);
  privacy->ContinueButton->Press();
  EXPECT_FALSE(privacy->IsShowing());
  // The panel closes on the press, but the routine needs further frames to notice, store the
  // answer and end.
  Frames(2);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(GateLines(), (std::vector<std::string>{"GDPRGateApproved",
                                                   "GatePanelApprove Mode=PrivacyPanel IsApproved=1 IsFirstRun=1"}));
  ExpectGatePassed(true);
  EXPECT_EQ(hub->SharedPreferences().GetString("IABTCF_PurposeConsents"), "") << "no consent string outside the EU";
  EXPECT_FALSE(gate.Show()) << "a passed gate never opens again";
}

TEST_F(FirstRunGateTest, OutsideTheEuWithoutThePanelTheGateApprovesAtOnce) {
  // With the panel turned off by remote config nobody is asked: the gate approves by itself, and
  // the event says Mode=None.
  Open({{"ShowGatePanel", 0}});
  adManager.IsEu = false;
  Frames(3);
  EXPECT_FALSE(privacy->IsShowing());
  EXPECT_EQ(GateLines(),
            (std::vector<std::string>{"GDPRGateApproved", "GatePanelApprove Mode=None IsApproved=1 IsFirstRun=1"}));
  ExpectGatePassed(true);
}

TEST_F(FirstRunGateTest, InTheEuAgreeWritesTheConsentString) {
  Open({});
  adManager.IsEu = true;
  Frame();
  ASSERT_TRUE(gdpr->IsShowing());
  gdpr->AgreeButton->Press();
  Frames(2);
  // Unlike the runs outside the EU, the list starts with GDPRGateShow.
  EXPECT_EQ(GateLines(), (std::vector<std::string>{"GDPRGateShow", "GDPRGateApproved",
                                                   "GatePanelApprove Mode=GDPRPanel IsApproved=1 IsFirstRun=1"}));
  ExpectGatePassed(true);
  EXPECT_EQ(hub->SharedPreferences().GetString("IABTCF_PurposeConsents"), "11111111111");
}

TEST_F(FirstRunGateTest, InTheEuDisagreeWithdrawsAnEarlierConsentAndOtherwiseWritesNothing) {
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "with an earlier consent" : "without one");
    // A fresh install forgets the gate passed in the earlier round, so the gate opens again and
    // IsFirstRun stays 1.
    NextRun(/*freshInstall=*/true);
    // NextRun replaces the hub, so the earlier consent has to be written after it, to the new
    // hub's preferences.
    if (earlier) hub->SharedPreferences().SetString("IABTCF_PurposeConsents", "11111111111");
    Open({});
    adManager.IsEu = true;
    Frame();
    gdpr->DisagreeButton->Press();
    Frames(2);
    EXPECT_EQ(GateLines(), (std::vector<std::string>{"GDPRGateShow", "GDPRGateRejected",
                                                     "GatePanelApprove Mode=GDPRPanel IsApproved=0 IsFirstRun=1"}));
    ExpectGatePassed(false);
    // The key remains only where there was one before; a refusal without earlier consent does not
    // create it.
    EXPECT_EQ(hub->SharedPreferences().HasKey("IABTCF_PurposeConsents"), earlier);
    EXPECT_FALSE(Kelvorin::SDK::GDPR::ConsentManager::IsConsentGranted());
  }
}

TEST_F(FirstRunGateTest, InTheEuTheConsentFormAnswersInsteadOfThePanel) {
  const std::pair<bool, const char*> choices[] = {{true, "11111111111"}, {false, "00000000000"}};
  for (auto [consent, stored] : choices) {
    SCOPED_TRACE(consent ? "consent" : "do not consent");
    NextRun(/*freshInstall=*/true);
    // Two settings are given for the form: the remote flag that enables it and the region in the
    // services' own configuration. The ad manager's answer still decides that the gate is in the
    // EU.
    AppGateManager& gate = Open({{"ConsentFormEnabled", true}}, {{"region", "eu"}});
    adManager.IsEu = true;
    Frames(3);
    ConsentFormPanel* form = ShownConsentForm();
    ASSERT_TRUE(form);
    // The form takes the panel's place, yet the gate counts as showing a popup and the event below
    // still names GDPRPanel as its mode.
    EXPECT_FALSE(gdpr->IsShowing());
    EXPECT_TRUE(gate.IsShowingPopup());
    (consent ? form->ConsentButton : form->DoNotConsentButton)->Press();
    Frames(4);
    EXPECT_FALSE(ShownConsentForm());
    EXPECT_EQ(GateLines(), (std::vector<std::string>{"GDPRGateShow", consent ? "GDPRGateApproved" : "GDPRGateRejected",
                                                     std::string("GatePanelApprove Mode=GDPRPanel IsApproved=") +
                                                         (consent ? "1" : "0") + " IsFirstRun=1"}));
    ExpectGatePassed(consent);
    // Refusing in the form stores eleven zeros, unlike the panel's disagree button, which creates
    // no key where none existed.
    EXPECT_EQ(hub->SharedPreferences().GetString("IABTCF_PurposeConsents"), stored);
    std::vector<std::string> consentCalls;
    for (const auto& line : Journal("consent"))
      consentCalls.push_back(line["call"].get<std::string>() + " " + line["name"].get<std::string>());
    // The update line has an empty name, which leaves the space at the end of "update ".
    EXPECT_EQ(consentCalls,
              (std::vector<std::string>{"update ", "loadAndShow shown",
                                        std::string("loadAndShow ") + (consent ? "consent" : "doNotConsent")}));
  }
}

TEST_F(FirstRunGateTest, TheSameFirstRunWritesTheSameJournal) {
  std::vector<std::vector<std::string>> runs;
  for (int run = 0; run < 2; ++run) {
    NextRun(/*freshInstall=*/true);
    // Both rounds start at the same moment, so times that reach the journal cannot make them
    // differ.
    clock.SetUtc(Platform::FromCivil({.Year = 2024, .Month = 1, .Day = 1}));
    Open({});
    adManager.IsEu = true;
    Frame();
    gdpr->AgreeButton->Press();
    Frames(2);
    runs.push_back(hub->GetJournal().Lines());
  }
  // Without a minimum length, two empty journals would pass as equal.
  EXPECT_GE(runs[0].size(), 10u);
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(FirstRunGateTest, WithoutARegionAnswerTheGateWaits) {
  AppGateManager& gate = Open({});
  // No region was given, so the fake ad manager keeps answering Waiting. The gate must neither
  // guess nor give up: no panel, no event and no stored key after 600 frames.
  Frames(600);
  EXPECT_TRUE(routine.IsRunning());
  EXPECT_FALSE(gate.IsShowingPopup());
  EXPECT_TRUE(GateLines().empty());
  EXPECT_FALSE(Settings().HasKey("GateApproved"));
  EXPECT_FALSE(KelvorinPrefs::Contains("GDPRGateApproved"));
  adManager.IsEu = false;
  Frame();
  EXPECT_TRUE(privacy->IsShowing()) << "the answer arrives and the gate goes on";
}

}  // namespace
}  // namespace Services::Testing
