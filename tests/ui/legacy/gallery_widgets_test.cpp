// The older gallery item, the eased slider with its stop markers, the unlocked-series icon and the quest level text.
#include <gmock/gmock.h>

#include "engine/localization/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "ui/legacy/gallery_widgets.h"
#include "ui/legacy/legacy_widgets_fixture.h"
#include "ui/legacy/simple_gallery_item.h"
#include "ui/legacy/slider_easer.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;

// Builds the item's node tree by hand. Nothing passes the parts to the item, so it depends on
// their names, and the component is added last, when all of them exist. The shadow sits inside the
// front group and the text inside the label holder.
class GalleryItemTest : public LegacyWidgetsTest {
 protected:
  void SetUp() override {
    LegacyWidgetsTest::SetUp();
    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    Engine::Object& root = Node("Item", canvas);
    button = &root.AddComponent<Engine::Button>();
    for (const char* name : {"BackCG", "FrontCG", "LabelHolder", "CreatePlus"})
      groups[name] = &Node(name, root.GetTransform()).AddComponent<Engine::CanvasGroup>();
    shadow = &Node("Shadow", groups["FrontCG"]->GetTransform()).GetTransform();
    icon = &Node("Icon", root.GetTransform()).AddComponent<Engine::RawImage>();
    label = &Node("LabelText", groups["LabelHolder"]->GetTransform()).AddComponent<Engine::Text>();
    item = &root.AddComponent<SimpleGalleryItem>();
  }

  std::map<std::string, Engine::CanvasGroup*> groups;
  Engine::Button* button = nullptr;
  Engine::Transform* shadow = nullptr;
  Engine::RawImage* icon = nullptr;
  Engine::Text* label = nullptr;
  SimpleGalleryItem* item = nullptr;
};

TEST_F(GalleryItemTest, APaintingShowsFrontAndBackWithItsLabelAndNamesTheItem) {
  // Starting from a hidden slot with its plus on show makes sure that SetPlonketData itself undoes
  // each of these settings, rather than the checks passing on the values a new item has.
  item->Hide(/*showPlus=*/true);
  const auto owl = SavedPainting("Owl", "Night owl");
  item->SetPlonketData(owl);
  EXPECT_EQ(item->GetObject().Name(), owl->uuid);
  EXPECT_FALSE(item->hidden);
  EXPECT_TRUE(button->Interactable());
  EXPECT_EQ(groups["FrontCG"]->Alpha(), 1);
  EXPECT_EQ(groups["BackCG"]->Alpha(), 1);
  EXPECT_EQ(groups["CreatePlus"]->Alpha(), 0);
  EXPECT_EQ(groups["LabelHolder"]->Alpha(), 1);
  EXPECT_EQ(label->Content(), "Night owl");
}

TEST_F(GalleryItemTest, AHiddenSlotOffersThePlusOnlyWhenAsked) {
  for (bool showPlus : {true, false}) {
    // Filling the slot again in each round keeps the second one from passing on what the first
    // Hide left behind.
    item->SetPlonketData(SavedPainting("Owl"));
    item->Hide(showPlus);
    EXPECT_TRUE(item->hidden);
    EXPECT_EQ(button->Interactable(), showPlus);
    EXPECT_EQ(groups["CreatePlus"]->Alpha(), showPlus ? 1 : 0);
    EXPECT_EQ(groups["FrontCG"]->Alpha(), 0);
    EXPECT_EQ(groups["BackCG"]->Alpha(), 0);
  }
}

TEST_F(GalleryItemTest, TheLastCreatedPaintingFlashesItsIconBackOnTheNextFrame) {
  const auto owl = SavedPainting("Owl");
  // The mark has to be set before the item gets its data, since SetPlonketData is where it is
  // looked at. The same call takes the mark away, so filling a slot with this painting again would
  // find none.
  MarkLastCreated(owl);
  item->SetPlonketData(owl);
  EXPECT_EQ(icon->Color().a, 0);
  EXPECT_EQ(game->LastCreatedPlonket(), nullptr);
  Frame();
  EXPECT_EQ(icon->Color(), Engine::Color::White());
}

TEST_F(GalleryItemTest, TappingReportsThePlusOrTheOpenedPainting) {
  item->Hide(/*showPlus=*/true);
  item->OpenPlonket();
  EXPECT_THAT(Sent(), ElementsAre("PressGalleryPlus"));
  auto gift = SavedPainting("Owl");
  // Set after the painting was listed, but before the item gets it; the flag shows up in the
  // reported line as isGift.
  gift->isGift = true;
  item->SetPlonketData(gift);
  item->OpenPlonket();
  // Without a collection menu the opening itself fails and reports so; the item's own report follows.
  EXPECT_EQ(Sent().back(), "OpenFromGallery");
  // Compares the start of the line only, which leaves the report free to carry further values
  // after isGift.
  EXPECT_TRUE(events.back().starts_with("OpenFromGallery - Proto: Owl, isPremade: False, isQuest: False, isGift: True"))
      << events.back();
}

