/*
 * Builds a small, repeatable game world around each ad test and takes it down again. Most of what
 * it touches is process-wide (scene manager, clock, input, log sink, service hub), so set-up
 * resets it before use and tear-down clears it for the next test. Time moves only through Frame,
 * which advances the manual clock and then steps the interface by the same amount. Tests change
 * the services through Configure and read what the ads did back from the journal.
 */
#include "ads/stand_in/ad_stand_in_fixture.h"

#include <fstream>

#include "ads/sdk/ad_sdk.h"
#include "engine/app/scene_step.h"
#include "engine/assets/assets.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/type_registry.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "foundation/dispatch/main_thread_dispatcher.h"
#include "platform/log.h"
#include "services/runtime/service_hub.h"
#include "support/source_tree.h"
#include "support/ui_frame.h"
#include "tools/registry/every_component.h"

namespace Tessary::Testing {
namespace {

Engine::Vector2 CentreOf(Engine::Object& object) {
  const auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
  // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (0, 0) and (540, 84) give
  // (270, 42). The cast expects an object with a RectTransform.
  const auto corners = rect.WorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace

void AdStandInTest::SetUp() {
  // A function-local static, so the registration runs once per process, however many tests set up.
  static const bool registered = [] {
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
    return true;
  }();
  (void)registered;
  Engine::Assets::SetRoot(SourceTree() / "content");
  // No GL here: pictures read as missing, which the views draw as blocks of colour.
  Engine::Assets::SetLoader<Engine::Texture>([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });
  Engine::SceneManager::Reset();
  Engine::Time::Reset();
  // The clock is shared by all tests; a new value puts each one at the same starting moment.
  clock = Platform::ManualClock(Platform::FromCivil({.Year = 2024, .Month = 3, .Day = 1}));
  Engine::Time::SetClock(&clock);
  Engine::Screen::SetGameSize(540, 960);
  Engine::UiScreen::Set({540, 960}, 1);
  Engine::SceneManager::CreateScene("Test");
  Engine::Input::Reset();
  Engine::EventSystem::Reset();
  Engine::EventSystem::InstallOverUiTest();
  Engine::LayoutRebuilder::Reset();
  // The sink holds this fixture's address, so TearDown has to replace it before the fixture dies.
  Platform::Log::SetSink([this](Platform::Log::Level, std::string_view line) { log.emplace_back(line); });
  Services::ServiceHub::Install(Services::ServiceFolders::Below(folder.Path(), SourceTree() / "content"));
  Kelvorin::SDK::MainThreadDispatcher::Reset();
  Kelvorin::SDK::MainThreadDispatcher::Load();
  AdSdk::InstallAdSdk(nullptr);
  // The list is static and would otherwise carry the previous test's pauses into this one.
  PauseListener::heard.clear();
  Engine::Object::Create("PauseListener").AddComponent<PauseListener>();
}

void AdStandInTest::TearDown() {
  AdSdk::InstallAdSdk(nullptr);
  Engine::RoutineRunner::Clear();
  Engine::SceneManager::Reset();
  Engine::Input::Reset();
  Engine::EventSystem::Reset();
  Engine::LayoutRebuilder::Reset();
  Kelvorin::SDK::MainThreadDispatcher::Reset();
  Services::ServiceHub::Reset();
  Engine::Time::SetClock(nullptr);
  Engine::Assets::SetLoader<Engine::Texture>({});
  Platform::Log::SetSink({});
}

void AdStandInTest::Frame(double seconds) {
  clock.Advance(seconds);
  TestSupport::StepUiFrame(seconds);
}

void AdStandInTest::Advance(double seconds) {
  // The small slack absorbs rounding in the summed sixtieths, so half a second is 30 frames and
  // not 31. Zero or a negative time runs no frame.
  for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 60) Frame();
}

void AdStandInTest::Configure(const nlohmann::json& services) {
  Services::ServiceHub& hub = Services::ServiceHub::Current();
  std::filesystem::create_directories(hub.Folders().Config);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // hub reads it.
  std::ofstream(hub.ConfigFile()) << services.dump();
  hub.ReloadConfig();
}

std::vector<nlohmann::ordered_json> AdStandInTest::AdsJournal(const std::string& call) const {
  std::vector<nlohmann::ordered_json> lines;
  for (const std::string& line : Services::ServiceHub::Current().GetJournal().Lines()) {
    // The ordered type keeps the keys as they were written, which lets a test compare a dumped
    // line with plain text.
    auto parsed = nlohmann::ordered_json::parse(line);
    if (parsed["service"] == "ads" && (call.empty() || parsed["call"] == call)) lines.push_back(std::move(parsed));
  }
  return lines;
}

bool AdStandInTest::Logged(const std::string& text) const {
  for (const std::string& line : log)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

void AdStandInTest::Tap(Engine::Object& object) {
  // Press and lift each get a frame of their own, so a tap costs two frames of test time.
  const int finger = Engine::Input::AddSimulatedFinger(CentreOf(object));
  Frame();
  Engine::Input::RemoveSimulatedFinger(finger);
  Frame();
}

Engine::Object* AdStandInTest::ObjectUnderCentreOf(Engine::Object& object) {
  return Engine::EventSystem::ObjectUnder(CentreOf(object));
}

Engine::Object& AdStandInTest::MakeGameButton() {
  Engine::Object& canvas = Engine::SceneReader::ReadTemplate("templates/ui/canvas");
  Engine::Object& button = Engine::SceneReader::ReadTemplate("templates/ui/button", &canvas.GetTransform());
  button.GetComponent<Engine::Button>()->OnClick.AddListener([this] { ++gameClicks; });
  return button;
}

}  // namespace Tessary::Testing
