// The hint count, its button, the daily free-hint popup and its claims, on a small interface built by hand.
#include "painting/hints/hint_system_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/core/date_time.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/tessary_manager.h"
#include "painting/hints/mesh_hint_focus.h"
#include "painting/painting_fixture.h"
#include "platform/scoped_variable.h"
#include "ui/create/create_area.h"
#include "ui/create/hint_button.h"
#include "ui/notifications/notification_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::DateTime;
using Kelvorin::SDK::KelvorinPrefs;

/// The create area with the hint button, the free-hint popup with its three buttons, the toast, and the hint system
/// in a scene of paint by numbers. The clock starts at midnight, local time being UTC.
class HintSystemTest : public PaintingTest {
 protected:
  void SetUp() override {
    PaintingTest::SetUp();
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);

    Engine::Object& root = Engine::Object::Create("UI", nullptr, true);
    TessaryUI& ui = root.AddComponent<TessaryUI>();
    Engine::Object& create = Rect("Create", root);
    ui.Create = &create.AddComponent<CreateArea>();
    Engine::Object& button = Rect("HintButton", create);
    button.AddComponent<Engine::Button>();
    hintButton = &button.AddComponent<HintButton>();
    count = &Rect("RemainingHints", Rect("Count", button)).AddComponent<Engine::Text>();
    video = &Rect("RewardVideoIcon", button);

    Engine::Object& popup = Rect("ExtraHintPopup", root);
    popup.SetActive(false);
    ui.ExtraHintPopup = dynamic_cast<Engine::RectTransform*>(&popup.GetTransform());
    Engine::Object& card = Rect("EmptyPanelV2", popup);
    dialog = &card.AddComponent<Engine::CanvasGroup>();
    for (const char* name : {"ButtonClaim", "CloseBtn", "ButtonClaimRV"})
      Rect(name, card).AddComponent<Engine::Button>();

    Engine::Object& toast = Rect("Toast", root);
    toastText = &Rect("Text", toast).AddComponent<Engine::Text>();
    toast.AddComponent<NotificationPanel>().Init();

    hints = &Engine::Object::Create("Session").AddComponent<HintSystemManager>();
  }

  static Engine::Object& Rect(const std::string& name, Engine::Object& parent) {
    return Engine::Object::Create(name, &parent.GetTransform(), true);
  }
  Engine::Object& Popup() const { return TessaryUI::Instance()->ExtraHintPopup->GetObject(); }
  bool PopupShown() const { return Popup().ActiveSelf(); }
  void Click(const char* name) { GameUtils::DeepChild<Engine::Button>(Popup(), name)->OnClick.Invoke(); }
  void AdvanceMinutes(double minutes) { clock.Advance(minutes * 60); }
  static int Stored() { return KelvorinPrefs::Get<int>(HintSystemManager::HintsRemainingCountKey); }

  Platform::Testing::ScopedVariable zone{"TZ", "UTC"};
  HintSystemManager* hints = nullptr;
  HintButton* hintButton = nullptr;
  Engine::Text* count = nullptr;
  Engine::Object* video = nullptr;
  Engine::CanvasGroup* dialog = nullptr;
  Engine::Text* toastText = nullptr;
};

TEST_F(HintSystemTest, AFirstRunStartsWithTheStartingCountAndOffersNoGiftYet) {
  EXPECT_FALSE(hints->Initialize().has_value());
  EXPECT_TRUE(hints->IsInitialized());
  EXPECT_EQ(hints->HintsRemaining, HintSystemManager::DefaultStartingCount);
  EXPECT_EQ(Stored(), HintSystemManager::DefaultStartingCount);
  EXPECT_TRUE(KelvorinPrefs::Contains(HintSystemManager::FirstHintGiftTimeKey));
  EXPECT_FALSE(PopupShown());
}

