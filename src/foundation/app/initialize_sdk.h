#pragma once

#include "engine/scene/enum_names.h"

namespace Tessary::Utilities {

enum class InitializationState { NotInitialized = 0, Initializing = 1, Initialized = 2 };

/// The one-shot start of the app services: frame rate 60, then the application version, then the first run.
/// Later calls do nothing, also after a failure, which leaves the state at Initializing.
struct InitializeSDK {
  static void Perform();
  static InitializationState State() { return state_; }
  /// Back to NotInitialized; for tests.
  static void Reset() { state_ = InitializationState::NotInitialized; }

 private:
  static inline InitializationState state_ = InitializationState::NotInitialized;
};

}  // namespace Tessary::Utilities

namespace Engine {

template <>
struct EnumNames<Tessary::Utilities::InitializationState> {
  using E = Tessary::Utilities::InitializationState;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::NotInitialized, "NotInitialized"}, {E::Initializing, "Initializing"}, {E::Initialized, "Initialized"}};
};

}  // namespace Engine
