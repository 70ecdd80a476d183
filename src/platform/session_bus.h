#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace sdbus {
class IConnection;
}

namespace Platform {

/// The outcome of a call over the bus: the answer, or the bus's error name and message.
template <class T>
struct BusOutcome {
  T Value{};
  /// A D-Bus error name such as "org.freedesktop.DBus.Error.ServiceUnknown"; empty on success.
  std::string ErrorName;
  std::string ErrorMessage;

  bool Ok() const { return ErrorName.empty(); }
};

/// True for the errors that mean nobody on the bus offers the service or the method asked for, as opposed to a
/// service that exists and failed.
bool IsMissingService(std::string_view errorName);

/// One connection to the user's session bus, with a thread of its own that takes replies and signals. Everything the
/// bus clients of this folder hand back arrives on that thread; callers move it to where they need it. When the bus
/// goes away, that thread ends and every call fails; the program goes on.
///
/// Connecting and claiming names block for a round trip: done once at start-up, never inside a frame. Calls made
/// afterwards are asynchronous.
class SessionBus {
 public:
  /// The session bus at `address` ("unix:path=...") or, when empty, at $DBUS_SESSION_BUS_ADDRESS, else at
  /// $XDG_RUNTIME_DIR/bus. Null when there is none; `error`, when given, then says why in one line.
  static std::shared_ptr<SessionBus> Connect(const std::string& address = {}, std::string* error = nullptr);

  ~SessionBus();
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

  /// The connection's unique name, such as ":1.42"; empty when the bus cannot say.
  std::string UniqueName() const;
  /// False once the bus has gone away; every call then fails.
  bool Connected() const { return connected_; }
  /// `lost` once, on the bus's thread, when the bus goes away; at once when it has already gone. Calls still waiting
  /// for an answer are answered with an error first.
  void WhenLost(std::function<void()> lost);
  /// For the bus clients of this folder.
  sdbus::IConnection& Connection() { return *connection_; }

 private:
  explicit SessionBus(std::unique_ptr<sdbus::IConnection> connection);
  /// The bus's thread: takes replies and signals until the bus goes or this object does.
  void Loop();

  std::unique_ptr<sdbus::IConnection> connection_;
  /// Wakes the bus's thread to end.
  int wake_ = -1;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> connected_ = true;
  std::mutex lostMutex_;
  std::vector<std::function<void()>> whenLost_;
  std::thread loop_;
};

}  // namespace Platform
