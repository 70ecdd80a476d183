// Which onboarding flows a launch sets up, and when onboarding counts as done.
#include <vector>

#include "foundation/prefs/kelvorin_prefs.h"
#include "game/onboarding/on_boarding_manager.h"
#include "ui/onboarding/first_paint_onboarding.h"
#include "ui/onboarding/onboarding_fixture.h"

namespace Tessary::Testing {
namespace Flows {

/// Stands in for a flow by its name, counting what the sequencer asks of it.
template <class T>
class CountingFlow : public OnboardingBehaviour<T> {
 public:
  // The keys derive from Id(), which is the bare class name without its namespace:
  // "HintOnboarding" gives "HintOnboardingRemote" and "HintOnboardingDone". The base depends on T,
  // so this-> is needed for Id() to be found.
  std::string RemoteOnboardingTypeKey() const override { return this->Id() + "Remote"; }
  std::string StateCompletedKey() const override { return this->Id() + "Done"; }
  bool CheckIsRequired() override {
    ++Asked;
    return Required;
  }
  void Initialize() override { ++Initialized; }

  bool Required = true;
  // Counts calls, so a test can tell a flow that was asked and declined from one never asked.
  int Asked = 0;
  int Initialized = 0;
};

// The menu's flow requires itself; the hint flow never does.
class CollectionMenuOnboarding : public CountingFlow<CollectionMenuOnboarding> {};
class HintOnboarding : public CountingFlow<HintOnboarding> {
 public:
  HintOnboarding() { Required = false; }
};

}  // namespace Flows

namespace {

using Kelvorin::SDK::KelvorinPrefs;

std::vector<std::string> Ids(const std::vector<IOnboardingEvent*>& events) {
  std::vector<std::string> ids;
  for (const IOnboardingEvent* event : events) ids.push_back(event->Id());
  return ids;
}

class OnBoardingManagerTest : public OnboardingTest {
 protected:
  void SetUp() override {
    OnboardingTest::SetUp();
    // The manager and the flows are components of one object; the pointers kept in the fixture
    // only give the tests access to them.
    Engine::Object& flows = Engine::Object::Create("Onboarding");
    manager = &flows.AddComponent<OnBoardingManager>();
    // Listed out of order: the sequencer's order is its own.
    hint = &flows.AddComponent<Flows::HintOnboarding>();
    firstPaint = &flows.AddComponent<FirstPaintOnboarding>();
    zoom = &flows.AddComponent<CreateAreaZoomOnboarding>();
    menu = &flows.AddComponent<Flows::CollectionMenuOnboarding>();
  }

  OnBoardingManager* manager = nullptr;
  Flows::HintOnboarding* hint = nullptr;
  Flows::CollectionMenuOnboarding* menu = nullptr;
  FirstPaintOnboarding* firstPaint = nullptr;
  CreateAreaZoomOnboarding* zoom = nullptr;
};

// One painting of either kind is enough: 0 created with 1 cancel counts as done, and only 0 and 0
// does not.
TEST_F(OnBoardingManagerTest, OnboardingIsDoneFromTheFirstFinishedOrCancelledPainting) {
  struct Case {
    int created, cancels;
    bool done;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}, Case{3, 2, true}}) {
    KelvorinPrefs::Set<int>("TotalRocksCreated", c.created);
    KelvorinPrefs::Set<int>("TotalRocksCreateCancels", c.cancels);
    EXPECT_EQ(OnBoardingManager::IsOnboardingDone(), c.done) << c.created << " " << c.cancels;
  }
}

TEST_F(OnBoardingManagerTest, AFreshInstallationSetsUpTheFlowsThatRequireThemselvesInOrder) {
  // Without this value the zoom flow is not required: the last test, which leaves it out, has two
  // flows instead of three.
  Remote("CreateAreaZoomOnboarding", "true");
  manager->Initialize();
  EXPECT_EQ(Ids(OnBoardingManager::GetRequiredEvents()),
            (std::vector<std::string>{"CollectionMenuOnboarding", "CreateAreaZoomOnboarding", "FirstPaintOnboarding"}));
  EXPECT_EQ(manager->RequiredEvents().size(), 3u);
  EXPECT_EQ(menu->Initialized, 1);
  EXPECT_EQ(hint->Initialized, 1) << "not required, yet set up once for every painting";
}

TEST_F(OnBoardingManagerTest, WithOnboardingDoneOrSwitchedOffOnlyTheHintFlowIsTakenUnasked) {
  for (const bool cancelled : {true, false}) {
    // Clears the cancel from the first pass, so the second tests the switch alone.
    KelvorinPrefs::DeleteAll();
    remote->values.clear();
    if (cancelled)
      KelvorinPrefs::Set<int>("TotalRocksCreateCancels", 1);
    else
      Remote("GameOnboardingEnabled", "false");
    EXPECT_EQ(Ids(OnBoardingManager::GetRequiredEvents()), std::vector<std::string>{"HintOnboarding"}) << cancelled;
  }
  // HintOnboarding would decline if asked, so its place in the list shows that CheckIsRequired is
  // bypassed.
  EXPECT_EQ(hint->Asked, 0);
  EXPECT_EQ(menu->Asked, 0);

  // Runs in the state of the second pass, with onboarding switched off. The two GetRequiredEvents
  // calls above set nothing up; both counted calls come from here.
  manager->Initialize();
  EXPECT_EQ(hint->Initialized, 2) << "once as the one required flow, once for every painting";
  EXPECT_EQ(menu->Initialized, 0);
}

TEST_F(OnBoardingManagerTest, ACompletedFlowLeavesTheRequiredOnesOnce) {
  manager->Initialize();
  ASSERT_EQ(manager->RequiredEvents().size(), 2u);
  firstPaint->CompleteEvent();
  EXPECT_EQ(manager->RequiredEvents().count("FirstPaintOnboarding"), 0u);
  EXPECT_EQ(manager->RequiredEvents().size(), 1u);
  // Called directly with the id that is already gone, as a repeated completion would; removing it
  // again must leave the menu flow in place.
  manager->HandleOnboardingEventCompleted("FirstPaintOnboarding");
  EXPECT_EQ(manager->RequiredEvents().size(), 1u) << "a second completion changes nothing";
  menu->CompleteEvent();
  EXPECT_TRUE(manager->RequiredEvents().empty());
}

}  // namespace
}  // namespace Tessary::Testing
