/*
 * Runs the start steps in a fixed order behind a state flag.
 */
#include "foundation/app/initialize_sdk.h"

#include "foundation/app/app_quality.h"
#include "foundation/app/app_run.h"
#include "foundation/app/app_version.h"
#include "platform/log.h"

namespace Tessary::Utilities {

void InitializeSDK::Perform() {
  if (state_ != InitializationState::NotInitialized) return;
  Platform::Log::Info("InitializingSDK");
  // Set before the steps, so a call made from inside one of them returns at once.
  state_ = InitializationState::Initializing;
  Kelvorin::AppQuality::SetFramerate(60);
  Kelvorin::SDK::AppVersion::Initialize();
  Kelvorin::SDK::AppRun::Initialize();
  state_ = InitializationState::Initialized;
}

}  // namespace Tessary::Utilities
