#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/type_info.h"

namespace Kelvorin::SDK::GameApp::Data {

/// The application's store ids, a data asset that ships with the game.
struct AppId {
  std::string Android;
  std::string iOS;

  static void Describe(Engine::RecordFields<AppId>& fields);

  /// The cached asset, else a fresh load; null while the asset cannot be loaded, and then the next read tries again.
  static std::shared_ptr<AppId> Instance();
  /// Forgets the cached asset; for tests.
  static void Reset();
};

}  // namespace Kelvorin::SDK::GameApp::Data

namespace Kelvorin::SDK::GameApp::Utilities {

struct LoadAppIdResource {
  static constexpr std::string_view Path = "Kelvorin/SDK/ApplicationId";

  /// The asset at `Path` in the content; null, with an error line, when it is missing or unreadable.
  static std::shared_ptr<Data::AppId> Perform();
};

}  // namespace Kelvorin::SDK::GameApp::Utilities

namespace Kelvorin::SDK {

/// Holds nothing; nothing uses it.
class AppInfo {};

}  // namespace Kelvorin::SDK