TEST_F(HintSystemTest, AStoredCountOutlivesTheStartingCount) {
  KelvorinPrefs::Set<int>(HintSystemManager::HintsRemainingCountKey, 0);
  hints->Initialize();
  EXPECT_EQ(hints->HintsRemaining, 0);
  EXPECT_TRUE(video->ActiveSelf());
}

TEST_F(HintSystemTest, TheGiftComesAnHourAfterTheFirstCheckThenOnceACalendarDay) {
  hints->Initialize();
  struct Step {
    double minutesLater;
    bool shows;
    const char* what;
  };
  const Step steps[] = {{59, false, "59 minutes after the first check"},
                        {2, true, "61 minutes after"},
                        {300, false, "later the same day"},
                        {24 * 60, true, "the next day"},
                        {1, false, "a minute after that"}};
  for (const Step& step : steps) {
    AdvanceMinutes(step.minutesLater);
    const std::optional<Engine::RoutineHandle> shown = hints->TryShowHintGift();
    EXPECT_EQ(shown.has_value(), step.shows) << step.what;
    EXPECT_EQ(PopupShown(), step.shows) << step.what;
    if (step.shows) {
      EXPECT_EQ(KelvorinPrefs::Get<DateTime>(HintSystemManager::LastHintReceivedKey), DateTime::Now()) << step.what;
      EXPECT_FALSE(KelvorinPrefs::Contains(HintSystemManager::FirstHintGiftTimeKey)) << step.what;
    }
    Popup().SetActive(false);
  }
}

TEST_F(HintSystemTest, LaunchingInFreePaintSwitchesHintsOffForTheWholeRun) {
  TessaryManager::SetGameMode(GameMode::FreePaint);
  hintButton->GetObject().SetActive(true);
  EXPECT_FALSE(hints->Initialize().has_value());
  EXPECT_FALSE(hints->IsInitialized());
  EXPECT_FALSE(hintButton->GetObject().ActiveSelf());

  // A later switch into paint by numbers brings neither the button nor the gift back.
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  AdvanceMinutes(48 * 60);
  EXPECT_FALSE(hints->TryShowHintGift().has_value());
  EXPECT_FALSE(hints->ShouldShowButton());
  EXPECT_FALSE(KelvorinPrefs::Contains(HintSystemManager::FirstHintGiftTimeKey));
}

TEST_F(HintSystemTest, TheButtonShowsTheCountWhileAboveZeroAndTheVideoBadgeAtZero) {
  hints->Initialize();
  struct Case {
    int count;
    bool countShown;
    bool videoShown;
  };
  // A negative count is unlimited hints: neither badge.
  const Case cases[] = {{3, true, false}, {1, true, false}, {0, false, true}, {-1, false, false}};
  for (const Case& each : cases) {
    hints->AddHint(each.count - hints->HintsRemaining);
    EXPECT_EQ(Stored(), each.count);
    EXPECT_EQ(count->GetTransform().Parent()->GetObject().ActiveSelf(), each.countShown) << each.count;
    EXPECT_EQ(video->ActiveSelf(), each.videoShown) << each.count;
    if (each.countShown) EXPECT_EQ(count->Content(), std::to_string(each.count));
  }
}

TEST_F(HintSystemTest, ClaimingOrClosingThePopupGrantsOneHintAndClosesIt) {
  hints->Initialize();
  AdvanceMinutes(61);
  int expected = HintSystemManager::DefaultStartingCount;
  // One gift a day: the first is claimed, the next day's closed.
  for (const char* button : {"ButtonClaim", "CloseBtn"}) {
    ASSERT_TRUE(hints->TryShowHintGift().has_value()) << button;
    Run(0.5);
    EXPECT_FLOAT_EQ(dialog->Alpha(), 1) << button;
    EXPECT_TRUE(dialog->Interactable()) << button;

    Click(button);
    // A second tap before the card has faded pays nothing more.
    Click("ButtonClaim");
    EXPECT_EQ(hints->HintsRemaining, ++expected) << button;
    EXPECT_FALSE(dialog->Interactable()) << button;
    Run(0.9);
    EXPECT_TRUE(PopupShown()) << button << ": the hint's animation still plays";
    Run(0.3);
    EXPECT_FALSE(PopupShown()) << button;
    EXPECT_EQ(Stored(), expected) << button;
    AdvanceMinutes(24 * 60);
  }
}

