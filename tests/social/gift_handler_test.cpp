/*
 * Takes gift links through the handler and the receive panel, from arrival to an offer, a refusal
 * or an update prompt. ProcessReceivedGift reads the link and shows the popup; LoadGift then
 * unpacks the painting while frames run. A damaged link therefore fails on arrival, but a damaged
 * payload only on opening. The tests read the outcome from the toast, the prompt and the log, and
 * check that refused gifts leave the rock files and the library as they were. The panels are found
 * through static pointers that SetUp fills and TearDown clears.
 */
#include "social/gifts/gift_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "data/data_fixture.h"
#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "data/paintings/raw_deflate.h"
#include "engine/app/scene_step.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/animation/animation_utils.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "social/gifts/gift_link.h"
#include "ui/gift/gift_receive_panel.h"
#include "ui/notifications/notification_panel.h"
#include "ui/notifications/update_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

constexpr const char* Page = "https://tessary.example/gift?";

/// A gift handler with the receive popup (a box of two images), the toast and the update prompt it reports through,
/// and the painting library, over the data layer's folder and catalogue.
class GiftHandlerTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    MakeCatalogue({"basic"}, 3);
    library = &MakeLibrary();
    library->Initialize();

    Engine::Object& toastObject = Engine::Object::Create("Toast");
    toast = &Engine::Object::Create("Text", &toastObject.GetTransform()).AddComponent<Engine::Text>();
    toastObject.AddComponent<NotificationPanel>().Init();

    Engine::Object& updateObject = Engine::Object::Create("UpdatePanel");
    updateMessage = &Engine::Object::Create("Message", &updateObject.GetTransform()).AddComponent<Engine::Text>();
    PlonketUI::UpdatePanel = &updateObject.AddComponent<UpdatePanel>();
    updateObject.SetActive(false);

    Engine::Object& handlerObject = Engine::Object::Create("GiftHandler");
    handler = &handlerObject.AddComponent<GiftHandler>();

    Engine::Object& panelObject = Engine::Object::Create("GiftReceivePanel");
    popup = &Engine::Object::Create("GiftReceivePopup", &panelObject.GetTransform());
    box = &Engine::Object::Create("BoxImageTop", &popup->GetTransform()).AddComponent<Engine::Image>();
    ribbon = &Engine::Object::Create("RibbonImageBottom", &popup->GetTransform()).AddComponent<Engine::Image>();
    Engine::Object::Create("LoadingPanel", &panelObject.GetTransform());
    Engine::Object::Create("OpenBoxPanel", &panelObject.GetTransform()).AddComponent<Kelvorin::AnimationUtils>();
    // The component goes on last, when the child objects it works with are already in place.
    panel = &panelObject.AddComponent<GiftReceivePanel>();
    PlonketUI::GiftReceivePanel = panel;
    panelObject.SetActive(false);
    Frame();
  }
  void TearDown() override {
    PlonketUI::GiftReceivePanel = nullptr;
    PlonketUI::UpdatePanel = nullptr;
    NotificationPanel::panel = nullptr;
    DataTest::TearDown();
  }

  static void Frame() { Engine::StepScene(1.0 / 60); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  /// A link of `payload` in the game's own form.
  static std::string LinkOf(const std::string& payload) {
    return GiftLink::Build(Page, {1, 0.5F, 0, 1}, {0, 0, 1, 1}, payload);
  }
  std::string PaintingPayload(const std::string& rock) {
    // The rock's name is taken as given, so a test can seal an unknown name or a path into a
    // payload that is otherwise well formed.
    auto painting = NewPainting(rock, {{1, "basic1"}, {2, "basic2"}});
    return PlonketData::GetBase64CompressedPlonketData(*painting);
  }
  // Packs any text the way a payload is packed, raw DEFLATE and then URI-safe Base64. This allows
  // contents that the normal writer would not produce, such as a record with a wrong hash.
  static std::string PayloadOf(const std::string& sealed) { return GameUtils::Base64UriSafeEncode(DeflateRaw(sealed)); }
  std::string Toast() const {
    return NotificationPanel::panel && NotificationPanel::panel->ActiveSelf() ? toast->Content() : "";
  }
  bool UpdatePromptShows() const { return PlonketUI::UpdatePanel->IsActive(); }

  /// Receives `link`, opens it and lets the loader run.
  void ReceiveAndOpen(const std::string& link) {
    // Needs a link that has not arrived before in the same test, because a repeated one is only
    // counted and the panel would stay closed.
    handler->ProcessReceivedGift(link);
    ASSERT_TRUE(panel->IsActive()) << Toast();
    panel->LoadGift();
    Frames(6);
  }

  PlonketLibrary* library = nullptr;
  GiftHandler* handler = nullptr;
  GiftReceivePanel* panel = nullptr;
  Engine::Object* popup = nullptr;
  Engine::Image* box = nullptr;
  Engine::Image* ribbon = nullptr;
  Engine::Text* toast = nullptr;
  Engine::Text* updateMessage = nullptr;
};

