// Wrapping a painting as a gift through the creation panel as the game ships it, up to the short link's share.
#include "ui/gift/gift_create_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_fixture.h"
#include "data/paintings/plonket_data.h"
#include "engine/app/scene_step.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/app/app_version.h"
#include "foundation/legacy/game_utils_search.h"
#include "services/clients/dynamic_links_client.h"
#include "services/remote_config/remote_config_helper.h"
#include "social/gifts/gift_handler.h"
#include "social/gifts/gift_link.h"
#include "tools/registry/every_component.h"
#include "ui/gift/gift_receive_panel.h"
#include "ui/notifications/notification_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

using Services::ShortLinkTask;

/// Keeps every request and answers each with a task that the test completes.
class RecordingLinks final : public Services::DynamicLinksClient {
 public:
  // The task is handed out unfinished while the same object stays in tasks, so a test decides
  // later how the request ends by setting its ShortLink, Errors and Status.
  std::shared_ptr<const ShortLinkTask> CreateShortLink(const Services::ShortLinkRequest& request) override {
    requests.push_back(request);
    tasks.push_back(std::make_shared<ShortLinkTask>());
    return tasks.back();
  }
  // The receiving side does nothing here, because the tests hand arriving links straight to the
  // gift handler.
  void AddReceivedListener(Services::ReceivedLinkHandler) override {}
  void ClearReceivedListeners() override {}
  void Receive(const std::string&) override {}

  std::vector<Services::ShortLinkRequest> requests;
  std::vector<std::shared_ptr<ShortLinkTask>> tasks;
};

/// The shipped creation panel with the gift handler and the toast it reports through, over the data layer's folder
/// and catalogue.
class GiftCreatePanelTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // Registration has to come before InstantiateTemplate, which builds components that the test
    // never adds by hand.
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
    MakeCatalogue({"basic"}, 3);
    // Show refuses to open the panel while this static flag is false, so it is set for each test
    // and cleared again in TearDown.
    Kelvorin::SDK::RemoteConfigHelper::IsInitialized = true;

    Engine::Object& toastObject = Engine::Object::Create("Toast");
    toast = &Engine::Object::Create("Text", &toastObject.GetTransform()).AddComponent<Engine::Text>();
    toastObject.AddComponent<NotificationPanel>().Init();

    handler = &Engine::Object::Create("GiftHandler").AddComponent<GiftHandler>();
    // The handler gets a plain pointer to the fixture's recorder and does not own it.
    handler->LinkService = &links;
    Engine::Object& root = Engine::SceneLoader::InstantiateTemplate("templates/gift/gift_create_panel");
    panel = root.GetComponent<GiftCreatePanel>();
    PlonketUI::GiftCreatePanel = panel;
    // One frame with the panel active lets its components start; it is then hidden so that every
    // test opens it through Show.
    root.SetActive(true);
    Frame();
    root.SetActive(false);

    painting = NewPainting("owl", {{1, "basic1"}, {2, "basic2"}});
    ASSERT_TRUE(painting->CanBeGifted());
  }
  // These statics outlive the scene, so they are cleared before the base class takes its part
  // down, and the next test cannot reach objects of this one.
  void TearDown() override {
    PlonketUI::GiftCreatePanel = nullptr;
    NotificationPanel::panel = nullptr;
    Kelvorin::SDK::RemoteConfigHelper::IsInitialized = false;
    DataTest::TearDown();
  }

  static void Frame() { Engine::StepScene(1.0 / 60); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Throws instead of returning null, so a child renamed in the template ends the test with the
  // missing name in the message.
  Engine::Object& Child(const std::string& name) const {
    Engine::Object* found = GameUtils::DeepChild(panel->GetObject(), name);
    if (!found) throw std::runtime_error("no " + name);
    return *found;
  }
  // Looks at the whole chain of parents, so a child whose own flag is on still counts as not shown
  // while a panel above it is hidden.
  bool Shown(const std::string& name) const { return Child(name).ActiveInHierarchy(); }
  /// The colour button `index` (from 1) of a list, as a player taps it.
  Engine::Image& Tap(const std::string& list, int index) const {
    // Entries are named by number, so index 2 means "Color2". The button and the colour both sit
    // on the Swatch below the entry.
    Engine::Object& entry = *GameUtils::DeepChild(Child(list), "Color" + std::to_string(index));
    Engine::Object& swatch = *GameUtils::DeepChild(entry, "Swatch");
    swatch.GetComponent<Engine::Button>()->OnClick.Invoke();
    return *swatch.GetComponent<Engine::Image>();
  }
  // The frame is the entry's own image, switched on for the picked colour, and is separate from
  // the Swatch image that holds the colour.
  bool Framed(const std::string& list, int index) const {
    return GameUtils::DeepChild(Child(list), "Color" + std::to_string(index))->GetComponent<Engine::Image>()->Enabled();
  }
  Engine::Color Lid() const { return Child("BoxImageTop").GetComponent<Engine::Image>()->Color(); }
  Engine::Color Ribbon() const { return Child("RibbonImageBottom").GetComponent<Engine::Image>()->Color(); }
  // A hidden toast reads as empty even if its old text is still in place. Tests hide the toast
  // between steps so that a later check can only see a new message.
  std::string Toast() const {
    return NotificationPanel::panel && NotificationPanel::panel->ActiveSelf() ? toast->Content() : "";
  }

  /// Opens the panel and goes through both colours up to the link request.
  void WrapUpToTheRequest() {
    panel->Show(painting, false);
    Tap("BoxColorPanel", 2);
    panel->OnChangeBoxColorNext();
    Tap("RibbonColorPanel", 3);
    panel->OnChangeRibbonColorNext();
    // Expects exactly one task, so a test that calls this again has to clear links.tasks first. A
    // failed ASSERT leaves only this helper, and the calling test would go on.
    ASSERT_EQ(links.tasks.size(), 1U);
  }

  RecordingLinks links;
  GiftHandler* handler = nullptr;
  GiftCreatePanel* panel = nullptr;
  Engine::Text* toast = nullptr;
  std::shared_ptr<PlonketData> painting;
};

