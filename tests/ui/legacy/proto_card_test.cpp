/*
 * Builds a card by hand, object by object, and checks what it shows for an element and its saved
 * painting: texts, colours, layers, sounds and scale. Most tests make an element, hand it to
 * `SetProto` and then read the parts the fixture kept pointers to. Effects that need time, such as
 * growing, following and the press, show only after a frame has run, so those tests advance the
 * clock between the action and the check. The open tab is static state shared by the cards, and
 * tear-down puts it back.
 */
#include "ui/legacy/proto_card.h"

#include <gmock/gmock.h>

#include "engine/render/shader_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "support/gl_test_context.h"
#include "ui/legacy/legacy_widgets_fixture.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;

class ProtoCardTest : public LegacyWidgetsTest {
 protected:
  void SetUp() override {
    LegacyWidgetsTest::SetUp();
    // Elements refer to their level by name, and `Element` below writes the same "Meadow". Rename
    // one without the other and the elements point to a level that the catalogue lacks.
    auto level = std::make_shared<CreateElementAlbumLevel>();
    level->name = "Meadow";
    level->index = 1;
    catalogue->albumLevelsClean.push_back(level);

    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    Engine::Object& root = Node("Card", canvas);
    group = &root.AddComponent<Engine::CanvasGroup>();
    root.AddComponent<Engine::Image>();
    root.AddComponent<Engine::Button>();
    // The same string names the object and is the key in `images`, so a test can ask for a layer
    // by the name it has in the tree.
    for (const char* name : {"CardBackground", "ImageBG", "ImageFar", "ImageNear", "ImageOverlay", "IconUnpainted"})
      images[name] = &Node(name, root.GetTransform()).AddComponent<Engine::Image>();
    painted = &Node("IconPainted", root.GetTransform()).AddComponent<Engine::RawImage>();
    Engine::Object& label = Node("Label", root.GetTransform());
    text = &label.AddComponent<Engine::Text>();
    // The outline and the shadow are children of the label and hold texts of their own, so the
    // card has to write each label three times.
    outline = &Node("LabelOutline", label.GetTransform()).AddComponent<Engine::Text>();
    shadow = &Node("LabelShadow", label.GetTransform()).AddComponent<Engine::Text>();
    badge = &Node("NewBadge", root.GetTransform()).AddComponent<Engine::CanvasGroup>();
    // Added last, because the card binds its parts when it is created: the first test finds them
    // bound without running a frame.
    card = &root.AddComponent<ProtoCard>();
  }
  void TearDown() override {
    // The tab is static and would otherwise carry over from the test that changes it into the next
    // one.
    PlonketUI::currentTab = 0;
    LegacyWidgetsTest::TearDown();
  }

  // Makes a new element on each call. Its name is what ties it to a painting saved under that
  // name, and its button label, such as "Crane card", is what the card shows when the painting
  // offers no title.
  static std::shared_ptr<CreateElementPlonketProto> Element(const std::string& name) {
    auto element = std::make_shared<CreateElementPlonketProto>();
    element->name = name;
    element->buttonLabel = name + " card";
    element->albumLevel = "Meadow";
    return element;
  }

  // The layers' pictures are textures, which need GL.
  TestSupport::GlTestContext context;
  // Members are made in the order of declaration and destroyed in reverse, so the GL context above
  // exists before the shaders and the content and outlives both. Keep these three in this order.
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  TestSupport::TestContent content{shaders};

  Engine::CanvasGroup* group = nullptr;
  // Reading with `[]` adds a null entry for an unknown name, so a misspelled layer in a test ends
  // in a null pointer and not in a message.
  std::map<std::string, Engine::Image*> images;
  Engine::RawImage* painted = nullptr;
  Engine::Text *text = nullptr, *outline = nullptr, *shadow = nullptr;
  Engine::CanvasGroup* badge = nullptr;
  ProtoCard* card = nullptr;
};