TEST_F(HintSystemTest, WithoutAVideoTheTripleClaimSaysSoAndKeepsThePopupOpen) {
  hints->Initialize();
  AdvanceMinutes(61);
  ASSERT_TRUE(hints->TryShowHintGift().has_value());
  Click("ButtonClaimRV");
  Run(0.5);
  EXPECT_EQ(hints->HintsRemaining, HintSystemManager::DefaultStartingCount);
  EXPECT_TRUE(PopupShown());
  EXPECT_TRUE(dialog->Interactable());
  EXPECT_EQ(toastText->Content(), "Unable to load ad, please try again later.");
}

// In a painting's first second no number is selected yet: with hints left the press finds no target and spends
// nothing; with none it still asks for the video that earns one.
TEST_F(HintSystemTest, APressWithNoNumberSelectedSpendsNothing) {
  hints->Initialize();
  int requests = 0;
  hints->HintRequested.AddListener([&requests] { ++requests; });
  const std::pair<int, const char*> cases[] = {{2, ""}, {0, "Unable to load ad, please try again later."}};
  for (auto [left, toast] : cases) {
    hints->AddHint(left - hints->HintsRemaining);
    toastText->SetText("");
    requests = 0;
    hintButton->HintRequested.Invoke();
    EXPECT_EQ(hints->HintsRemaining, left);
    EXPECT_EQ(requests, 1) << left;
    EXPECT_EQ(toastText->Content(), toast) << left;
  }
}

class MeshHintFocusTest : public PaintingTest {};

// The game places the rock's holder between the screen's markers, away from the world origin; the camera looks at
// the holder. The focused point must come to the holder's centre, where the rock rests, not to its mirror image.
TEST_F(MeshHintFocusTest, TheFocusedPointComesToWhereTheRockRests) {
  Engine::Object& holder = Engine::Object::Create("Holder");
  holder.GetTransform().SetPosition({0.25F, 2, 0});
  Engine::Object& rock = Engine::Object::Create("Rock", &holder.GetTransform());
  Engine::Object& mark = Engine::Object::Create("Point", &rock.GetTransform());
  mark.GetTransform().SetLocalPosition({0.5F, -0.25F, -1});
  MeshHintFocus& focus = rock.AddComponent<MeshHintFocus>().Initialize();
  AreaPoint point;
  point.AreaSize = 10;
  point.Point = &mark.GetTransform();

  ASSERT_TRUE(focus.FocusOn(point, false));
  EXPECT_FALSE(focus.FocusOn(point, false)) << "a second request while the first runs";
  Run(1);
  EXPECT_FALSE(focus.IsAnimating());
  EXPECT_FLOAT_EQ(rock.GetTransform().LocalScale().x, 4);
  const Engine::Vector3 landed = mark.GetTransform().Position();
  EXPECT_NEAR(landed.x, 0.25F, 1e-4F);
  EXPECT_NEAR(landed.y, 2, 1e-4F);
}

TEST(MeshHintFocusScale, LargerAreasGetAWiderView) {
  struct Case {
    int size;
    std::optional<float> overrideMul;
    float scale;
  };
  // With the pinch scale limit at its default of 4.
  const Case cases[] = {{1, {}, 4}, {2000, {}, 4}, {2001, {}, 3.2F}, {50000, {}, 3.2F}, {2001, 0.5F, 2}};
  for (const Case& each : cases) {
    AreaPoint point;
    point.AreaSize = each.size;
    EXPECT_FLOAT_EQ(MeshHintFocus::FocusScale(point, each.overrideMul), each.scale) << each.size;
  }
}

}  // namespace
}  // namespace Tessary::Testing