TEST_F(GiftHandlerTest, ALinkIsOfferedInItsColoursOnceAndItsRepeatsAreOnlyCounted) {
  const std::string link = LinkOf(PaintingPayload("owl"));
  handler->ProcessReceivedGift(link);
  ASSERT_TRUE(panel->IsActive());
  EXPECT_TRUE(popup->ActiveSelf());
  // The green of 0.5 comes back as 128/255, since 0.5 * 255 = 127.5 is rounded up when the link is
  // written.
  EXPECT_EQ(box->Color(), (Engine::Color{1, 128 / 255.0F, 0, 1}));
  EXPECT_EQ(ribbon->Color(), (Engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(handler->label, "");

  // The panel is closed first, so that a second offer would be seen.
  panel->SetIsActive(false);
  handler->ProcessReceivedGift(link);
  handler->ProcessReceivedGift(link);
  EXPECT_FALSE(panel->IsActive()) << "a link is handled once per run, whatever became of it";
  // One offer and two repeats make 3.
  EXPECT_EQ(handler->receivedGifts.begin()->second, 3);
  int again = 0;
  // Here rfind with position 0 tests whether the line starts with the text. With three arrivals,
  // reporting every repeat would give 2.
  for (const std::string& line : infos) again += line.rfind("Sent an Analytics Event: GiftRecieveAgain", 0) == 0;
  EXPECT_EQ(again, 1) << "only the second arrival is reported";
}

TEST_F(GiftHandlerTest, ABadLinkIsReportedWithItsLabelAndANewerOneAsksForAnUpdate) {
  // The label is read before the colours, so it is known when cb fails, and its plus sign becomes
  // a space.
  handler->ProcessReceivedGift(std::string(Page) + "v=1.0.1&imv=1.15&t=gift&l=From+Mia&cb=zz&cr=336699&d=x");
  EXPECT_FALSE(panel->IsActive());
  EXPECT_EQ(Toast(), "Unable to open gift:\nFrom Mia");
  EXPECT_TRUE(Logged("Error opening gift: Unable to parse cb: zz"));
  EXPECT_TRUE(Logged("type: GiftOpenError, message: Unable to parse cb: zz"));

  // This link fails because it has no imv, and it carries no label either.
  handler->ProcessReceivedGift(std::string(Page) + "v=1.0.1&t=gift&cb=FFFFFF&cr=000000");
  EXPECT_EQ(Toast(), "Unable to open gift") << "no label, no colon";

  // The first link has a newer format, the second asks for a higher app version. They differ in
  // text, so the second is not taken for a repeat.
  for (const char* versions : {"v=1.0.2&imv=1.15", "v=1.0.1&imv=99.0"}) {
    // Hides the prompt left by the round before, so each link has to bring it up itself.
    PlonketUI::UpdatePanel->SetIsActive(false);
    handler->ProcessReceivedGift(std::string(Page) + versions + "&t=gift&cb=FFFFFF&cr=000000&d=x");
    EXPECT_TRUE(UpdatePromptShows()) << versions;
    EXPECT_EQ(updateMessage->Content(), "In order to receive this gift, you need to update Vandrel.");
    EXPECT_FALSE(panel->IsActive());
  }
}

TEST_F(GiftHandlerTest, AnUnreadablePayloadOrAnUnknownRockFailsToOpenAndTouchesNoFile) {
  // 4 << 20 is 4,194,304 spaces. Such a run packs down to a small fraction, so the link is still
  // offered and the refusal falls to the opening.
  const std::string bomb = PayloadOf(std::string(4 << 20, ' '));
  const std::string payload = PaintingPayload("owl");
  const struct {
    const char* what;
    std::string link;
    // The log text that tells which check turned the gift down, as the toast is the same for every
    // case.
    const char* road;
  } cases[] = {
      {"truncated", LinkOf(payload.substr(0, payload.size() / 2)), "gift payload refused"},
      {"no payload", std::string(Page) + "v=1.0.1&imv=1.15&t=gift&cb=FFFFFF&cr=000000", "has no \"d\""},
      {"not Base64", LinkOf("%21%21%21"), "not Base64"},
      {"a DEFLATE bomb", LinkOf(bomb), "gift payload refused"},
      {"a broken seal", LinkOf(PayloadOf("{\"proto\":\"owl\"}|0")), "gift payload refused"},
      {"a rock that is a path", LinkOf(PaintingPayload("../../../etc/owl")),
       "gift names a rock the catalogue lacks: ../../../etc/owl"},
      {"a rock the catalogue lacks", LinkOf(PaintingPayload("no-such-rock")), "catalogue lacks: no-such-rock"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    std::vector<bool> results;
    // The list is replaced for each case because the callback refers to this round's results.
    // Comparing with a single false also shows that it is called just once.
    handler->ReceiveGiftCallback = {[&results](bool result) { results.push_back(result); }};
    ReceiveAndOpen(entry.link);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Toast(), "Unable to open gift");
    EXPECT_TRUE(Logged("Error opening gift: General Error"));
    EXPECT_TRUE(Logged(entry.road));
    // Without this, the next case could pass on the toast of this one.
    NotificationPanel::panel->SetActive(false);
  }
  // Checked after all the cases, so none of them, the path included, may have written a rock file
  // or added a painting.
  EXPECT_TRUE(RockFiles().empty());
  EXPECT_TRUE(library->allPlonkets.empty());
}

TEST_F(GiftHandlerTest, ANewerRecordAsksForAnUpdateAndAnOwnedPaintingIsNotOpenedAgain) {
  auto painting = NewPainting("owl", {{1, "basic1"}});
  painting->version = "9.0.0";
  const std::string json = painting->ToJson();
  // Makes sure the changed version really reached the JSON; otherwise the update prompt would be
  // tested with an ordinary record.
  ASSERT_NE(json.find("\"version\":\"9.0.0\""), std::string::npos) << json;
  // The hash is taken over the changed JSON, so the seal fits and the version is what is left to
  // object to.
  ReceiveAndOpen(LinkOf(PayloadOf(json + "|" + PlonketData::GetHashVal(json))));
  EXPECT_TRUE(UpdatePromptShows());
  EXPECT_TRUE(Logged("Version issue: "));

  auto owned = NewPainting("owl", {{1, "basic2"}});
  // Saving is what makes the painting owned. The list of files is taken after it, so the
  // comparison shows only what receiving the gift did.
  ASSERT_TRUE(owned->Save(false, true, false));
  const std::vector<std::string> filesBefore = RockFiles();
  ReceiveAndOpen(LinkOf(PlonketData::GetBase64CompressedPlonketData(*owned)));
  EXPECT_EQ(Toast(), "You already have this plonket.");
  EXPECT_TRUE(Logged("Sent an Analytics Event: GiftRecieve - repeat: true"));
  EXPECT_EQ(RockFiles(), filesBefore);
  EXPECT_EQ(library->allPlonkets.size(), 1U);
}

TEST_F(GiftHandlerTest, InsideTheEditorAnOwnedPaintingSentAgainGoesOnAsACopy) {
  auto owned = NewPainting("owl", {{1, "basic2"}});
  ASSERT_TRUE(owned->Save(false, true, false));
  Kelvorin::EditorMode::SetInsideEditor(true);
  // The cached link is made equal to the one received, and together with the editor flag this lets
  // the owned painting through as a copy.
  handler->cachedLongLink = LinkOf(PlonketData::GetBase64CompressedPlonketData(*owned));
  ReceiveAndOpen(handler->cachedLongLink);
  // The flag is global and this fixture's own TearDown does not touch it, so it is put back as
  // soon as the opening is done.
  Kelvorin::EditorMode::SetInsideEditor(false);
  EXPECT_NE(Toast(), "You already have this plonket.");
  EXPECT_FALSE(Logged("GiftRecieve - repeat: true"));
  // This scene has no catalogue of rocks, so the copy gets as far as looking up its rock.
  EXPECT_TRUE(Logged("gift names a rock the catalogue lacks: owl"));
  // Only the saved original is in the library; the copy was not added.
  EXPECT_EQ(library->allPlonkets.size(), 1U);
}

}  // namespace
}  // namespace Tessary::Testing