TEST_F(GalleryItemTest, PushMovesTheIconShadowAndPlusAndTheLabelByHalf) {
  // The positions read below are local, so each is the part's shift within its own parent: 40 for
  // icon, shadow and plus, 40 / 2 = 20 for the label.
  item->SetxPush(40);
  EXPECT_EQ(icon->GetTransform().LocalPosition().x, 40);
  EXPECT_EQ(shadow->LocalPosition().x, 40);
  EXPECT_EQ(groups["CreatePlus"]->GetTransform().LocalPosition().x, 40);
  EXPECT_EQ(groups["LabelHolder"]->GetTransform().LocalPosition().x, 20);
}

/// A slider from x = -200 to 200 with its end marker, and the start and end places of the stops.
class SliderEaserTest : public LegacyWidgetsTest {
 protected:
  void SetUp() override {
    LegacyWidgetsTest::SetUp();
    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    Engine::Object& root = Node("Progress", canvas);
    Engine::Object& bar = Node("Slider", root.GetTransform());
    slider = &bar.AddComponent<Engine::Slider>();
    // Set before the easer is added, because the easer takes its first target from the slider as
    // it finds it.
    slider->SetValueWithoutNotify(0.3F);
    MakeRect("StartPosition", root.GetTransform(), {1, 1}, {-200, 0});
    MakeRect("EndPosition", root.GetTransform(), {1, 1}, {200, 0});
    Engine::Object& end = Node("EndMarker", bar.GetTransform());
    // Begins inactive, so finding it active later proves that the easer switched it on.
    endLook = &Node("End", end.GetTransform(), /*active=*/false);
    end.AddComponent<SlideMarker>();
    easer = &root.AddComponent<SliderEaser>();
  }

  /// The stop markers' x positions relative to the canvas centre and whether each is active, in order.
  std::vector<std::pair<float, bool>> Stops() const {
    std::vector<std::pair<float, bool>> stops;
    // Measured from the easer's own x, so the numbers do not depend on where the canvas lies in
    // the world.
    const float centre = easer->GetTransform().Position().x;
    for (const auto& marker : easer->markers)
      stops.emplace_back(marker->GetTransform().Position().x - centre, marker->GetObject().ActiveSelf());
    return stops;
  }

  Engine::Slider* slider = nullptr;
  Engine::Object* endLook = nullptr;
  SliderEaser* easer = nullptr;
};

TEST_F(SliderEaserTest, SetUpTakesTheSlidersValueAndShowsTheEndLook) {
  EXPECT_FLOAT_EQ(easer->valTo, 0.3F);
  EXPECT_TRUE(endLook->ActiveSelf());
  // Eased, the slider covers a tenth of what is left in a frame: 0.3 + 0.1 * (1 - 0.3) = 0.37.
  // Without easing, as in the second call, the value is there at once and no frame is needed.
  easer->Set(1, /*ease=*/true);
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 0.37F) << "a tenth of the way each frame";
  easer->Set(0.5F, /*ease=*/false);
  EXPECT_FLOAT_EQ(slider->Value(), 0.5F);
}

TEST_F(SliderEaserTest, ResetSpacesTheStopsEvenlyAndReusesThem) {
  easer->Reset(3);
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_EQ(easer->valTo, 0);
  // Three stops cut the 400 between start and end into four parts of 100, so they stand at -200 +
  // 100, + 200 and + 300. The ends themselves get no stop.
  EXPECT_THAT(Stops(), ElementsAre(std::pair{-100.0F, true}, std::pair{0.0F, true}, std::pair{100.0F, true}));
  EXPECT_EQ(easer->markers[1]->GetObject().Name(), "StopMarker2");
  EXPECT_FALSE(easer->markers[1]->End->ActiveSelf()) << "only the end marker has the end look";
  EXPECT_TRUE(endLook->ActiveSelf());

  const SlideMarker* first = easer->markers[0].Get();
  easer->Reset(1);
  EXPECT_EQ(easer->markers[0].Get(), first);
  // One stop halves the stretch and lands at 0. The two markers not needed stay in the list,
  // inactive and where the earlier Reset put them, ready for a later one that asks for more.
  EXPECT_THAT(Stops(), ElementsAre(std::pair{0.0F, true}, std::pair{0.0F, false}, std::pair{100.0F, false}));
}

