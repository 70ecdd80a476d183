#pragma once

#include <memory>

namespace Platform {
class SessionBus;
}

namespace Services {

/// The session bus of the run, connected by the program at start-up. None in a run that must leave the desktop
/// alone (the driver, most tests): the desktop services then report every call as unsupported or failed.
namespace DesktopBus {

void Install(std::shared_ptr<Platform::SessionBus> bus);
/// Null when none is installed.
std::shared_ptr<Platform::SessionBus> Current();

}  // namespace DesktopBus
}  // namespace Services