TEST_F(GiftCreatePanelTest, ThePickedColoursAndThePaintingTravelInTheLinkAndItsShareIsOffered) {
  panel->Show(painting, false);
  ASSERT_TRUE(panel->IsActive());
  EXPECT_TRUE(Shown("BoxColorPanel"));
  EXPECT_FALSE(Shown("RibbonColorPanel"));
  EXPECT_FALSE(Shown("BoxColorNextButton")) << "no next before a colour is picked";
  EXPECT_EQ(Lid(), panel->defaultBoxColor) << "the default colours at once";
  EXPECT_EQ(Ribbon(), panel->defaultRibbonColor);

  // Tapping 3 and then 2 shows that a pick can be changed: the frame, the lid and the link all
  // have to end up with colour 2.
  Tap("BoxColorPanel", 3);
  const Engine::Color box = Tap("BoxColorPanel", 2).Color();
  EXPECT_TRUE(Shown("BoxColorNextButton"));
  EXPECT_TRUE(Framed("BoxColorPanel", 2));
  EXPECT_FALSE(Framed("BoxColorPanel", 3)) << "the frame moves to the last colour tapped";
  // Three frames are 0.05 seconds, when the fade must still be under way. Thirty more make 0.55
  // seconds, by which time it must have arrived.
  Frames(3);
  EXPECT_NE(Lid(), box) << "the box fades to its colour";
  Frames(30);
  EXPECT_EQ(Lid(), box);

  // Moving on swaps the box list for the ribbon list, and the next button is withheld again until
  // a ribbon colour is picked.
  panel->OnChangeBoxColorNext();
  EXPECT_FALSE(Shown("BoxColorPanel"));
  EXPECT_TRUE(Shown("RibbonColorPanel"));
  EXPECT_FALSE(Shown("RibbonColorNextButton"));
  const Engine::Color ribbon = Tap("RibbonColorPanel", 3).Color();
  panel->OnChangeRibbonColorNext();
  EXPECT_TRUE(Shown("GiftCreateBusyPanel"));
  EXPECT_FALSE(Shown("CloseGiftCreateBtn")) << "no closing while the link is made, for a while";

  ASSERT_EQ(links.requests.size(), 1U);
  const Services::ShortLinkRequest& request = links.requests.front();
  EXPECT_EQ(request.PreviewTitle, "Vandrel");
  // Both fields carry the same version, as the text 1.15 for iOS and as the whole number 115 for
  // Android.
  EXPECT_EQ(request.IosMinimumVersion, "1.15");
  EXPECT_EQ(request.AndroidMinimumVersion, 115);
  EXPECT_TRUE(request.Unguessable);
  GiftLink::Received received;
  // The long link is read back with the reader that the receiving side uses, so the check covers
  // its form as well as its values.
  ASSERT_EQ(GiftLink::Read(request.LongLink, Kelvorin::Version::Parse("1.15"), received), GiftLink::Verdict::Offer);
  // Colours are compared as hex text because the link carries only eight bits for each channel,
  // and the float values may differ slightly after the round trip.
  EXPECT_EQ(GiftLink::ColorText(received.Box), GiftLink::ColorText(box));
  EXPECT_EQ(GiftLink::ColorText(received.Ribbon), GiftLink::ColorText(ribbon));
  const auto sent = PlonketData::CreatePlonketDataFromBase64Compressed(received.Query.at("d"));
  EXPECT_EQ(sent->uuid, painting->uuid);
  EXPECT_EQ(sent->proto, "owl");
  // Comparing the full JSON catches a loss in any recorded field, which the uuid and the rock's
  // name alone would not.
  EXPECT_EQ(sent->ToJson(), painting->ToJson());

  links.tasks.front()->ShortLink = "https://tessary.example/g/Xy12";
  // Setting the status triggers nothing by itself; the panel notices it while the following frames
  // run.
  links.tasks.front()->Status = ShortLinkTask::State::Succeeded;
  Frames(2);
  EXPECT_TRUE(Shown("GiftSharePanel"));
  EXPECT_FALSE(Shown("GiftCreateBusyPanel"));
  EXPECT_TRUE(Shown("CloseGiftCreateBtn"));
  EXPECT_TRUE(Logged("Generated short link https://tessary.example/g/Xy12"));
  EXPECT_TRUE(Logged("Sent an Analytics Event: GiftCreateReady"));
}

