/*
 * Checks which parts of the create header are visible in each game mode after Show() and after
 * ShowNextButtonFreePaint(), and when the hint button appears. The header and the number panel
 * each have a next button, so some tests watch both. The last test builds small headers by hand to
 * see one fail as it wakes.
 */
#include "ui/create/create_header_panel.h"

#include <gtest/gtest.h>

#include "painting/hints/hint_system_manager.h"
#include "ui/create/create_area_fixture.h"
#include "ui/create/indexed_coloring_create_panel.h"

namespace Tessary::Testing {
namespace {

/// Names are looked up in the header, which shares some with the number panel.
class CreateHeaderTest : public CreateAreaTest {
 protected:
  Engine::Object& Child(const std::string& name) const {
    Engine::Object* node = GameUtils::DeepChild(header->GetObject(), name);
    if (!node) throw Engine::NullError("the header has no " + name);
    return *node;
  }
  // Repeated although it reads like the base's: that one is not virtual and would go on calling
  // the base's Child(), which searches the whole create area.
  bool Shown(const std::string& name) const { return Child(name).ActiveInHierarchy(); }
};

TEST_F(CreateHeaderTest, ANewPaintingStartsWithoutTheLastOnesNextButtonAndGreyHome) {
  for (GameMode mode : {GameMode::FreePaint, GameMode::PaintByNumbers}) {
    TessaryManager::SetGameMode(mode);
    header->Show(true);
    // Sets up what an earlier painting can leave behind. The asserts make sure it is visible, so
    // that the second Show() has something to clear.
    header->ShowNextButtonFreePaint();
    Child("HomeButtonGray").SetActive(true);
    ASSERT_TRUE(Shown("NextButton"));
    ASSERT_TRUE(Shown("V-Image"));

    header->Show(true);
    EXPECT_FALSE(Child("NextButton").ActiveSelf()) << Engine::EnumName(mode);
    // ActiveSelf() is asked because an image below a hidden next button counts as not shown even
    // if its own flag was left on.
    EXPECT_FALSE(Child("V-Image").ActiveSelf()) << Engine::EnumName(mode);
    EXPECT_FALSE(Child("V-Image-Green").ActiveSelf()) << Engine::EnumName(mode);
    EXPECT_FALSE(Child("HomeButtonGray").ActiveSelf()) << Engine::EnumName(mode);
  }
}

TEST_F(CreateHeaderTest, ShowFollowsTheMode) {
  struct Case {
    GameMode mode;
    bool showHome;
    bool background;
  };
  const Case cases[] = {{GameMode::FreePaint, true, true},
                        {GameMode::FreePaint, false, true},
                        {GameMode::PaintByNumbers, true, false},
                        {GameMode::PaintByNumbers, false, false}};
  Engine::Object& numberNext = *area->IndexedColoringCreatePanel->NextButton;
  for (const Case& each : cases) {
    TessaryManager::SetGameMode(each.mode);
    // Switched on before each Show(), so that finding it off afterwards is the work of that call.
    numberNext.SetActive(true);
    header->Show(each.showHome);
    const std::string what = std::string(Engine::EnumName(each.mode)) + (each.showHome ? " with home" : "");
    EXPECT_TRUE(header->IsActive()) << what;
    EXPECT_EQ(Shown("HomeButton"), each.showHome) << what;
    EXPECT_EQ(Shown("Background"), each.background) << what;
    EXPECT_FALSE(Shown("NextButton")) << what;
    if (each.mode == GameMode::PaintByNumbers) EXPECT_FALSE(numberNext.ActiveSelf()) << what;
  }
}

TEST_F(CreateHeaderTest, FreePaintNextShowsTheHeadersOwnButtonAndHidesTheNumberPanels) {
  TessaryManager::SetGameMode(GameMode::FreePaint);
  header->Show(true);
  Engine::Object& numberNext = *area->IndexedColoringCreatePanel->NextButton;
  numberNext.SetActive(true);
  header->ShowNextButtonFreePaint();
  EXPECT_TRUE(Shown("NextButton"));
  EXPECT_TRUE(Shown("V-Image")) << "without a painted rock, the plain look";
  EXPECT_FALSE(Shown("V-Image-Green"));
  EXPECT_FALSE(numberNext.ActiveSelf());
}

// The hint button works only once the hint system was set up in paint by numbers with hints on; shown before that,
// it would take a tap and do nothing. The player's first painting goes without it.
TEST_F(CreateHeaderTest, HintButtonShowsOnlyOnceTheHintSystemIsSetUp) {
  Engine::Object& hint = Child("HintButton");
  struct Case {
    const char* what;
    bool manager;
    GameMode setUpIn;
    int paintingsDone;
    bool shown;
  };
  // Each of the first three cases differs from the last in one respect: no manager, set up in the
  // other mode, or no finished painting. So each condition is shown to be needed by itself.
  const Case cases[] = {{"no hint system", false, GameMode::PaintByNumbers, 1, false},
                        {"set up in free paint", true, GameMode::FreePaint, 1, false},
                        {"the first painting", true, GameMode::PaintByNumbers, 0, false},
                        {"set up in paint by numbers", true, GameMode::PaintByNumbers, 1, true}};
  for (const Case& each : cases) {
    Kelvorin::SDK::KelvorinPrefs::Set<int>("TotalRocksCreated", each.paintingsDone);
    Engine::Object* holder = nullptr;
    if (each.manager) {
      holder = &Engine::Object::Create("Hints");
      // The mode has to be set before Initialize(), which depends on it; the switch to paint by
      // numbers comes afterwards. The second case therefore has a manager that was not set up for
      // hints.
      TessaryManager::SetGameMode(each.setUpIn);
      holder->AddComponent<HintSystemManager>().Initialize();
    }
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    hint.SetActive(true);
    header->Show(true);
    EXPECT_EQ(hint.ActiveSelf(), each.shown) << each.what;
    // Removed so that the next case does not start with this one's hint system.
    if (holder) Engine::Object::Destroy(*holder);
  }
}

TEST_F(CreateHeaderTest, NextButtonWithoutBothLooksFailsAtCreation) {
  // Each round provides one look and leaves out the other, so the lack of either is enough to
  // fail.
  for (const char* present : {"V-Image", "V-Image-Green"}) {
    logged.clear();
    // Created inactive, because the panel looks for its parts when it wakes: the children must be
    // in place before SetActive(true). The failure arrives as a log line and not as an exception.
    Engine::Object& root = Node("Header", area->GetTransform(), false);
    Engine::Object& next = Node("NextButton", root.GetTransform());
    Node(present, next.GetTransform());
    root.AddComponent<CreateHeaderPanel>();
    root.SetActive(true);
    ASSERT_EQ(logged.size(), 1u) << present;
    EXPECT_NE(logged[0].find("expected object of RectTransform but entry was null"), std::string::npos) << logged[0];
  }
}

}  // namespace
}  // namespace Tessary::Testing
