#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/temporary_folder.h"
#include "services/runtime/service_hub.h"

namespace Services::Testing {

/// The content folder of the source tree.
std::filesystem::path ContentFolder();

/// A fresh hub over a temporary folder, a fresh scene, the log captured, and a frame in the loop's order with the
/// hub pumped first.
class ServiceTest : public ::testing::Test {
 protected:
  ServiceTest();
  ~ServiceTest() override;

  static void Frame(double seconds = 1.0 / 60);
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  /// Writes services.json and reads it again.
  void Configure(const nlohmann::json& services);
  /// Writes `name` in the hub's config folder.
  void WriteConfigFile(const std::string& name, const std::string& text);
  /// A later run: the same folders, a new hub.
  void Restart();

  /// The journal's lines of `service` so far, parsed; every service when empty.
  std::vector<nlohmann::ordered_json> Journal(const std::string& service = {}) const;
  /// Whether some line of the log contains `text`.
  bool Logged(const std::string& text) const;

  /// Wall and real time of the test: 2024-01-01T00:00:00Z at the start, moved by every frame.
  static inline Platform::ManualClock clock;

  Platform::Testing::TemporaryFolder folder;
  ServiceHub* hub = nullptr;
  std::vector<std::string> log;
};

}  // namespace Services::Testing
