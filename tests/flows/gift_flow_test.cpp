// A painting sent as a gift link and opened on another installation: as the link the game starts with, and in the
// middle of the receiver's own painting.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "data/paintings/raw_deflate.h"
#include "engine/core/color.h"
#include "flows/flow_fixture.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "social/gifts/gift_link.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

class GiftFlowTest : public FlowTest {
 protected:
  /// Paints a fresh rock to the end on this installation, and answers a gift link of that painting with a peach box
  /// and a sage ribbon.
  std::string SendAGift() {
    Launch();
    giftRock = FreshRock();
    OpenRock(giftRock);
    PaintByNumbersToTheEnd();
    FinishAndReturnToMenu();
    const auto files = PaintingFiles();
    EXPECT_EQ(files.size(), 1U);
    Quit();
    senderFile = files.at(0).filename();
    sealed = Contents(files.at(0));
    return LinkOf({0.96F, 0.83F, 0.74F, 1});
  }
  /// The sent painting's link in another box colour: another link of the same gift.
  std::string LinkOf(Engine::Color box) const {
    const std::string payload = GameUtils::Base64UriSafeEncode(Tessary::DeflateRaw(sealed));
    return Tessary::GiftLink::Build("https://tessary.example/gift?", box, {0.5F, 0.65F, 0.48F, 1}, payload);
  }

  /// The same home folder becomes another installation: nothing of the sender's stays.
  void BecomeAnotherInstallation() {
    for (const auto& entry : std::filesystem::directory_iterator(session.Home())) std::filesystem::remove_all(entry);
    SetServices({{"ads", {{"fill", false}}}});
  }

  /// Opens the offered gift and its box; answers the state once the play view shows the gift's rock.
  Json OpenTheGift() {
    TapWhenShown("GiftReceivePanel/GiftReceivePopup/Card/OpenGiftButton", 20);
    Do("until OpenBoxPanel/GiftBox 20");
    Do("frames 40");
    const Json opened = State();
    EXPECT_EQ(opened["state"], "Play");
    EXPECT_EQ(opened["rock"], giftRock);
    EXPECT_FALSE(Shown("RockCollectionMenu/*")) << "the menu is not left over the gift";
    EXPECT_EQ(PaintedAreaCount(), static_cast<int>(Areas().size())) << "the sender's painting, whole, on its own rock";
    Do("tap BoxTapArea");
    Do("frames 20");
    Do("until ContinueButton 20");
    Do("frames 90");
    EXPECT_FALSE(Shown("GiftReceivePanel")) << "the box has opened and gone";
    EXPECT_FALSE(Shown("EditButton")) << "a gift is not the player's to edit";
    return opened;
  }

  /// Picks the first number of the row and paints one of its areas.
  void PaintOneArea() {
    const Json areas = Areas();
    Do("tap IndexedColoringCreatePanel/IndexedColorButton*");
    Do("frames 15");
    const Json number = State()["selected_number"];
    for (const Json& area : areas)
      if (area["number"] == number) {
        TapArea(area);
        break;
      }
    ASSERT_EQ(PaintedAreaCount(), 1);
  }
  /// Leaves the painting on screen for the menu, keeping what it holds.
  void HomeToTheMenu() {
    Do("tap HomeButton");
    Do("frames 20");
    if (Shown("CreateCancelPopup/Card/ButtonYes")) Do("tap CreateCancelPopup/Card/ButtonYes");
    RunUntil([](const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }, 10, "the menu");
  }

  /// The first unlocked rock of the menu that is not the gift's.
  std::string AnotherRock() {
    for (const Json& rock : Rocks())
      if (rock["locked"] == false && rock["id"] != giftRock) return rock["id"];
    throw std::runtime_error("no other unlocked rock");
  }

  static std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::string giftRock;
  std::filesystem::path senderFile;
  std::string sealed;
};

