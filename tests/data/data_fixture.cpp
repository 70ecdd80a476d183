/*
 * Gives each data test a world of its own by pointing process-wide services at members of the
 * fixture: clock, file access, stored settings, hooks and log sink. SetUp installs them in order
 * of dependence, and TearDown detaches them before the members they refer to are destroyed. What
 * the code under test sends out collects in the events, toasts, crashLog, problems and infos
 * lists, which Events and Logged search.
 */
#include "data/data_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/catalogue/plonket_create_data.h"
#include "data/library/plonket_library.h"
#include "data/settings/game_settings.h"
#include "data/storage/persistent_data.h"
#include "foundation/app/app_version.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "support/source_tree.h"
#include "support/synthetic_catalogue.h"

namespace Tessary::Testing {

std::filesystem::path ShippedContent() { return SourceTree() / "content"; }

std::string SentEvent::Text(std::string_view key) const {
  for (const auto& [name, value] : Parameters) {
    if (name != key) continue;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    // Whatever is neither text nor int must be a bool here; std::get would throw for another type.
    return std::get<bool>(value) ? "True" : "False";
  }
  return "";
}

void DataTest::SetUp() {
  Engine::SceneManager::Reset();
  Engine::Time::Reset();
  Engine::Time::SetClock(&clock);
  Engine::SceneManager::CreateScene("Main");
  Engine::Assets::SetRoot(ShippedContent());
  // From here on data paths lead into the scratch folder. This has to come before the data
  // directories are created further down, or they would not be made there.
  GetPersistentDataFileInfo::Use(&files, folder.Path());
  settings = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json",
                                                       Platform::SettingsStoreOptions{.WriteAtOnce = true});
  Kelvorin::SDK::KelvorinPrefs::UseStore(settings.get());
  DataHooks::Reset();
  Kelvorin::AppHooks::Reset();
  DataHooks& hooks = DataHooks::Installed();
  // The hooks and the log sink capture this fixture, so they must not outlive it; TearDown
  // replaces them.
  hooks.AnalyticsEvent = [this](std::string_view name, const DataHooks::Parameters& parameters) {
    events.push_back({std::string(name), parameters});
  };
  hooks.ShowNotification = [this](std::string_view text) { toasts.emplace_back(text); };
  hooks.CrashLog = [this](std::string_view line) { crashLog.emplace_back(line); };
  // Info lines go to infos and lines of any other level to problems, so a test that expects no
  // problems is not disturbed by plain information.
  Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
    (level == Platform::Log::Level::Info ? infos : problems).emplace_back(line);
  });
  InitializePersistentDataDirectories::Perform();
  PlonketData::Seal() = {};
  // MaxCost is static and would otherwise carry the largest cost of one test's catalogue into the
  // next.
  CreateElement::MaxCost = 1;
}

void DataTest::TearDown() {
  // The scene goes first, while the hooks, preferences and files its objects may use are still in
  // place.
  Engine::SceneManager::Reset();
  DataHooks::Reset();
  DataHooks::RemoteConfigUpdateAction().RemoveAllListeners();
  DataHooks::GameModeDetermined().RemoveAllListeners();
  GameSettings::SetCurrent(nullptr);
  // The preferences let go of the store before settings.reset() destroys it.
  Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
  Kelvorin::SDK::AppVersion::Reset();
  settings.reset();
  GetPersistentDataFileInfo::Use(nullptr, {});
  Platform::Log::SetSink({});
  Engine::Time::SetClock(nullptr);
  Engine::Assets::Reset();
}

std::vector<SentEvent> DataTest::Events(std::string_view name) const {
  std::vector<SentEvent> found;
  for (const SentEvent& event : events)
    if (event.Name == name) found.push_back(event);
  return found;
}

bool DataTest::Logged(std::string_view part) const {
  // Matches any part of a line and looks at information as well as problems; toasts and crash
  // lines are not searched.
  for (const auto* lines : {&problems, &infos})
    for (const std::string& line : *lines)
      if (line.find(part) != std::string::npos) return true;
  return false;
}

PlonketCreateData& DataTest::MakeCatalogue(const std::vector<std::string>& groups, int colorsPerGroup) {
  std::vector<SyntheticGroup> specs;
  for (const std::string& name : groups) specs.push_back({.Name = name, .Count = colorsPerGroup});
  return MakeSyntheticCatalogue(specs);
}

PlonketLibrary& DataTest::MakeLibrary() { return Engine::Object::Create("Library").AddComponent<PlonketLibrary>(); }

std::shared_ptr<PlonketData> DataTest::NewPainting(const std::string& rock,
                                                   std::vector<std::pair<int, std::string>> areas) {
  auto painting = PlonketData::New(true);
  painting->proto = rock;
  // All areas share layer 1 and the same pair of values, so paintings made here differ by rock,
  // areas and colours.
  for (const auto& [area, color] : areas) painting->SetColor(1, area, color, {0.25F, 0.75F});
  return painting;
}

std::vector<std::string> DataTest::RockFiles() {
  return files.ListFolder(GetPersistentDataFileInfo::RocksDirectory()).Value;
}

std::string DataTest::ReadRock(const std::string& fileName) {
  return files.ReadFile(GetPersistentDataFileInfo::RocksDirectory() / fileName).Value;
}

void DataTest::WriteRock(const std::string& fileName, const std::string& content) {
  // A fatal assertion returns from this function alone, so the calling test runs on after a failed
  // write, though it is marked as failed.
  ASSERT_TRUE(files.WriteFileDurably(GetPersistentDataFileInfo::RocksDirectory() / fileName, content));
}

}  // namespace Tessary::Testing
