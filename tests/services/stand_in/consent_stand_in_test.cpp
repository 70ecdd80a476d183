/*
 * Exercises the consent service from the region setting to the drawn form and the stored choice.
 * Requests answer through callbacks on later frames, so the fixture runs frames until an answer is
 * there and hands back its error, where an empty optional means success. A form is answered by
 * finding its panel in the scene and pressing a button. The choice is kept in the shared
 * preferences, which a restart over the same folders reads again.
 */
#include "services/stand_in/consent_stand_in.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "services/service_test.h"
#include "services/stand_in/consent_form_panel.h"

namespace Services::Testing {
namespace {

class ConsentStandInTest : public ServiceTest {
 protected:
  /// The error of one request, run to its answer.
  template <class Request>
  std::optional<ConsentError> Run(Request request) {
    // Kept apart from the error, because an empty error is also a valid answer and could not show
    // whether the callback ran.
    bool answered = false;
    std::optional<ConsentError> error;
    request([&](std::optional<ConsentError> e) {
      answered = true;
      error = std::move(e);
    });
    for (int i = 0; i < 5 && !answered; ++i) Frame();
    EXPECT_TRUE(answered);
    return error;
  }
  std::optional<ConsentError> Update() {
    return Run([&](ConsentAnswer done) { hub->Consent().RequestConsentInfoUpdate({}, std::move(done)); });
  }
  ConsentFormPanel* ShownForm() {
    auto* form = Engine::SceneManager::FindObject("ConsentForm");
    return form ? form->GetComponent<ConsentFormPanel>() : nullptr;
  }
};

TEST_F(ConsentStandInTest, TheRegionDecidesWhetherConsentIsRequired) {
  const std::pair<const char*, ConsentStatus> regions[] = {{"other", ConsentStatus::NotRequired},
                                                           {"eu", ConsentStatus::Required}};
  for (auto [region, status] : regions) {
    Configure({{"region", region}});
    EXPECT_FALSE(Update()) << region;
    EXPECT_EQ(hub->Consent().Status(), status) << region;
  }
  Configure({{"region", "error"}});
  EXPECT_TRUE(Update());
  // The region "eu" alone updated without an error above, so here the error comes from
  // updateFails.
  Configure({{"region", "eu"}, {"consent", {{"updateFails", true}}}});
  EXPECT_TRUE(Update());
}

TEST_F(ConsentStandInTest, TheDrawnFormWritesTheChoiceAndALaterRunReadsItAsObtained) {
  Configure({{"region", "eu"}});
  Update();
  bool answered = false;
  hub->Consent().LoadAndShowConsentFormIfRequired([&](std::optional<ConsentError> error) {
    answered = true;
    EXPECT_FALSE(error);
  });
  // The form appears in this frame, and its request stays unanswered until a button is pressed.
  Frame();
  ConsentFormPanel* form = ShownForm();
  ASSERT_TRUE(form);
  form->DoNotConsentButton->Press();
  Frames(2);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(ShownForm());
  EXPECT_EQ(hub->SharedPreferences().GetString("IABTCF_PurposeConsents"), "00000000000");
  EXPECT_EQ(hub->Consent().Status(), ConsentStatus::Obtained);

  // The new hub shares just the folders with the old one, so the obtained status must come from
  // what was stored.
  Restart();
  Update();
  EXPECT_EQ(hub->Consent().Status(), ConsentStatus::Obtained);

  // Unlike the form shown if required, the privacy options open although consent is already
  // obtained, and they show the choice stored by the earlier run.
  hub->Consent().ShowPrivacyOptionsForm([](std::optional<ConsentError> error) { EXPECT_FALSE(error); });
  Frame();
  form = ShownForm();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->Title->Content(), "Manage your privacy choices");
  EXPECT_TRUE(form->CurrentChoice->GetObject().ActiveSelf());
  EXPECT_EQ(form->CurrentChoice->Content(), "Your choice now: Do not consent");
  form->ConsentButton->Press();
  // No frame runs after the press: the choice is written within the press itself.
  EXPECT_EQ(hub->SharedPreferences().GetString("IABTCF_PurposeConsents"), "11111111111");
}

TEST_F(ConsentStandInTest, FormsAnswerAnErrorWhenNoneCanShow) {
  Configure({{"region", "other"}});
  Update();
  // Where no consent is required, asking for the privacy options is an error, while the form shown
  // if required has nothing to do and succeeds.
  EXPECT_TRUE(Run([&](ConsentAnswer done) { hub->Consent().ShowPrivacyOptionsForm(std::move(done)); }));
  EXPECT_FALSE(Run([&](ConsentAnswer done) { hub->Consent().LoadAndShowConsentFormIfRequired(std::move(done)); }))
      << "nothing was needed";
  // Consent is required in this region, so the form is needed and its failure has to reach the
  // caller.
  Configure({{"region", "eu"}, {"consent", {{"formFails", true}}}});
  Update();
  EXPECT_TRUE(Run([&](ConsentAnswer done) { hub->Consent().LoadAndShowConsentFormIfRequired(std::move(done)); }));
  EXPECT_FALSE(ShownForm());
}

}  // namespace
}  // namespace Services::Testing
