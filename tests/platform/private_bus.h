#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdbus-c++/sdbus-c++.h>

#include "platform/session_bus.h"
#include "platform/temporary_folder.h"

namespace Platform::Testing {

/// A session bus of the test's own: a dbus-daemon started for it with nothing to activate, and mock services on it
/// run by the system's python3-dbusmock. Everything it started is stopped when it goes.
class PrivateBus {
 public:
  /// Why no private bus can be had here (dbus-daemon or dbusmock not installed); empty when one can.
  static std::string Missing();

  /// Starts the daemon. Throws `std::runtime_error` when it does not come up.
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const std::string& Address() const { return address_; }
  /// The folder whose "bus" is the daemon's socket.
  const std::filesystem::path& Folder() const { return folder_.Path(); }
  /// Ends the daemon, as when the desktop session goes.
  void StopDaemon();
  /// A new connection of the program's own kind.
  std::shared_ptr<SessionBus> Connect() const;

  /// Runs `python3 -m dbusmock ARGUMENTS...` on this bus and waits until it owns `name`.
  void StartMock(const std::string& name, const std::vector<std::string>& arguments);
  /// The notification server's mock (dbusmock's own template).
  void StartNotificationServer();
  /// A desktop portal object with no methods yet; `AddMethod` gives it its wallpaper.
  void StartPortal();

  /// The mock interface of the object at `path` of `name`.
  void AddMethod(const std::string& name, const std::string& path, const std::string& interface,
                 const std::string& method, const std::string& inSignature, const std::string& outSignature,
                 const std::string& code);
  void EmitSignal(const std::string& name, const std::string& path, const std::string& interface,
                  const std::string& signal, const std::string& signature, const std::vector<sdbus::Variant>& args);
  /// The arguments of each call of `method` so far.
  std::vector<std::vector<sdbus::Variant>> Calls(const std::string& name, const std::string& path,
                                                 const std::string& method);

  /// Starts the program `command` on this bus with `environment` ("NAME=value") added. It is stopped with the bus
  /// unless it has ended.
  pid_t Launch(const std::vector<std::string>& command, const std::vector<std::string>& environment);
  /// The exit status of a launched program once it ends within `limit`; none while it runs on.
  std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds limit);

  /// Whether someone owns `name` on this bus.
  bool IsOwned(const std::string& name);

 private:
  TemporaryFolder folder_;
  pid_t daemon_ = -1;
  std::vector<pid_t> mocks_;
  std::vector<pid_t> programs_;
  std::string address_;
  std::unique_ptr<sdbus::IConnection> control_;
};

/// Checks `done` until it holds, sleeping a little between looks, for at most `limit` of real time. `step` runs before
/// each look (a frame, for tests whose answers come through the main thread).
bool WaitFor(const std::function<bool()>& done, const std::function<void()>& step = {},
             std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace Platform::Testing
