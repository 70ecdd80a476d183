#pragma once

#include <memory>
#include <string>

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

/// One connection to the user's session bus, with a thread of its own that takes replies and signals. Everything
/// the bus clients of this folder hand back arrives on that thread; callers move it to where they need it.
///
/// Connecting and claiming names block for a round trip: done once at start-up, never inside a frame. Calls made
/// afterwards are asynchronous.
class SessionBus {
 public:
  /// The session bus at `address` ("unix:path=...") or, when empty, at $DBUS_SESSION_BUS_ADDRESS. Null when there is
  /// none; `error`, when given, then says why in one line.
  static std::shared_ptr<SessionBus> Connect(const std::string& address = {}, std::string* error = nullptr);

  ~SessionBus();
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

  /// The connection's unique name, such as ":1.42".
  std::string UniqueName() const;
  /// For the bus clients of this folder.
  sdbus::IConnection& Connection() { return *connection_; }

 private:
  explicit SessionBus(std::unique_ptr<sdbus::IConnection> connection);

  std::unique_ptr<sdbus::IConnection> connection_;
};

}  // namespace Platform