TEST_F(ProtoCardTest, CreationBindsThePartsAndKeepsTheWhiteGround) {
  EXPECT_EQ(card->Label.Get(), text);
  EXPECT_EQ(card->LabelOutline.Get(), outline);
  EXPECT_EQ(card->IconPainted.Get(), painted);
  EXPECT_EQ(card->ImageNear.Get(), images["ImageNear"]);
  EXPECT_EQ(card->main.Get(), group);
  // Ends the test on null, because the next line reads through the pointer.
  ASSERT_NE(card->defaultBackground, nullptr);
  EXPECT_EQ(card->defaultBackground->bgColor, Engine::Color::White());
}

TEST_F(ProtoCardTest, LabelIconAndColoursFollowTheElementAndItsPainting) {
  SavedPainting("Owl", "Night owl");
  SavedPainting("Fox", "  ");
  const struct {
    const char* rock;
    int obtainLevel;
    const char* label;
    Engine::Color labelColor, effectColor, iconColor, ground;
  } cases[] = {
      {"Owl", -1, "Night owl", ProtoCard::UnlockedLabelColor, ProtoCard::UnlockedLabelEffectColor,
       ProtoCard::UnlockedIconColor, ProtoCard::UnlockedCardBGColor},
      {"Fox", -1, "Fox card", ProtoCard::UnlockedLabelColor, ProtoCard::UnlockedLabelEffectColor,
       ProtoCard::UnlockedIconColor, ProtoCard::UnlockedCardBGColor},
      {"Crane", -1, "Crane card", ProtoCard::UnlockedLabelColor, ProtoCard::UnlockedLabelEffectColor,
       ProtoCard::UnlockedIconColor, ProtoCard::UnlockedCardBGColor},
      {"Owl", CreateElementPlonketProto::LockedLevel, "Owl card", ProtoCard::LockedLevelLabelColor,
       ProtoCard::LockedLevelLabelColor, ProtoCard::LockedLevelIconColor, ProtoCard::LockedLevelCardBGColor},
  };
  // The rows cover a painting with a title, one whose title is only blanks, no painting at all,
  // and a titled painting behind a locked level. Blanks count as no title, so "Fox card" shows,
  // and the lock hides even a real title: "Owl card" and not "Night owl".
  for (const auto& c : cases) {
    // Badge and card start at the opposite of what is expected, so the checks pass only if
    // `SetProto` sets both each time.
    badge->SetAlpha(1);
    group->SetAlpha(0);
    auto element = Element(c.rock);
    element->questLevelUnlocking = c.obtainLevel;
    card->SetProto(element);
    EXPECT_EQ(element->card.Get(), card) << c.rock;
    EXPECT_EQ(text->Content(), c.label) << c.rock;
    EXPECT_EQ(shadow->Content(), c.label) << "the effect copies carry the label";
    EXPECT_EQ(text->Color(), c.labelColor) << c.rock;
    EXPECT_EQ(outline->Color(), c.effectColor) << c.rock;
    EXPECT_EQ(images["IconUnpainted"]->Color(), c.iconColor) << "no icon file: the plain icon shows";
    EXPECT_EQ(painted->Color().a, 0) << c.rock;
    EXPECT_EQ(images["CardBackground"]->Color(), c.ground) << c.rock;
    EXPECT_EQ(badge->Alpha(), 0) << c.rock;
    EXPECT_EQ(group->Alpha(), 1) << c.rock;
    EXPECT_EQ(card->lockedInLevel, c.obtainLevel == CreateElementPlonketProto::LockedLevel);
  }
  // The last row was the locked owl: its label ignored the painting, but the card still holds the
  // painting's data.
  EXPECT_EQ(card->plonketData, library->GetDataByName("Owl"));
  card->SetProto(nullptr);
  EXPECT_EQ(group->Alpha(), 0) << "no element hides the card";
}

