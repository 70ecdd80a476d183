/*
 * Holds the process-wide session bus and the two clients built on it behind one mutex. Install
 * replaces all three together, and the getters hand out shared pointers, so a caller that already
 * holds a client keeps it alive after a later Install.
 */
#include "services/desktop/desktop_bus.h"

#include <mutex>

#include "platform/desktop_notifications.h"
#include "platform/session_bus.h"
#include "platform/wallpaper_portal.h"

namespace Services::DesktopBus {
namespace {

struct Installed {
  std::mutex Mutex;
  std::shared_ptr<Platform::SessionBus> Bus;
  std::shared_ptr<Platform::DesktopNotifications> Notifications;
  std::shared_ptr<Platform::WallpaperPortal> Wallpaper;
};

Installed& State() {
  static Installed state;
  return state;
}

}  // namespace

void Install(std::shared_ptr<Platform::SessionBus> bus) {
  std::shared_ptr<Platform::DesktopNotifications> notifications;
  std::shared_ptr<Platform::WallpaperPortal> wallpaper;
  // The clients are built before the lock is taken, so a slow bus does not block the getters. With
  // a null bus both stay null and replace the former ones.
  if (bus) {
    notifications = std::make_shared<Platform::DesktopNotifications>(bus);
    wallpaper = std::make_shared<Platform::WallpaperPortal>(bus);
  }
  std::lock_guard lock(State().Mutex);
  State().Bus = std::move(bus);
  State().Notifications = std::move(notifications);
  State().Wallpaper = std::move(wallpaper);
}

std::shared_ptr<Platform::SessionBus> Current() {
  std::lock_guard lock(State().Mutex);
  return State().Bus;
}

std::shared_ptr<Platform::DesktopNotifications> Notifications() {
  std::lock_guard lock(State().Mutex);
  return State().Notifications;
}

std::shared_ptr<Platform::WallpaperPortal> Wallpaper() {
  std::lock_guard lock(State().Mutex);
  return State().Wallpaper;
}

}  // namespace Services::DesktopBus
