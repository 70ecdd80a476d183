#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/temporary_folder.h"

namespace Kelvorin::Testing {

/// Collects log lines for the test's life.
class LogCapture {
 public:
  LogCapture() {
    Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
      Lines.push_back(std::string(line));
      Levels.push_back(level);
    });
  }
  ~LogCapture() { Platform::Log::SetSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(std::string_view line) const {
    int count = 0;
    for (const std::string& written : Lines) count += written == line;
    return count;
  }

  std::vector<std::string> Lines;
  std::vector<Platform::Log::Level> Levels;
};

/// A settings store in a fresh folder, attached to `KelvorinPrefs`, with a clock the test moves.
class StoredSettings {
 public:
  StoredSettings() { Open(); }
  ~StoredSettings() {
    SDK::KelvorinPrefs::UseStore(nullptr);
    Engine::Time::SetClock(nullptr);
  }
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  /// Closes the store, as at the end of a run, and opens the file again.
  void Reopen() {
    SDK::KelvorinPrefs::UseStore(nullptr);
    store_.reset();
    Open();
  }
  Platform::SettingsStore& Store() { return *store_; }
  std::filesystem::path File() const { return folder_ / "settings.json"; }

  Platform::ManualClock Clock{Platform::WallTime{638396640000000000}};  // 2024-01-01 00:00 UTC

 private:
  void Open() {
    store_ =
        std::make_unique<Platform::SettingsStore>(files_, File(), Platform::SettingsStoreOptions{.WriteAtOnce = true});
    SDK::KelvorinPrefs::UseStore(store_.get());
    Engine::Time::SetClock(&Clock);
  }

  Platform::Testing::TemporaryFolder folder_;
  Platform::FileSystem files_;
  std::unique_ptr<Platform::SettingsStore> store_;
};

/// A fresh scene per test with stored settings and captured log lines.
class FoundationTest : public Engine::Testing::SceneTest {
 protected:
  StoredSettings Settings;
  LogCapture Log;
};

}  // namespace Kelvorin::Testing