TEST_F(ProtoCardTest, GreyedSchemeAndBackgroundLayers) {
  card->SetProto(Element("Crane"));
  // Crane is unlocked, so the greyed colours checked below come from this call and not from the
  // element.
  card->SetColors(true);
  EXPECT_EQ(images["IconUnpainted"]->Color(), ProtoCard::LockedIconColor);
  EXPECT_EQ(text->Color(), ProtoCard::LockedLabelColor);
  EXPECT_EQ(shadow->Color(), ProtoCard::LockedLabelEffectColor);

  CreateElementBackground background;
  background.bgColor = {0.2F, 0.3F, 0.4F, 1};
  // Only the far layer gets a picture. The near and overlay layers stay without one and must turn
  // transparent, or they would cover the card as plain rectangles.
  background.farImage = "textures/backgrounds/forest_far.png";
  background.farFactor = 2;
  background.farColor = {1, 0.9F, 0.8F, 1};
  card->SetBackground(background);
  EXPECT_EQ(images["ImageBG"]->Color(), background.bgColor);
  EXPECT_EQ(images["ImageNear"]->Color().a, 0) << "a layer without a picture goes transparent";
  EXPECT_EQ(images["ImageOverlay"]->Color().a, 0);
  EXPECT_FLOAT_EQ(images["ImageFar"]->PixelsPerUnitMultiplier(), 6);
}

TEST_F(ProtoCardTest, TheLastCreatedPaintingSoundsAndIsForgottenOneFrameLater) {
  const auto owl = SavedPainting("Owl");
  // Has to come before `SetProto`, which is where the card finds that its painting is the newest
  // one and plays the sound.
  MarkLastCreated(owl);
  card->SetProto(Element("Owl"));
  EXPECT_THAT(sounds, ElementsAre("CardGrow"));
  // Still known right after the card is filled. It is dropped only when the next frame runs.
  EXPECT_EQ(game->LastCreatedPlonket(), owl);
  Frame();
  EXPECT_EQ(game->LastCreatedPlonket(), nullptr);
}

TEST_F(ProtoCardTest, AJustUnlockedCardOfTheCurrentLevelGrowsInAfterItsTurn) {
  auto element = Element("Crane");
  element->aboutToUnlock = true;
  // The index sets the card's turn: 0.4 + 2 * 0.3 = 1 second. After 0.98 seconds it must still be
  // at scale 0 and silent.
  element->indexInLevel = 2;
  card->SetProto(element);
  // Cleared as soon as the grow is planned, not when it ends, so filling the card again wouldn't
  // ask for a second grow.
  EXPECT_FALSE(element->aboutToUnlock);
  EXPECT_TRUE(card->growing);
  // Its turn comes after 0.4 + 2 * 0.3 s.
  Advance(0.98);
  EXPECT_EQ(card->GetTransform().LocalScale().x, 0);
  EXPECT_TRUE(sounds.empty());
  float largest = 0;
  // Bounded to 40 frames, so a grow that doesn't end fails the check below and can't hang the
  // test. The largest scale is noted every frame because the overshoot is gone by the time the
  // card settles at 1.
  for (int i = 0; i < 40 && card->growing; ++i) {
    Frame();
    largest = std::max(largest, card->GetTransform().LocalScale().x);
  }
  EXPECT_THAT(sounds, ElementsAre("CardGrow"));
  EXPECT_GT(largest, 1.0F) << "it overshoots";
  EXPECT_LT(largest, 1.1F);
  EXPECT_FALSE(card->growing);
  EXPECT_EQ(card->GetTransform().LocalScale(), Engine::Vector3(1));
}

