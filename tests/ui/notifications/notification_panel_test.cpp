/*
 * Checks the toast panel through its static functions, which reach the one panel that Init has
 * registered. The fixture builds the node by hand, with an animator, a message and a picture, and
 * calls Init last, when all parts are there. How long a toast stays is decided by its animation
 * alone: an event at the end of the clip deactivates the panel. The tests therefore advance the
 * time and look at whether the panel's object is active.
 */
#include "ui/notifications/notification_panel.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_assets.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/animation/animation_utils.h"
#include "foundation/legacy/game_utils_search.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Object;

/// A toast whose animation lasts two seconds and ends by deactivating the panel.
class NotificationPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Engine::AnimationClip clip;
    clip.SetLength(2);
    // The event names its target by component and method, so AnimationUtils has to sit on the
    // object that carries the animator.
    clip.AddEvent({.Time = 2, .Component = "AnimationUtils", .Method = "Disable"});
    Engine::AnimatorController controller;
    controller.States.push_back({.Name = "Show", .Clip = std::make_shared<Engine::AnimationClip>(clip)});
    // Registered before the animator asks for the controller by this path.
    Engine::AnimationAssets::Add("test/toast.json", controller);

    Object& root = Node("NotificationPanel", MakeCanvas().GetRectTransform());
    root.AddComponent<Engine::Animator>().SetController("test/toast.json");
    root.AddComponent<Kelvorin::AnimationUtils>();
    text = &Node("Message", root.GetTransform()).AddComponent<Engine::Text>();
    picture = &Node("Image", root.GetTransform()).AddComponent<Engine::Image>();
    panel = &root.AddComponent<NotificationPanel>();
    panel->Init();
  }
  void TearDown() override {
    // The table of animation assets is shared, so the test's controller is removed before another
    // test can find it.
    Engine::AnimationAssets::Clear();
    ScreenTest::TearDown();
  }

  bool Showing() const { return panel->GetObject().ActiveSelf(); }

  NotificationPanel* panel = nullptr;
  Engine::Text* text = nullptr;
  Engine::Image* picture = nullptr;
  const Engine::Sprite icon{.Rect = {0, 0, 8, 8}};
};

TEST_F(NotificationPanelTest, InitRegistersAndHidesThePanel) {
  EXPECT_EQ(NotificationPanel::panel.Get(), &panel->GetObject());
  EXPECT_FALSE(Showing());
}

TEST_F(NotificationPanelTest, AnEmptyMessageWithoutAPictureChangesNothing) {
  NotificationPanel::ShowNotification("");
  EXPECT_FALSE(Showing());
  NotificationPanel::ShowNotification("Saved");
  // The cast picks the overload that takes an image pointer. A null picture with an empty text
  // leaves nothing to show, so the earlier message stays.
  NotificationPanel::ShowNotification("", false, static_cast<const Engine::Image*>(nullptr));
  EXPECT_EQ(text->Content(), "Saved");
}

TEST_F(NotificationPanelTest, APictureShowsEvenWithEmptyTextAndGoesWithTheNextPlainToast) {
  NotificationPanel::ShowNotification("", false, icon);
  EXPECT_TRUE(Showing());
  EXPECT_TRUE(picture->GetObject().ActiveSelf());
  EXPECT_EQ(picture->Sprite().Rect, icon.Rect);
  EXPECT_EQ(text->Content(), "");
  NotificationPanel::ShowNotification("Copied");
  EXPECT_FALSE(picture->GetObject().ActiveSelf());
}

// Each tag becomes one line break, so two in a row leave an empty line. The next plain toast
// switches rich text off again.
TEST_F(NotificationPanelTest, RichTextBreaksLinesAtBr) {
  NotificationPanel::ShowNotificationRichText("a<br>b<br><br>c");
  EXPECT_EQ(text->Content(), "a\nb\n\nc");
  EXPECT_TRUE(panel->SupportsRichText());
  NotificationPanel::ShowNotification("plain");
  EXPECT_FALSE(panel->SupportsRichText());
}

TEST_F(NotificationPanelTest, ASecondToastReplacesTheTextAndKeepsTheFirstOnesTime) {
  NotificationPanel::ShowNotification("first");
  Advance(1.5);
  NotificationPanel::ShowNotification("second");
  EXPECT_EQ(text->Content(), "second");
  Advance(0.4375);
  EXPECT_TRUE(Showing());
  Advance(0.125);
  EXPECT_FALSE(Showing()) << "gone when the first one's animation ends";
  NotificationPanel::ShowNotification("third", false, std::nullopt, 2);
  EXPECT_FLOAT_EQ(panel->GetComponent<Engine::Animator>()->Speed(), 2);
  // At speed 2 the clip of two seconds takes one, so 1.0625 is just past its end.
  Advance(1.0625);
  EXPECT_FALSE(Showing()) << "twice as fast";
}

// Init is never called here, so having the component on an object is not enough. Both calls have
// to pass without a panel and leave the hidden object as it is.
TEST_F(ScreenTest, NoToastShowsBeforeThePanelIsRegistered) {
  NotificationPanel::ShowNotification("early");
  Object& root = Node("NotificationPanel", MakeCanvas().GetRectTransform(), false);
  root.AddComponent<NotificationPanel>();
  NotificationPanel::ShowNotification("still early");
  EXPECT_FALSE(root.ActiveSelf());
}

}  // namespace
}  // namespace Tessary::Testing
