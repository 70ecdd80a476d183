// The create area's free-paint controls over a painted rock: the next button's finished look and the undo and redo
// tints follow every fill, undo and redo included.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/tessary_manager.h"
#include "painting/painter/painted_rock_fixture.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

// Wires a header panel and the undo and redo buttons to the painter of a painted rock. The header,
// the current rock and the game mode are static state that outlives a test, so SetUp installs them
// and TearDown puts them back.
class FreePaintControlsTest : public PaintedRockTest {
 protected:
  void SetUp() override {
    PaintedRockTest::SetUp();
    TessaryManager::SetGameMode(GameMode::FreePaint);
    Engine::Object& root = Engine::Object::Create("Header");
    // The root stays inactive until the button, its two looks and the panel exist, so the panel
    // starts with its whole hierarchy in place.
    root.SetActive(false);
    next = &Engine::Object::Create("NextButton", &root.GetTransform());
    plain = &Engine::Object::Create("V-Image", &next->GetTransform(), true);
    finished = &Engine::Object::Create("V-Image-Green", &next->GetTransform(), true);
    header = &root.AddComponent<CreateHeaderPanel>();
    root.SetActive(true);
    PlonketUI::CreateHeaderPanel = header;

    undoRedo = PlonketUI::UndoRedoPanel.Get();
    Engine::Object& panel = undoRedo->GetObject();
    undoRedo->UndoButtonImage =
        &Engine::Object::Create("ButtonImage", &panel.GetTransform(), true).AddComponent<Engine::Image>();
    undoRedo->RedoButtonImage =
        &Engine::Object::Create("ButtonImage", &panel.GetTransform(), true).AddComponent<Engine::Image>();

    painting = NewPainting("Pebble", {});
    TessaryManager::SetCurrentRock(&painter->GetObject(), painting);
    Bind(painting);
    header->Show(true);
    ColorPalette::Color = Color("basic2");
  }
  void TearDown() override {
    // The shared pointers are cleared before the base fixture takes down the objects they point
    // to.
    PlonketUI::CreateHeaderPanel = nullptr;
    TessaryManager::SetCurrentRock(nullptr, nullptr);
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    PaintedRockTest::TearDown();
  }

  /// A fill, then one frame, as a tap gives it.
  void Fill(int area) {
    TapArea(area);
    Frame();
  }
  Engine::Color Tint(const char* button) const {
    // The std::string makes this compare text rather than addresses; any name but "undo" reads the
    // redo image.
    return (button == std::string("undo") ? undoRedo->UndoButtonImage : undoRedo->RedoButtonImage)->Color();
  }

  std::shared_ptr<PlonketData> painting;
  CreateHeaderPanel* header = nullptr;
  UndoRedoPanel* undoRedo = nullptr;
  Engine::Object* next = nullptr;
  Engine::Object* plain = nullptr;
  Engine::Object* finished = nullptr;
};

TEST_F(FreePaintControlsTest, NextTurnsGreenWithTheLastFillAndPlainAgainAfterAnUndo) {
  ASSERT_EQ(TessaryManager::CurrentPainter(), painter);
  EXPECT_FALSE(next->ActiveSelf()) << "nothing to finish before the first fill";
  int fills = 0;
  // The loop ends with the fill that completes the rock, or after area 5; the assertion behind it
  // tells the two apart.
  for (int area = 1; !painter->CheckAllAreasFilled() && area <= 5; ++area) {
    Fill(area);
    ++fills;
    // The button is read after half a second, the length of an ordinary fill, and not on the
    // fill's own frame.
    Run(0.5);
    EXPECT_TRUE(next->ActiveSelf()) << "after fill " << fills;
    EXPECT_EQ(finished->ActiveSelf(), painter->CheckAllAreasFilled()) << "after fill " << fills;
    EXPECT_NE(plain->ActiveSelf(), finished->ActiveSelf()) << "one look at a time";
  }
  ASSERT_TRUE(painter->CheckAllAreasFilled());
  EXPECT_GT(fills, 1);

  // Taking back the last fill empties its area, which had no earlier colour, so the rock is no
  // longer complete.
  ASSERT_TRUE(painter->Undo());
  Frame();
  Run(0.5);
  EXPECT_FALSE(painter->CheckAllAreasFilled());
  EXPECT_TRUE(plain->ActiveSelf()) << "an undo that empties an area";
  EXPECT_FALSE(finished->ActiveSelf());
}

TEST_F(FreePaintControlsTest, UndoAndRedoTintFollowWhatCanBeTakenBack) {
  ASSERT_TRUE(undoRedo->IsActive()) << "the painter shows the panel in free paint";
  Frame();
  EXPECT_EQ(Tint("undo"), UndoRedoPanel::disabledColor);
  EXPECT_EQ(Tint("redo"), UndoRedoPanel::disabledColor);
  Fill(1);
  EXPECT_EQ(Tint("undo"), UndoRedoPanel::enabledColor) << "white on the frame after one fill";
  EXPECT_EQ(Tint("redo"), UndoRedoPanel::disabledColor);
  // The fill gets half a second to end before the undo button is used; after that, one frame must
  // be enough to swap both tints.
  Run(0.5);
  undoRedo->OnUndo();
  Frame();
  EXPECT_EQ(Tint("undo"), UndoRedoPanel::disabledColor);
  EXPECT_EQ(Tint("redo"), UndoRedoPanel::enabledColor);
  Run(0.5);
  undoRedo->OnRedo();
  Frame();
  EXPECT_EQ(Tint("undo"), UndoRedoPanel::enabledColor);
  EXPECT_EQ(Tint("redo"), UndoRedoPanel::disabledColor);
}

}  // namespace
}  // namespace Tessary::Testing
