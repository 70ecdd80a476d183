/*
 * Drives the debug tracking prompt through its static interface in a small hand-built scene, on a
 * device and inside the editor. Each test lets Initialize look for the panel and then taps the
 * buttons by invoking their click events. The callback appends to one shared vector, so its
 * contents show which statuses came and in what order. Whether the prompt is initialised is static
 * state too, so it outlives a test unless it is reset.
 */
#include "services/tracking/debug_tracking_request_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/hooks/device_services.h"
#include "services/service_test.h"

namespace Services::Testing {
namespace {

using Kelvorin::SDK::Tracking::DebugTrackingRequestPanel;

/// A canvas holding the imitation prompt as the main scene has it: shown, its text empty, its buttons unwired.
class DebugTrackingRequestPanelTest : public ServiceTest {
 protected:
  DebugTrackingRequestPanelTest() {
    Engine::Object& canvas = Engine::Object::Create("Canvas");
    panel = &Engine::Object::Create("DebugTrackingRequestPanel", &canvas.GetTransform());
    subtitle = &Engine::Object::Create("Subtitle", &panel->GetTransform()).AddComponent<Engine::Text>();
    allow = &Engine::Object::Create("BtnAllow", &panel->GetTransform()).AddComponent<Engine::Button>();
    decline = &Engine::Object::Create("BtnDecline", &panel->GetTransform()).AddComponent<Engine::Button>();
  }
  // The panel's state and the editor flag are both global, so a value left set here would reach
  // the next test and change what its Initialize does.
  ~DebugTrackingRequestPanelTest() override {
    DebugTrackingRequestPanel::Reset();
    Kelvorin::EditorMode::SetInsideEditor(false);
  }
  void Initialize() {
    DebugTrackingRequestPanel::Initialize([this](int status) { statuses.push_back(status); });
  }

  Engine::Object* panel = nullptr;
  Engine::Text* subtitle = nullptr;
  Engine::Button* allow = nullptr;
  Engine::Button* decline = nullptr;
  std::vector<int> statuses;
};

TEST_F(DebugTrackingRequestPanelTest, OnADeviceThePanelIsOnlyFoundAndHiddenEveryTime) {
  Initialize();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(DebugTrackingRequestPanel::IsInitialized());
  allow->OnClick.Invoke();
  decline->OnClick.Invoke();
  EXPECT_TRUE(statuses.empty()) << "the buttons stay unwired";
  EXPECT_EQ(subtitle->Content(), "");

  // Shows the panel again so that the second Initialize has something to hide; without this the
  // last check would pass on a panel that was hidden all along.
  DebugTrackingRequestPanel::Activate();
  EXPECT_TRUE(panel->ActiveSelf());
  Initialize();
  EXPECT_FALSE(panel->ActiveSelf()) << "not initialised, so a second call finds and hides it again";
}

TEST_F(DebugTrackingRequestPanelTest, InsideTheContentToolTheButtonsAnswerAuthorisedAndDeniedOnce) {
  Kelvorin::EditorMode::SetInsideEditor(true);
  Initialize();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_TRUE(DebugTrackingRequestPanel::IsInitialized());
  EXPECT_EQ(subtitle->Content(), "This will allow us to optimize content to better suit your interests.");
  allow->OnClick.Invoke();
  decline->OnClick.Invoke();
  // Allow reports 3 and decline reports 2, in the order of the taps.
  EXPECT_EQ(statuses, (std::vector<int>{3, 2}));

  DebugTrackingRequestPanel::Activate();
  Initialize();
  EXPECT_TRUE(panel->ActiveSelf()) << "once initialised, a second call changes nothing";
  // Had the second Initialize added another listener, this one tap would append 3 twice and give
  // {3, 2, 3, 3}.
  allow->OnClick.Invoke();
  EXPECT_EQ(statuses, (std::vector<int>{3, 2, 3})) << "and wires nothing twice";
}

TEST_F(DebugTrackingRequestPanelTest, ACanvasWithoutThePanelIsReportedAndNothingFails) {
  Engine::Object::Destroy(*panel);
  Frame();
  EXPECT_NO_THROW(Initialize());
  EXPECT_EQ(DebugTrackingRequestPanel::Panel(), nullptr);
  // Activate has to cope with a null Panel, because Initialize found nothing to keep.
  EXPECT_NO_THROW(DebugTrackingRequestPanel::Activate());
  EXPECT_TRUE(Logged("DebugTrackingRequestPanel not found"));
}

}  // namespace
}  // namespace Services::Testing