TEST_F(ProtoCardTest, OnlyTheCurrentLevelOnThePrototypeTabGrows) {
  const struct {
    const char* level;
    int tab;
  } cases[] = {{"Forest", PlonketUI::ProtoSelectionTab}, {"Meadow", PlonketUI::QuestTab}};
  // The first row has the wrong level on the right tab, the second the right level on the wrong
  // tab. In both the mark stays on the element, so the grow is still due when the card is filled
  // under the right conditions.
  for (const auto& c : cases) {
    PlonketUI::currentTab = c.tab;
    auto element = Element("Crane");
    element->albumLevel = c.level;
    element->aboutToUnlock = true;
    card->SetProto(element);
    EXPECT_TRUE(element->aboutToUnlock) << c.level << " " << c.tab;
    EXPECT_FALSE(card->growing) << c.level << " " << c.tab;
  }
}

TEST_F(ProtoCardTest, HeldItSitsSmallerAndLetGoItReturnsUnlessScaledMeanwhile) {
  Engine::Button& button = *card->cardButton;
  // A scale other than 1 shows that the press multiplies what it finds: 2 * 0.97 = 1.94, and not a
  // fixed 0.97. Letting go must likewise return to 2.
  card->GetTransform().SetLocalScale(Engine::Vector3(2));
  const Engine::PointerEventData finger;
  // The frame belongs to the press, as the scale is checked only after it has run.
  const auto press = [&] {
    button.OnPointerEnter(finger);
    button.OnPointerDown(finger);
    Frame();
  };
  press();
  EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 2 * 0.97F);
  button.OnPointerExit(finger);
  Frame();
  EXPECT_EQ(card->GetTransform().LocalScale(), Engine::Vector3(2)) << "leaving the card lets it go";
  button.OnPointerUp(finger);

  press();
  // Stands for another change of scale during the press. Letting go must then keep 1.5, since
  // going back to the remembered 2 would undo that change.
  card->GetTransform().SetLocalScale(Engine::Vector3(1.5F));
  button.OnPointerUp(finger);
  Frame();
  EXPECT_EQ(card->GetTransform().LocalScale(), Engine::Vector3(1.5F));

  // If the press still took effect, the scale would drop to 1.5 * 0.97 = 1.455.
  button.SetInteractable(false);
  press();
  EXPECT_EQ(card->GetTransform().LocalScale(), Engine::Vector3(1.5F)) << "a card that cannot be tapped stays";
}

TEST_F(ProtoCardTest, OnlyACardWithAPaintingOpensItOnTap) {
  card->SetProto(Element("Crane"));
  card->OnSelect();
  EXPECT_TRUE(sounds.empty());
  SavedPainting("Owl");
  card->SetProto(Element("Owl"));
  card->OnSelect();
  EXPECT_THAT(sounds, ElementsAre("BtnClick"));
  EXPECT_EQ(Sent().back(), "ShowTabs") << "the opening is tried (and here fails, with no collections)";
}

TEST_F(ProtoCardTest, AFollowingCardTakesTheOthersPlaceEachFrame) {
  Engine::Object& other = Node("Other", card->GetTransform().Parent()->GetObject().GetTransform());
  other.GetTransform().SetPosition({120, 40, 0});
  ProtoCard& leader = other.AddComponent<ProtoCard>();
  card->FollowCardPosition(&leader);
  Frame();
  EXPECT_EQ(card->GetTransform().Position(), Engine::Vector3(120, 40, 0));
  // The second move shows that the place is taken again every frame and not copied once when
  // following begins.
  other.GetTransform().SetPosition({-30, 10, 0});
  Frame();
  EXPECT_EQ(card->GetTransform().Position(), Engine::Vector3(-30, 10, 0));
}

TEST_F(ProtoCardTest, StopGrowEndsAtFullSize) {
  card->StartGrow();
  Frame();
  // Stopped after a single frame, the card jumps to full size and doesn't stay at the scale it had
  // reached.
  card->StopGrow();
  EXPECT_EQ(card->GetTransform().LocalScale(), Engine::Vector3(1));
  EXPECT_FALSE(card->growing);
}

}  // namespace
}  // namespace Tessary::Testing
