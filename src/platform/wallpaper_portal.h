#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/session_bus.h"

namespace sdbus {
class IProxy;
}

namespace Platform {

enum class WallpaperResult {
  Set,
  /// No bus, no desktop portal, or a portal without wallpapers.
  Unsupported,
  /// The user turned the request down.
  Cancelled,
  Failed,
};

struct WallpaperOutcome {
  WallpaperResult Result = WallpaperResult::Failed;
  /// Why, for anything but Set.
  std::string Message;
};

/// Sets the desktop background and lock screen through the desktop portal (org.freedesktop.portal.Desktop,
/// Wallpaper). Answers arrive on the bus's thread, once per request.
class WallpaperPortal {
 public:
  static constexpr const char* ServiceName = "org.freedesktop.portal.Desktop";
  static constexpr const char* ObjectPath = "/org/freedesktop/portal/desktop";

  /// A null bus answers every request as unsupported. Listens for the portal's answers at once: a round trip to the
  /// bus, so made at start-up.
  explicit WallpaperPortal(std::shared_ptr<SessionBus> bus);
  ~WallpaperPortal();
  WallpaperPortal(const WallpaperPortal&) = delete;
  WallpaperPortal& operator=(const WallpaperPortal&) = delete;

  /// Sets the picture file `file` (absolute) on both screens, with no preview to confirm. `done` once: on the bus's
  /// thread, or at once within the call when there is no bus.
  void SetFile(const std::filesystem::path& file, std::function<void(WallpaperOutcome)> done);

 private:
  struct Pending;

  std::shared_ptr<SessionBus> bus_;
  std::unique_ptr<sdbus::IProxy> portal_;
  std::shared_ptr<Pending> pending_;
  std::unique_ptr<void, std::function<void(void*)>> match_;
  unsigned counter_ = 0;
};

}  // namespace Platform
