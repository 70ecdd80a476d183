#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/data_hooks.h"
#include "data/paintings/plonket_data.h"
#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"

namespace Tessary {
class PlonketCreateData;
class PlonketLibrary;
}  // namespace Tessary

namespace Tessary::Testing {

/// The source tree's content folder.
std::filesystem::path ShippedContent();

/// One analytics event as the hooks received it.
struct SentEvent {
  std::string Name;
  DataHooks::Parameters Parameters;
  /// The parameter's value as text, or "" when absent.
  std::string Text(std::string_view key) const;
};

/// A data folder, stored settings, a scene and recording hooks of their own for each test, with the wall clock at
/// 2024-01-01 00:00 UTC.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The events named `name`, in order.
  std::vector<SentEvent> Events(std::string_view name) const;
  /// Warnings and errors written to the log.
  const std::vector<std::string>& Problems() const { return problems; }
  bool Logged(std::string_view part) const;

  /// A catalogue object in the scene with these groups of plain matte colours, each named after its group plus a
  /// number, in one category "all", with an empty guide group "guide"; pattern "dots" is in its atlas. Created
  /// active, so it has built its tables.
  PlonketCreateData& MakeCatalogue(const std::vector<std::string>& groups = {"basic"}, int colorsPerGroup = 4);
  /// A painting library object in the scene, not yet initialised.
  PlonketLibrary& MakeLibrary();

  /// A new free-paint painting of rock `rock` with areas painted in catalogue colours.
  std::shared_ptr<PlonketData> NewPainting(const std::string& rock, std::vector<std::pair<int, std::string>> areas);
  /// The painting files in the Rocks folder, by name.
  std::vector<std::string> RockFiles();
  std::string ReadRock(const std::string& fileName);
  void WriteRock(const std::string& fileName, const std::string& content);

  ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> settings;
  Platform::ManualClock clock{Platform::WallTime{638'396'640'000'000'000}};
  std::vector<SentEvent> events;
  std::vector<std::string> toasts;
  std::vector<std::string> crashLog;
  std::vector<std::string> problems;
  std::vector<std::string> infos;
};

}  // namespace Tessary::Testing