TEST_F(GiftFlowTest, AStartLinkOpensThePaintingInThePlayViewAndWritesNothing) {
  const std::string link = SendAGift();
  BecomeAnotherInstallation();
  // In free paint, where a painting of the player's own offers its edit button.
  SetRemoteConfig({{"GameMode", 0}});

  session.Start({link});
  RunUntil([](const Json& s) { return s["ready"] == true && s["state"] == "Tabs"; }, 60, "the collection menu");
  Do("frames 120");
  PassGate();
  Do("until GiftReceivePanel/GiftReceivePopup/Card/OpenGiftButton 20");
  Do("frames 30");
  EXPECT_EQ(Rock(giftRock)["painted"], false);

  OpenTheGift();
  EXPECT_FALSE(Shown("CollectionMenuOnboarding/Background")) << "the first run's lead to a rock waits for the menu";
  Do("tap ContinueButton");
  RunUntil([](const Json& s) { return s["state"] == "Tabs"; }, 30, "the collection menu");
  Do("frames 60");
  EXPECT_TRUE(Shown("CollectionMenuOnboarding/RootPanel/*")) << "and comes back with it";
  EXPECT_EQ(Rock(giftRock)["painted"], false) << "the player's own icon of the rock stays as it was";
  EXPECT_TRUE(PaintingFiles().empty()) << "a gift is not written";
  EXPECT_EQ(State()["errors"], 0);

  // The same link again in this run is left alone, and so is a link of another kind.
  for (const std::string& ignored : {link, std::string("https://tessary.example/news?t=news&d=x")}) {
    Do("link " + ignored);
    Do("frames 30");
    EXPECT_FALSE(Shown("GiftReceivePanel/GiftReceivePopup")) << ignored;
  }
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(GiftFlowTest, ALinkInTheMiddleOfAPaintingKeepsThatPaintingAndShowsTheGift) {
  const std::string link = SendAGift();
  BecomeAnotherInstallation();
  SeedOnboardingDone();  // a player there who has painted before

  Launch();
  const std::string own = AnotherRock();
  OpenRock(own);
  PaintOneArea();

  // A file of this installation that happens to bear the name the sender's painting had.
  const auto planted = session.Home() / "DATA" / "tessary" / "Rocks" / senderFile;
  std::ofstream(planted, std::ios::binary) << "not the gift's";

  Do("link " + link);
  Do("until GiftReceivePanel/GiftReceivePopup/Card/OpenGiftButton 20");
  OpenTheGift();
  EXPECT_EQ(State()["session"], "Off") << "its session has ended";
  EXPECT_TRUE(std::filesystem::exists(planted)) << "a gift owns no file, not even the one it names";

  Do("tap ContinueButton");
  RunUntil([](const Json& s) { return s["state"] == "Tabs"; }, 30, "the collection menu");
  EXPECT_EQ(PaintingFiles().size(), 2U) << "the painting in progress and the planted file, nothing of the gift";
  // The menu may still be revealing the kept painting's icon, which lets a tap pass: the player taps again.
  for (int attempt = 0; attempt < 10 && State()["session"] != "PaintEdit"; ++attempt) {
    Do("tap-rock " + own);
    Do("frames 30");
  }
  RunUntil([](const Json& s) { return s["session"] == "PaintEdit"; }, 20, "the painting in progress, again");
  Do("frames 90");
  EXPECT_EQ(PaintedAreaCount(), 1) << "the painting in progress is kept";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(GiftFlowTest, AGiftLeavesThePlayersRocksAloneAndItsButtonsOpenItsRockAsTheMenuWould) {
  const std::string link = SendAGift();
  BecomeAnotherInstallation();
  SeedOnboardingDone();  // a player there who has painted before
  // The home button shows in the first painting ever only without the forced onboarding.
  SetRemoteConfig({{"ForceOnboarding", false}});

  Launch();
  // The player's own start on the gift's rock; then a look at another rock, the last one tapped.
  OpenRock(giftRock);
  PaintOneArea();
  HomeToTheMenu();
  ASSERT_EQ(PaintingFiles().size(), 1U);
  const auto ownFile = PaintingFiles().at(0);
  const std::string own = Contents(ownFile);
  const std::string other = AnotherRock();
  OpenRock(other);
  HomeToTheMenu();

  Do("link " + link);
  OpenTheGift();
  Do("tap ContinueButton");
  RunUntil([](const Json& s) { return s["state"] == "Tabs"; }, 30, "the collection menu");
  EXPECT_EQ(Rock(other)["painted"], false) << "the last rock tapped keeps its own icon";
  EXPECT_EQ(Rock(giftRock)["painted"], true) << "the player's own painting of the gift's rock keeps its icon";
  EXPECT_EQ(Contents(ownFile), own) << "and its file";

  const struct {
    const char* button;
    Engine::Color box;
  } buttons[] = {{"RepaintButton", {0.5F, 0.66F, 0.79F, 1}}, {"FreePaintButton", {0.91F, 0.73F, 0.36F, 1}}};
  for (const auto& entry : buttons) {
    SCOPED_TRACE(entry.button);
    Do("link " + LinkOf(entry.box));
    OpenTheGift();
    TapWhenShown(entry.button, 10);
    const Json opened = RunUntil([](const Json& s) { return s["session"] != "Off"; }, 20, "the gift's rock, opened");
    EXPECT_EQ(opened["rock"], giftRock) << "the gift's rock, not the last one tapped";
    EXPECT_FALSE(Shown("RepaintPopup/ButtonYes")) << "nothing of the player's is started again";
    Do("frames 60");
    EXPECT_EQ(PaintedAreaCount(), 1) << "the player's own painting of the rock, as the menu opens it";
    HomeToTheMenu();
  }
  EXPECT_EQ(Rock(other)["painted"], false);
  EXPECT_EQ(PaintingFiles().size(), 1U) << "nothing of the gift's is written";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

// A second offer over a gift whose box still waits, failed or closed: the waiting gift opens, and the menu is a tap
// away.
TEST_F(GiftFlowTest, AnOfferOverAWaitingBoxThatFailsOrIsClosedOpensTheWaitingGift) {
  const std::string link = SendAGift();
  BecomeAnotherInstallation();
  Launch();
  const std::string broken =
      Tessary::GiftLink::Build("https://tessary.example/gift?", {0.2F, 0.4F, 0.8F, 1}, {0.9F, 0.9F, 0.9F, 1}, "");
  for (const bool openIt : {true, false}) {
    SCOPED_TRACE(openIt ? "the second offer opened" : "the second offer closed");
    Do("link " + (openIt ? link : LinkOf({0.7F, 0.8F, 0.9F, 1})));
    TapWhenShown("GiftReceivePanel/GiftReceivePopup/Card/OpenGiftButton", 20);
    Do("until OpenBoxPanel/GiftBox 20");
    Do("frames 40");
    Do("link " + broken + (openIt ? "" : "&again"));
    Do("until GiftReceivePanel/GiftReceivePopup/Card/OpenGiftButton 20");
    if (openIt)
      Do("tap GiftReceivePanel/GiftReceivePopup/Card/OpenGiftButton");
    else
      Do("tap GiftReceivePanel/GiftReceivePopup/Card/CloseBtn");
    Do("until ContinueButton 20");
    Do("tap ContinueButton");
    RunUntil([](const Json& s) { return s["state"] == "Tabs"; }, 30, "the collection menu");
    Do("frames 60");
  }
}

}  // namespace
}  // namespace Flows
