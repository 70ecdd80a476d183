/*
 * Casts screen points at overlapping panels and compares the names of the graphics hit, topmost
 * first. The tests change drawing order, canvas sorting, groups, clipping, transforms or the
 * camera and cast again without running a frame, so a raycast has to see the current state of the
 * scene. Expected lists include the graphics underneath, not just the first hit.
 */
#include "engine/ui/graphic_raycaster.h"

#include <gmock/gmock.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "ui_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Two overlapping 200x200 panels in the middle of the screen, the second drawn over the first, with a button on the
/// first.
struct GraphicRaycastTest : UiTest {
  // On screen the back panel covers x 120 to 320, the front one 220 to 420, and the button 190 to
  // 250. The table test calls this again for each case, which points the fields at fresh objects.
  void SetUp() override {
    UiTest::SetUp();
    canvas = &MakeCanvas();
    back = &AddImage("Back", canvas->GetRectTransform(), {200, 200}, {-50, 0});
    button = &AddImage("Button", back->GetTransform(), {60, 60});
    front = &AddImage("Front", canvas->GetRectTransform(), {200, 200}, {50, 0});
  }

  static Image& AddImage(const std::string& name, Transform& parent, Vector2 size, Vector2 position = {0, 0}) {
    return MakeRect(name, parent, size, position).GetObject().AddComponent<Image>();
  }

  /// Names of the objects hit, topmost first.
  static std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    // The hits are kept in the order returned, since that order is what the tests check.
    for (const GraphicHit& hit : RaycastGraphics(point)) names.push_back(hit.Graphic->Name());
    return names;
  }

  // The centre of the 540 x 960 screen, inside both panels but to the right of the button.
  static constexpr Vector2 kMiddle{270, 480};
  Canvas* canvas = nullptr;
  Image *back = nullptr, *button = nullptr, *front = nullptr;
};

TEST_F(GraphicRaycastTest, TopmostFirstInDrawingOrder) {
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Front", "Back"));
  // x = 220 is the button's centre and also the front panel's left edge, which counts as a hit.
  EXPECT_THAT(NamesAt({kMiddle.x - 50, kMiddle.y}), ElementsAre("Front", "Button", "Back"));
  // x = 130 lies in the back panel, left of both the button and the front panel.
  EXPECT_THAT(NamesAt({kMiddle.x - 140, kMiddle.y}), ElementsAre("Back"));
  EXPECT_THAT(NamesAt({10, 10}), IsEmpty());

  // The first sibling is drawn first and so ends up underneath.
  front->GetTransform().SetAsFirstSibling();
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Back", "Front"));
}

TEST_F(GraphicRaycastTest, SortingOrderPutsACanvasOnTop) {
  Canvas& popup = MakeCanvas("Popup");
  AddImage("Dialog", popup.GetRectTransform(), {50, 50});
  // With no sorting order set, the canvas made later comes out on top.
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Dialog", "Front", "Back"));
  popup.SetSortingOrder(-1);
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Front", "Back", "Dialog"));

  // A nested canvas that sorts itself leaves its parent's order.
  Canvas& nested = button->GetObject().AddComponent<Canvas>();
  nested.SetOverrideSorting(true);
  nested.SetSortingOrder(5);
  // The button now beats the front panel while its parent panel stays behind it. The dialog covers
  // x 245 to 295 and is not under this point.
  EXPECT_THAT(NamesAt({kMiddle.x - 50, kMiddle.y}), ElementsAre("Button", "Front", "Back"));
}

