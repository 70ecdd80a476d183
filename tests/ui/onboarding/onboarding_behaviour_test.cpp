// What every onboarding flow shares: whether it is still needed, and how it completes.
#include <optional>

#include "foundation/prefs/kelvorin_prefs.h"
#include "ui/onboarding/first_paint_onboarding.h"
#include "ui/onboarding/onboarding_fixture.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;

// Both flows sit on one object and share the settings store and remote values of the base fixture,
// so the tests also show that their keys do not mix.
class OnboardingBehaviourTest : public OnboardingTest {
 protected:
  void SetUp() override {
    OnboardingTest::SetUp();
    Engine::Object& flows = Engine::Object::Create("Onboarding");
    firstPaint = &flows.AddComponent<FirstPaintOnboarding>();
    zoom = &flows.AddComponent<CreateAreaZoomOnboarding>();
  }

  FirstPaintOnboarding* firstPaint = nullptr;
  CreateAreaZoomOnboarding* zoom = nullptr;
};

TEST_F(OnboardingBehaviourTest, AFlowIsRequiredWhileNotCompletedAndSwitchedOnRemotely) {
  struct Case {
    bool completed;
    std::optional<std::string> remote;
    bool required;
  };
  // The base rule reads a remote int, 1 when absent.
  for (const Case& c : {Case{false, std::nullopt, true}, Case{false, "0", false}, Case{false, "2", true},
                        Case{false, "-1", false}, Case{true, "1", false}, Case{true, std::nullopt, false}}) {
    // Each case starts from empty settings and no remote value, since a flag or switch left by the
    // case before would decide the result.
    KelvorinPrefs::DeleteAll();
    if (c.completed) KelvorinPrefs::Set<bool>("FirstPaintOnboardingCompleted", true);
    // Erased and not set to an empty text, because the default applies to a key that is absent.
    // The values "2" and "-1" show that the number must be above zero, not merely different from
    // it.
    remote->values.erase("FirstPaintOnboardingType");
    if (c.remote) Remote("FirstPaintOnboardingType", *c.remote);
    EXPECT_EQ(firstPaint->CheckIsRequired(), c.required) << c.completed << " " << c.remote.value_or("absent");
  }
  // The zoom lesson reads a remote bool, false when absent.
  for (const Case& c : {Case{false, std::nullopt, false}, Case{false, "true", true}, Case{true, "true", false}}) {
    KelvorinPrefs::DeleteAll();
    // This key is not the flow's id with "Completed" added, as it is for the first flow: the id is
    // "CreateAreaZoomOnboarding". Using the longer form here would store a flag that the flow does
    // not read.
    if (c.completed) KelvorinPrefs::Set<bool>("CreateAreaZoomCompleted", true);
    remote->values.erase("CreateAreaZoomOnboarding");
    if (c.remote) Remote("CreateAreaZoomOnboarding", *c.remote);
    EXPECT_EQ(zoom->CheckIsRequired(), c.required) << c.completed << " " << c.remote.value_or("absent");
  }
}

TEST_F(OnboardingBehaviourTest, CompletingStoresTheFlagThenTellsEachListenerTheFlowsName) {
  EXPECT_EQ(firstPaint->Id(), "FirstPaintOnboarding");
  EXPECT_EQ(zoom->Id(), "CreateAreaZoomOnboarding");
  EXPECT_FALSE(zoom->IsCompleted());
  std::vector<std::string> heard;
  // The listener itself reads the stored flag, which catches a flow that calls its listeners first
  // and stores afterwards.
  zoom->OnCompleted(*zoom, [&](std::string id) {
    EXPECT_TRUE(KelvorinPrefs::Get<bool>("CreateAreaZoomCompleted")) << "stored before the listeners run";
    heard.push_back(std::move(id));
  });
  zoom->CompleteEvent();
  // The single entry also proves that the listener ran. Otherwise the check inside it would never
  // be reached and the test would pass without it.
  EXPECT_EQ(heard, std::vector<std::string>{"CreateAreaZoomOnboarding"});
  EXPECT_TRUE(zoom->IsCompleted());
  EXPECT_FALSE(firstPaint->IsCompleted()) << "each flow has its own flag";
}

}  // namespace
}  // namespace Tessary::Testing