TEST_F(SliderEaserTest, EachMarkerPopsOncePerArmingAndFinishEasesToTheEnd) {
  easer->Reset(2);
  easer->Pop();
  easer->Pop();
  // Two markers are armed, so the third call finds none left and makes no sound.
  easer->Pop();
  EXPECT_THAT(sounds, ElementsAre("IngredientDone", "IngredientDone"));
  easer->markers[0]->Pop();
  EXPECT_EQ(sounds.size(), 2U) << "a popped marker stays quiet until armed again";

  EXPECT_FALSE(easer->Finish());
  int frames = 0;
  // Finish is asked again before each frame and must not pop the end marker each time. From 0, the
  // distance left after n frames is 0.9^n, which drops below 0.005 at frame 51; that fits the
  // bounds of 40 and 200. The upper one also ends the loop if the slider gets stuck.
  while (!easer->Finish() && frames < 200) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(sounds.size(), 3U) << "the end marker pops once";
  EXPECT_GT(frames, 40);
  EXPECT_GT(slider->Value(), 0.995F);

  easer->Reset(2);
  easer->Pop();
  EXPECT_EQ(sounds.size(), 4U) << "reset arms the markers again";
  // The slider was just reset to 0, so the inactive state alone can make Finish answer true here.
  slider->GetObject().SetActive(false);
  EXPECT_TRUE(easer->Finish()) << "an inactive slider counts as finished";
}

TEST_F(LegacyWidgetsTest, SeriesIconTakesHalfThePicturesWidthAndHidesForAFrameWhileItsAnimationSwitches) {
  Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
  Engine::Object& root = Node("Series", canvas);
  Engine::Image& icon = Node("Icon", root.GetTransform()).AddComponent<Engine::Image>();
  Engine::Image& shadow = Node("Shadow", root.GetTransform()).AddComponent<Engine::Image>();
  Engine::Object& anim = Node("UnlockedSeriesPlonketAnim", root.GetTransform(), /*active=*/false);
  auto& series = root.AddComponent<UnlockedSeriesPlonket>();

  series.SetPlonket(std::make_shared<CreateElementPlonketProto>());
  EXPECT_TRUE(root.ActiveSelf());
  EXPECT_EQ(series.rt->SizeDelta(), Engine::Vector2(0, 100)) << "no picture, no width";
  Frame();
  EXPECT_TRUE(icon.Enabled());
  // The switch is noticed in the next frame, not here: that frame turns both images off and the
  // one after turns them on again.
  anim.SetActive(true);
  Frame();
  EXPECT_FALSE(icon.Enabled());
  EXPECT_FALSE(shadow.Enabled());
  Frame();
  EXPECT_TRUE(icon.Enabled());
  EXPECT_TRUE(shadow.Enabled());
  series.SetPlonket(nullptr);
  EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(LegacyWidgetsTest, QuestLevelTextFillsTheLevelWithTwoDigitsAFrameAfterEachEnabling) {
  Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
  // Created inactive, so that the text and its placeholder are in place before the component is
  // first enabled.
  Engine::Object& node = Node("QuestLevel", canvas, /*active=*/false);
  Engine::Text& text = node.AddComponent<Engine::Text>();
  text.SetText("LEVEL {CURRENT_LEVEL}");
  node.AddComponent<QuestLevelText>();
  // The text shows the stored level plus one, padded to two digits: 1 gives 02 and 11 gives 12. A
  // minus sign does not count as a digit, so -6 gives -05.
  const std::pair<int, const char*> levels[] = {{1, "LEVEL 02"}, {11, "LEVEL 12"}, {-6, "LEVEL -05"}};
  Kelvorin::SDK::KelvorinPrefs::DeleteValue("QuestCurrentLevel");
  node.SetActive(true);
  EXPECT_EQ(text.Shown(), "LEVEL {CURRENT_LEVEL}");
  Frame();
  EXPECT_EQ(text.Shown(), "LEVEL 01") << "no stored level is level 0";
  for (auto [stored, shown] : levels) {
    Kelvorin::SDK::KelvorinPrefs::Set<int>("QuestCurrentLevel", stored);
    // The stored level is read again after an enabling, so the node is switched off and on for
    // each value. The placeholder must survive the earlier fillings for this to work.
    node.SetActive(false);
    node.SetActive(true);
    Frame();
    EXPECT_EQ(text.Shown(), std::string(shown)) << stored;
  }
}

TEST_F(LegacyWidgetsTest, InfoPanelNotesItsHeight) {
  Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
  Engine::RectTransform& rect = MakeRect("Info", canvas, {300, 220});
  rect.GetObject().AddComponent<InfoPanel>();
  // A static value, so it is read without the panel; no frame is run, which means adding the
  // component is enough to set it.
  EXPECT_FLOAT_EQ(InfoPanel::height, 220);
}

}  // namespace
}  // namespace Tessary::Testing
