/*
 * Loads the application ids from a JSON asset on first use and shares the one instance until
 * `Reset`.
 */
#include "foundation/app/app_id.h"

#include "engine/assets/assets.h"
#include "platform/log.h"

namespace Kelvorin::SDK::GameApp::Data {

namespace {

std::shared_ptr<AppId> cached;

}  // namespace

void AppId::Describe(Engine::RecordFields<AppId>& fields) {
  fields.Field("Android", &AppId::Android).Field("iOS", &AppId::iOS);
}

std::shared_ptr<AppId> AppId::Instance() {
  // A failed load leaves the cache null, so the next call tries again.
  if (!cached) cached = Utilities::LoadAppIdResource::Perform();
  return cached;
}

void AppId::Reset() { cached.reset(); }

}  // namespace Kelvorin::SDK::GameApp::Data

namespace Kelvorin::SDK::GameApp::Utilities {

std::shared_ptr<Data::AppId> LoadAppIdResource::Perform() {
  try {
    if (const std::string file = std::string(Path) + ".json"; Engine::Assets::Exists(file))
      return Engine::Assets::ReadRecordFile<Data::AppId>(file);
  } catch (const Engine::Failure& failure) {
    // Execution goes on to the general error below, so a file that exists but fails to read logs
    // twice.
    Platform::Log::Error(failure.what());
  }
  Platform::Log::Error("NullError: failed to load the AppId container: path=Kelvorin/SDK/ApplicationId");
  return nullptr;
}

}  // namespace Kelvorin::SDK::GameApp::Utilities
