/*
 * Builds and takes down the surroundings of the validation tests: a new scene with the component
 * types registered, and static services for time, files, settings and logging pointed at members
 * of the fixture. Those services outlive the fixture, so the destructor detaches each of them
 * before the members are destroyed.
 */
#include "tools/validation/validation_fixture.h"

#include "data/data_hooks.h"
#include "data/storage/persistent_data.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_registry.h"
#include "engine/time/time.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "tools/registry/every_component.h"

namespace Tessary::Testing {

ValidationTest::ValidationTest() {
  Engine::SceneManager::Reset();
  Engine::Time::Reset();
  Engine::Time::SetClock(&clock);
  RegisterEveryComponent(Engine::TypeRegistry::Instance());
  Engine::SceneManager::CreateScene("Main");
  DataHooks::Reset();
  GetPersistentDataFileInfo::Use(&files, folder.Path());
  store_ = std::make_unique<Platform::SettingsStore>(files, folder.Path() / "settings.json",
                                                     Platform::SettingsStoreOptions{.WriteAtOnce = true});
  Kelvorin::SDK::KelvorinPrefs::UseStore(store_.get());
  // The line is copied, since a string_view need not stay valid after the call.
  Platform::Log::SetSink([this](Platform::Log::Level, std::string_view line) { logLines.emplace_back(line); });
  InitializePersistentDataDirectories::Perform();
}

ValidationTest::~ValidationTest() {
  Engine::SceneManager::Reset();
  DataHooks::Reset();
  Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
  // Destroyed only after the preferences have let go of it, so that they hold no dangling pointer.
  store_.reset();
  GetPersistentDataFileInfo::Use(nullptr, {});
  Platform::Log::SetSink({});
  Engine::Time::SetClock(nullptr);
}

bool ValidationTest::Logged(std::string_view part) const {
  for (const std::string& line : logLines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace Tessary::Testing
