#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/legacy_elements.h"
#include "data/catalogue/plonket_create_data.h"
#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "engine/scene/object.h"
#include "game/app/app_manager.h"
#include "game/audio/audio_manager.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "services/service_components.h"
#include "ui/onboarding/onboarding_fixture.h"

namespace Tessary::Testing {

/// Stored settings, the game controller, a painting library, an empty catalogue and a sound player without clips,
/// so that each sound asked for shows as the player's warning. Analytics lines and warnings are noted.
class LegacyWidgetsTest : public OnboardingTest {
 protected:
  void SetUp() override {
    OnboardingTest::SetUp();
    Services::InstallServiceHooks();
    Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
      if (line.starts_with("Sent an Analytics Event: ")) events.emplace_back(line.substr(25));
      if (line.starts_with("Missing audio clip name: ")) sounds.emplace_back(line.substr(25));
      if (level != Platform::Log::Level::Info) logged.emplace_back(line);
    });
    Engine::Object& managers = Engine::Object::Create("Managers");
    managers.AddComponent<AudioManager>();
    game = &managers.AddComponent<TessaryManager>();
    library = &managers.AddComponent<PlonketLibrary>();
    catalogue = &managers.AddComponent<PlonketCreateData>();
  }

  /// A saved free-paint painting of `rock`, listed in the library.
  std::shared_ptr<PlonketData> SavedPainting(const std::string& rock, const std::string& label = "") {
    auto data = PlonketData::New();
    data->proto = rock;
    data->label = label;
    data->uuid = "AAAAAAAAAAAAAAAAAAAA" + std::to_string(10 + library->allPlonkets.size());
    library->Add(data);
    return data;
  }
  /// Makes `data` the game's last created painting.
  void MarkLastCreated(const std::shared_ptr<PlonketData>& data) {
    TessaryManager::SetCurrentRock(nullptr, data);
    game->SetLastCreated(/*reset=*/false);
  }
  /// Names of the analytics events sent, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> names;
    for (const std::string& line : events) names.push_back(line.substr(0, line.find(" - ")));
    return names;
  }

  TessaryManager* game = nullptr;
  PlonketLibrary* library = nullptr;
  PlonketCreateData* catalogue = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> sounds;
};

}  // namespace Tessary::Testing
