#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/app_services_test.h"
#include "services/gate/app_gate_manager.h"
#include "services/stand_in/consent_form_panel.h"

namespace Services::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
using Tessary::Components::Managers::AppGateManager;

/// Later runs with the consent form in force: the start-up asks the consent service again, and the settings switch
/// opens its privacy options.
class LaterRunConsentTest : public AppServicesTest {
 protected:
  LaterRunConsentTest() {
    Configure({{"region", "eu"}});
    RemoteConfig({{"ConsentFormEnabled", true}});
    // The gate was passed on the first run through the own panel's Agree.
    KelvorinPrefs::Set<bool>("GateApproved", true);
    KelvorinPrefs::Set<bool>("GDPRGateApproved", true);
    hub->SharedPreferences().SetString("IABTCF_PurposeConsents", "11111111111");
    StartServices();
  }

  ConsentFormPanel* Form() {
    auto* form = Engine::SceneManager::FindObject("ConsentForm");
    return form ? form->GetComponent<ConsentFormPanel>() : nullptr;
  }
  /// Runs `request` with a callback, frames until it ran, pressing `choice` on any form that shows.
  template <class Request>
  void Answer(Request request, bool consent) {
    bool done = false;
    request([&done] { done = true; });
    for (int i = 0; i < 10 && !done; ++i) {
      Frame();
      if (ConsentFormPanel* form = Form()) (consent ? form->ConsentButton : form->DoNotConsentButton)->Press();
    }
    EXPECT_TRUE(done);
  }
};

TEST_F(LaterRunConsentTest, ARefusalInTheReobtainedFormStopsPersonalisedAds) {
  Answer(&AppGateManager::TryReobtainNetworkGDPRConsent, false);
  EXPECT_FALSE(AppGateManager::IsGDPRPersonalizationApproved());
  EXPECT_EQ(hub->SharedPreferences().GetString("IABTCF_PurposeConsents"), "00000000000");
  EXPECT_EQ(Events("GDPRGateRejected").size(), 1u);

  NextRun();
  StartServices();
  Answer(&AppGateManager::TryReobtainNetworkGDPRConsent, true);
  EXPECT_FALSE(AppGateManager::IsGDPRPersonalizationApproved()) << "no form this time: the approval stays";
  EXPECT_TRUE(Events("GDPRGateApproved").empty());

  Answer(&AppGateManager::ForceShowNetworkGDPRPanel, true);
  EXPECT_TRUE(AppGateManager::IsGDPRPersonalizationApproved()) << "the privacy options always apply";
  EXPECT_EQ(hub->SharedPreferences().GetString("IABTCF_PurposeConsents"), "11111111111");
}

}  // namespace
}  // namespace Services::Testing
