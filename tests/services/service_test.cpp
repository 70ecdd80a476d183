/*
 * Sets up and tears down the surroundings of a service test: registered components, an empty
 * scene, a hand-moved clock, a captured log and a hub over a temporary folder. Much of this is
 * global state, so the destructor has to undo it before the next test. Tests then move time
 * through Frame, and change the services by writing config files that the hub reads again.
 */
#include "services/service_test.h"

#include <fstream>

#include "engine/app/scene_step.h"
#include "engine/assets/assets.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_registry.h"
#include "engine/time/time.h"
#include "engine/ui/controls/control_components.h"
#include "engine/ui/ui_components.h"
#include "services/service_components.h"
#include "support/source_tree.h"

namespace Services::Testing {

std::filesystem::path ContentFolder() { return Tessary::Testing::SourceTree() / "content"; }

ServiceTest::ServiceTest() {
  // The type registry is one instance for the whole process, so the static makes the registration
  // happen once, however many tests are constructed.
  static const bool registered = [] {
    auto& registry = Engine::TypeRegistry::Instance();
    Engine::RegisterSceneComponents(registry);
    Engine::RegisterUiComponents(registry);
    Engine::RegisterControlComponents(registry);
    RegisterServiceComponents(registry);
    return true;
  }();
  (void)registered;
  Engine::Assets::SetRoot(ContentFolder());
  Engine::SceneManager::Reset();
  Engine::Time::Reset();
  clock = Platform::ManualClock(Platform::FromCivil({.Year = 2024, .Month = 1, .Day = 1}));
  Engine::Time::SetClock(&clock);
  Engine::SceneManager::CreateScene("Test");
  Platform::Log::SetSink([this](Platform::Log::Level, std::string_view line) { log.emplace_back(line); });
  // Installed last, so that the clock, the scene and the log capture are already in place when the
  // hub starts.
  hub = &ServiceHub::Install(ServiceFolders::Below(folder.Path(), ContentFolder()));
}

ServiceTest::~ServiceTest() {
  // Routines and scene objects go while the hub still exists. The log sink holds a pointer to this
  // test and must be removed before the log is destroyed.
  Engine::RoutineRunner::Clear();
  Engine::SceneManager::Reset();
  ServiceHub::Reset();
  Engine::Time::SetClock(nullptr);
  Platform::Log::SetSink({});
}

void ServiceTest::Frame(double seconds) {
  // The clock moves before the step, so whatever runs in this frame already sees the new time.
  clock.Advance(seconds);
  Engine::StepScene(seconds, [] {
    if (ServiceHub::Exists()) ServiceHub::Current().Frame();
  });
}

void ServiceTest::WriteConfigFile(const std::string& name, const std::string& text) {
  std::filesystem::create_directories(hub->Folders().Config);
  // Opening replaces earlier content, and the temporary stream closes at the end of the statement,
  // so a reload right after it reads the full text.
  std::ofstream(hub->Folders().Config / name) << text;
}

void ServiceTest::Configure(const nlohmann::json& services) {
  WriteConfigFile("services.json", services.dump());
  hub->ReloadConfig();
}

void ServiceTest::Restart() {
  // A copy, because the hub that these folders are read from is about to be replaced.
  const ServiceFolders folders = hub->Folders();
  hub = &ServiceHub::Install(folders);
}

std::vector<nlohmann::ordered_json> ServiceTest::Journal(const std::string& service) const {
  std::vector<nlohmann::ordered_json> lines;
  for (const std::string& line : hub->GetJournal().Lines()) {
    auto parsed = nlohmann::ordered_json::parse(line);
    if (service.empty() || parsed["service"] == service) lines.push_back(std::move(parsed));
  }
  return lines;
}

bool ServiceTest::Logged(const std::string& text) const {
  for (const std::string& line : log)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace Services::Testing
