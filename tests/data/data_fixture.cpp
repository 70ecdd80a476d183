#include "data/data_fixture.h"

#include <unistd.h>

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

namespace Tessary::Testing {

std::filesystem::path ShippedContent() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

ScratchFolder::ScratchFolder() {
  std::error_code error;
  const std::filesystem::path memory = "/dev/shm";
  const bool inMemory = std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0;
  std::string pattern = ((inMemory ? memory : std::filesystem::temp_directory_path()) / "tessary-data-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string SentEvent::Text(std::string_view key) const {
  for (const auto& [name, value] : Parameters) {
    if (name != key) continue;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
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
  GetPersistentDataFileInfo::Use(&files, folder.Path());
  settings = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json",
                                                       Platform::SettingsStoreOptions{.WriteAtOnce = true});
  Kelvorin::SDK::KelvorinPrefs::UseStore(settings.get());
  DataHooks::Reset();
  Kelvorin::AppHooks::Reset();
  DataHooks& hooks = DataHooks::Installed();
  hooks.AnalyticsEvent = [this](std::string_view name, const DataHooks::Parameters& parameters) {
    events.push_back({std::string(name), parameters});
  };
  hooks.ShowNotification = [this](std::string_view text) { toasts.emplace_back(text); };
  hooks.CrashLog = [this](std::string_view line) { crashLog.emplace_back(line); };
  Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
    (level == Platform::Log::Level::Info ? infos : problems).emplace_back(line);
  });
  InitializePersistentDataDirectories::Perform();
  PlonketData::Seal() = {};
  CreateElement::MaxCost = 1;
}

void DataTest::TearDown() {
  Engine::SceneManager::Reset();
  DataHooks::Reset();
  DataHooks::RemoteConfigUpdateAction().RemoveAllListeners();
  DataHooks::GameModeDetermined().RemoveAllListeners();
  GameSettings::SetCurrent(nullptr);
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
  for (const auto* lines : {&problems, &infos})
    for (const std::string& line : *lines)
      if (line.find(part) != std::string::npos) return true;
  return false;
}

PlonketCreateData& DataTest::MakeCatalogue(const std::vector<std::string>& groups, int colorsPerGroup) {
  Engine::Object& object = Engine::Object::Create("Catalogue");
  object.SetActive(false);
  auto& catalogue = object.AddComponent<PlonketCreateData>();
  auto atlas = std::make_shared<PatternAtlas>();
  atlas->Sprites = {{.Name = "dots", .Rect = {0, 0, 64, 64}}, {.Name = "empty", .Rect = {64, 0, 64, 64}}};
  catalogue.patternsAtlas = atlas;
  catalogue.emptySprite = "empty";
  auto category = std::make_shared<CreateElementColorCategory>();
  category->name = "all";
  float shade = 0.1F;
  for (const std::string& groupName : groups) {
    auto group = std::make_shared<CreateElementColorGroup>();
    group->name = groupName;
    for (int i = 1; i <= colorsPerGroup; ++i) {
      auto color = std::make_shared<CreateElementPlonketColor>();
      color->name = groupName + std::to_string(i);
      color->color = color->color2 = {shade, 1 - shade, 0.5F, 1};
      shade += 0.05F;
      group->colors.push_back(color);
    }
    catalogue.colorGroups.push_back(group);
    category->colorGroups.push_back(groupName);
  }
  catalogue.colorCategories.push_back(category);
  catalogue.guideColors = std::make_shared<CreateElementColorGroup>();
  catalogue.guideColors->name = "guide";
  catalogue.guideColors->isGuide = true;
  catalogue.palettePlonket = std::make_shared<CreateElementPlonketProto>();
  object.SetActive(true);
  return catalogue;
}

PlonketLibrary& DataTest::MakeLibrary() { return Engine::Object::Create("Library").AddComponent<PlonketLibrary>(); }

std::shared_ptr<PlonketData> DataTest::NewPainting(const std::string& rock,
                                                   std::vector<std::pair<int, std::string>> areas) {
  auto painting = PlonketData::New(true);
  painting->proto = rock;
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
  ASSERT_TRUE(files.WriteFileDurably(GetPersistentDataFileInfo::RocksDirectory() / fileName, content));
}

}  // namespace Tessary::Testing