TEST_F(GiftCreatePanelTest, AFailedOrAbandonedLinkClosesThePanelAndNoShareComesLater) {
  WrapUpToTheRequest();
  // The reasons are joined with a comma for the log, while the player sees only the general
  // message.
  links.tasks.back()->Errors = {"quota", "timeout"};
  links.tasks.back()->Status = ShortLinkTask::State::Failed;
  Frames(2);
  EXPECT_FALSE(panel->IsActive());
  EXPECT_EQ(Toast(), "Unable to send gift. Please try again later.");
  EXPECT_TRUE(Logged("type: GiftCreate, message: quota, timeout"));

  // Both are cleared for the next round: the toast so that its old message cannot be mistaken for
  // a new one, and the tasks because WrapUpToTheRequest expects to find a single one.
  NotificationPanel::panel->SetActive(false);
  links.tasks.clear();
  WrapUpToTheRequest();
  links.tasks.back()->Status = ShortLinkTask::State::Cancelled;
  Frames(2);
  EXPECT_FALSE(panel->IsActive());
  EXPECT_EQ(Toast(), "") << "a cancelled request is not the player's trouble";

  links.tasks.clear();
  WrapUpToTheRequest();
  // The panel is closed while the request is still open, and the task succeeds only afterwards. If
  // the wait were still running, it would log the short link during the next frames.
  panel->OnCancel();
  links.tasks.back()->ShortLink = "https://tessary.example/g/late";
  links.tasks.back()->Status = ShortLinkTask::State::Succeeded;
  Frames(3);
  EXPECT_FALSE(panel->IsActive());
  EXPECT_FALSE(Logged("Generated short link https://tessary.example/g/late")) << "closing ends the wait";
}

