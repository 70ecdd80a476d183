#pragma once

#include <memory>

namespace Platform {
class DesktopNotifications;
class SessionBus;
class WallpaperPortal;
}  // namespace Platform

namespace Services {

/// The session bus of the run and its clients, made by the program at start-up. None in a run that must leave the
/// desktop alone (the driver, most tests): the desktop services then report their calls as unsupported or failed.
namespace DesktopBus {

/// Also makes the bus clients, each a round trip to the bus: at start-up, never inside a frame. Null drops them.
void Install(std::shared_ptr<Platform::SessionBus> bus);
/// Null when none is installed.
std::shared_ptr<Platform::SessionBus> Current();
std::shared_ptr<Platform::DesktopNotifications> Notifications();
std::shared_ptr<Platform::WallpaperPortal> Wallpaper();

}  // namespace DesktopBus
}  // namespace Services
