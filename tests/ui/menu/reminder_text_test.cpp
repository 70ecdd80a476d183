// The reminder texts that speak of the player's collections, read from the collection menu.
#include <gmock/gmock.h>

#include "game/notifications/notif_helper.h"
#include "ui/menu/menu_fixture.h"
#include "ui/menu/menu_focus.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;

/// Two collections of four rocks, the last of each locked, with the player on an unfinished painting of Forest0.
class ReminderTextTest : public MenuTest {
 protected:
  // Everything the menu is built from, the collections, the lock's place and the paintings, is set
  // before Initialize. The helper comes last, when there is a menu to read.
  void SetUp() override {
    MenuTest::SetUp();
    forest = AddCollection("Forest", 4);
    // The collection stores a code point with a description, whereas the expected messages end in
    // the character itself, so the helper has to convert it.
    forest->Emoji = "U+1F332 (Evergreen tree)";
    AddCollection("Fantasy", 4)->Emoji = "U+1F409 (Dragon)";
    KelvorinPrefs::Set<int>("LockedRockLocation", 3);
    AddPainting("Forest0", true);
    AddPainting("Forest1", true, /*done=*/true, /*fullyPainted=*/true);
    Initialize();
    remote["NotificationMode"] = 1;
    Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.insert("NotificationMode");
    helper = &Engine::Object::Create("Notifications").AddComponent<NotifHelper>();
  }

  std::shared_ptr<ThemedRockCollection> forest;
  NotifHelper* helper = nullptr;
};

const char* const ForestLeft = "Paint 2 more rocks to unlock the secret Forest rock \xF0\x9F\x8C\xB2";
// The collection is picked at random, so either text is right, and a test must not expect a
// particular one.
const auto Discover = ::testing::AnyOf("Discover the amazing Forest collection \xF0\x9F\x8C\xB2",
                                       "Discover the amazing Fantasy collection \xF0\x9F\x90\x89");

// Messages 0 and 1 both speak of the collection in progress; from there the two kinds take turns,
// with 2 and 4 random and 3 in progress.
TEST_F(ReminderTextTest, TheCollectionInProgressComesFirstAndEveryOtherTextIsARandomCollection) {
  KelvorinPrefs::Set(LastSelectedRockKey, "Forest0");
  // Forest0 and Forest2 are left before the secret rock: Forest1 is finished.
  EXPECT_EQ(helper->MessageFor(0), ForestLeft);
  EXPECT_EQ(helper->MessageFor(1), ForestLeft);
  EXPECT_THAT(helper->MessageFor(2), Discover);
  EXPECT_EQ(helper->MessageFor(3), ForestLeft);
  EXPECT_THAT(helper->MessageFor(4), Discover);
}

// The two cases fail at different steps. Whale has no button in the menu at all, while Fantasy1
// has one but no painting was added for it, so its metadata is missing.
TEST_F(ReminderTextTest, ARockThatCannotBeFoundGivesARandomCollection) {
  const struct {
    const char* last;
    const char* warning;
  } cases[] = {
      {"Whale", "failed to locate last selected button: id=Whale"},
      {"Fantasy1", "failed to located last selected metadata: id=Fantasy1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    KelvorinPrefs::Set(LastSelectedRockKey, c.last);
    EXPECT_THAT(helper->MessageFor(0), Discover);
    EXPECT_THAT(logged, ::testing::Contains(::testing::HasSubstr(c.warning)));
  }
}

TEST_F(ReminderTextTest, ModeZeroAndAnOpenSecretRockFallBack) {
  KelvorinPrefs::Set(LastSelectedRockKey, "Forest0");
  // The helper reads the mode at each call, so changing it here needs no new helper.
  remote["NotificationMode"] = 0;
  EXPECT_EQ(helper->MessageFor(1), "Perfect time to paint and relax \xF0\x9F\x8E\xA8");
  remote["NotificationMode"] = 1;
  forest->UnlockLastLocation();
  EXPECT_THAT(helper->MessageFor(1), Discover) << "nothing left to unlock in the forest";
}

}  // namespace
}  // namespace Tessary::Testing