TEST_F(GiftCreatePanelTest, NothingOpensForAPaintingThatCannotBeGiftedOrBeforeTheRemoteValuesAndNoServiceFails) {
  auto premade = NewPainting("owl", {{1, "basic1"}});
  // The premade mark is set on the record itself, and Show has to check it before it opens
  // anything.
  premade->isPremade = true;
  panel->Show(premade, false);
  EXPECT_FALSE(panel->IsActive());
  EXPECT_TRUE(Logged("Unexpected Gift on Ungiftable Plonket."));

  Kelvorin::SDK::RemoteConfigHelper::IsInitialized = false;
  // This is the painting that opens in the other tests, so the refusal comes from the flag alone.
  panel->Show(painting, false);
  EXPECT_FALSE(panel->IsActive());
  EXPECT_EQ(Toast(), "Unable to send gift. Please try again later.");
  Kelvorin::SDK::RemoteConfigHelper::IsInitialized = true;

  // The step before left the very same text on the toast, so without hiding it the last toast
  // check would prove nothing.
  NotificationPanel::panel->SetActive(false);
  // A missing service does not stop the panel from opening. The failure appears only when the
  // ribbon's next button asks for the link, and it closes the panel in that same call, with no
  // frame in between.
  handler->LinkService = nullptr;
  panel->Show(painting, false);
  Tap("BoxColorPanel", 1);
  panel->OnChangeBoxColorNext();
  Tap("RibbonColorPanel", 1);
  panel->OnChangeRibbonColorNext();
  EXPECT_FALSE(panel->IsActive());
  EXPECT_EQ(Toast(), "Unable to send gift. Please try again later.");
  EXPECT_TRUE(Logged("Error sending gift. No link service"));
}

TEST_F(GiftCreatePanelTest, AGiftArrivingWhileOneIsWrappedClosesTheWrappingAndRemembersIt) {
  Engine::Object& receiveObject = Engine::SceneLoader::InstantiateTemplate("templates/gift/gift_receive_panel");
  auto* receive = receiveObject.GetComponent<GiftReceivePanel>();
  // The handler reaches the receive panel through this static pointer. TearDown of this fixture
  // does not clear it, so the test does so in its last step.
  PlonketUI::GiftReceivePanel = receive;
  receiveObject.SetActive(true);
  Frame();
  receiveObject.SetActive(false);

  WrapUpToTheRequest();
  // The wrapping still waits for its link at this point, and the arriving gift has to close it at
  // once, before another frame runs.
  handler->ProcessReceivedGift(GiftLink::Build("https://tessary.example/gift?", {1, 1, 1, 1}, {0, 0, 0, 1},
                                               PlonketData::GetBase64CompressedPlonketData(*painting)));
  EXPECT_FALSE(panel->IsActive());
  EXPECT_TRUE(receive->IsActive());
  EXPECT_TRUE(receive->backToPlayMode) << "a failed opening goes back to where the wrapping was";
  // Completing the abandoned request would bring up its log line if anything still waited for it.
  links.tasks.back()->Status = ShortLinkTask::State::Succeeded;
  Frames(3);
  EXPECT_FALSE(Logged("Generated short link")) << "the wrapping's wait ended with it";
  PlonketUI::GiftReceivePanel = nullptr;
}

}  // namespace
}  // namespace Tessary::Testing
