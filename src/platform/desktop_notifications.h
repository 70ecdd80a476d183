#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/session_bus.h"

namespace sdbus {
class IProxy;
}

namespace Platform {

/// What a desktop notification shows.
struct DesktopNotification {
  std::string Title;
  std::string Body;
  /// An icon name of the desktop's theme, or an absolute path to a picture; may be empty.
  std::string Icon;
  /// The desktop file of the program without ".desktop", so the desktop can group its notifications.
  std::string DesktopEntry;
};

/// The desktop's notification server (org.freedesktop.Notifications) as this program uses it: show, close, and hear
/// of a click. Every answer and click arrives on the bus's thread.
class DesktopNotifications {
 public:
  static constexpr const char* ServiceName = "org.freedesktop.Notifications";

  /// `clicked(id)` for each notification of this connection that the user activates.
  DesktopNotifications(std::shared_ptr<SessionBus> bus, std::function<void(std::uint32_t id)> clicked);
  ~DesktopNotifications();
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  /// Asks the server to show `notification`, clickable as a whole. `done` once, with the server's id of it.
  void Show(const DesktopNotification& notification, std::function<void(BusOutcome<std::uint32_t>)> done);
  /// Takes a shown notification down; one the server no longer shows is no error.
  void Close(std::uint32_t id, std::function<void(BusOutcome<bool>)> done = {});

 private:
  std::shared_ptr<SessionBus> bus_;
  std::unique_ptr<sdbus::IProxy> proxy_;
};

}  // namespace Platform