TEST_F(GraphicRaycastTest, TargetsGroupsAndStateDecideWhatCanBeHit) {
  const struct {
    const char* name;
    std::function<void(GraphicRaycastTest&)> change;
    std::vector<std::string> hits;
  } cases[] = {
      {"not a raycast target", [](GraphicRaycastTest& t) { t.front->SetRaycastTarget(false); }, {"Button", "Back"}},
      {"transparent still catches",
       [](GraphicRaycastTest& t) { t.front->SetColor(Color::Clear()); },
       {"Front", "Button", "Back"}},
      {"group lets rays through",
       [](GraphicRaycastTest& t) { t.back->GetObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
       {"Front"}},
      {"inner group ignoring its parents blocks again",
       [](GraphicRaycastTest& t) {
         // The button would inherit the back panel's pass-through; ignoring parent groups restores
         // its hit, while the panel itself still lets rays through.
         t.back->GetObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         t.button->GetObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
       },
       {"Front", "Button"}},
      {"disabled group counts for nothing",
       [](GraphicRaycastTest& t) {
         auto& group = t.front->GetObject().AddComponent<CanvasGroup>();
         // This setting would remove the front panel from the hits if the group were enabled.
         group.SetBlocksRaycasts(false);
         group.SetEnabled(false);
       },
       {"Front", "Button", "Back"}},
      {"inactive object", [](GraphicRaycastTest& t) { t.back->GetObject().SetActive(false); }, {"Front"}},
      {"disabled graphic", [](GraphicRaycastTest& t) { t.front->SetEnabled(false); }, {"Button", "Back"}},
      {"destroyed at once", [](GraphicRaycastTest& t) { Object::Destroy(t.front->GetObject()); }, {"Button", "Back"}},
      {"disabled canvas", [](GraphicRaycastTest& t) { t.canvas->SetEnabled(false); }, {}},
  };
  for (const auto& c : cases) {
    // The lists name one set of panels, so the scene must start over here with nothing left from
    // the last case.
    SetUp();
    // No frame follows the change, so even a destroyed object must be gone from the hits at once.
    c.change(*this);
    EXPECT_EQ(NamesAt({kMiddle.x - 50, kMiddle.y}), c.hits) << c.name;
  }
}

TEST_F(GraphicRaycastTest, ClipsCutRaysAway) {
  // The back panel clips its button to its own left half.
  back->GetObject().AddComponent<RectMask2D>();
  // The button now reaches from x = 70 to 370, but its parent's mask lets through just 120 to 320.
  // The probe at 350 is inside the button's own rectangle and still hits nothing.
  button->GetComponent<RectTransform>()->SetSizeDelta({300, 20});
  front->GetObject().SetActive(false);
  EXPECT_THAT(NamesAt({kMiddle.x - 50, kMiddle.y}), ElementsAre("Button", "Back"));
  EXPECT_THAT(NamesAt({kMiddle.x + 80, kMiddle.y}), IsEmpty()) << "button outside the back panel";
}

TEST_F(GraphicRaycastTest, RotatedAndScaledGraphicsHitInTheirOwnRectangle) {
  front->GetObject().SetActive(false);
  RectTransform& rect = *button->GetComponent<RectTransform>();
  rect.SetSizeDelta({100, 10});
  // Turned by 90 degrees, the 100 x 10 button reaches 50 up and down but 5 to each side, so a
  // probe 40 above hits it and one 40 to the right finds the panel.
  rect.SetLocalEulerAngles({0, 0, 90});
  const Vector2 center(kMiddle.x - 50, kMiddle.y);
  EXPECT_THAT(NamesAt(center + Vector2(0, 40)), ElementsAre("Button", "Back")) << "long side now vertical";
  EXPECT_THAT(NamesAt(center + Vector2(40, 0)), ElementsAre("Back"));
  // A zero scale flattens the button to no width, so even its centre must miss.
  rect.SetLocalScale({0, 1, 1});
  EXPECT_THAT(NamesAt(center), ElementsAre("Back")) << "zero scale";
}

TEST_F(GraphicRaycastTest, CameraCanvasIsHitThroughTheCamera) {
  front->GetObject().SetActive(false);
  canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
  canvas->SetPlaneDistance(10);
  canvas->SetWorldCamera(UiCamera{.Position = {3, 4, -20}, .FieldOfView = 60});
  // The canvas still covers the screen, so screen points hit as they did in overlay.
  EXPECT_THAT(NamesAt({kMiddle.x - 50, kMiddle.y}), ElementsAre("Button", "Back"));
  EXPECT_THAT(NamesAt({kMiddle.x - 140, kMiddle.y}), ElementsAre("Back"));
  // x = 330 is just past the back panel's right edge at 320.
  EXPECT_THAT(NamesAt({kMiddle.x + 60, kMiddle.y}), IsEmpty());
  const Vector3 center = canvas->GetTransform().Position();
  // The camera stands at z = -20 and the plane is 10 in front of it.
  EXPECT_NEAR(center.z, -10, 1e-4);
}

}  // namespace
}  // namespace Engine::Testing
