#include "platform/session_bus.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <sdbus-c++/sdbus-c++.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "platform/log.h"

namespace Platform {
namespace {

/// The longest wait of the bus's thread, in milliseconds. A call made from another thread while it waits may bring a
/// nearer timeout, which the thread then sees this late at most.
constexpr int MaxWaitMilliseconds = 100;

/// The socket of a one-part address "unix:path=/run/user/1000/bus[,guid=...]"; empty for any other kind.
std::string SocketPath(const std::string& address) {
  constexpr std::string_view prefix = "unix:path=";
  if (!address.starts_with(prefix) || address.find(';') != std::string::npos) return {};
  const std::string path = address.substr(prefix.size(), address.find(',') - prefix.size());
  return path.find('%') == std::string::npos ? path : std::string();
}

}  // namespace

bool IsMissingService(std::string_view errorName) {
  return errorName == "org.freedesktop.DBus.Error.ServiceUnknown" ||
         errorName == "org.freedesktop.DBus.Error.NameHasNoOwner" ||
         errorName == "org.freedesktop.DBus.Error.UnknownMethod" ||
         errorName == "org.freedesktop.DBus.Error.UnknownInterface" ||
         errorName == "org.freedesktop.DBus.Error.UnknownObject" ||
         errorName == "org.freedesktop.DBus.Error.NotSupported";
}

std::shared_ptr<SessionBus> SessionBus::Connect(const std::string& address, std::string* error) {
  std::string where = address;
  if (where.empty())
    if (const char* variable = std::getenv("DBUS_SESSION_BUS_ADDRESS")) where = variable;
  // A session started by the user's service manager may leave the variable out; its bus is then at the usual place.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); where.empty() && runtime && *runtime == '/') {
    const std::string socket = std::string(runtime) + "/bus";
    if (::access(socket.c_str(), R_OK | W_OK) == 0) where = "unix:path=" + socket;
  }
  if (where.empty()) {
    if (error) *error = "no session bus: DBUS_SESSION_BUS_ADDRESS is not set";
    return nullptr;
  }
  // A stale address of a session that has ended is the usual way to have none; it is told apart here, as the
  // library does not free all of a connection that fails.
  if (const std::string socket = SocketPath(where); !socket.empty() && ::access(socket.c_str(), F_OK) != 0) {
    if (error) *error = "no session bus: nothing at " + socket;
    return nullptr;
  }
  try {
    return std::shared_ptr<SessionBus>(new SessionBus(sdbus::createSessionBusConnectionWithAddress(where)));
  } catch (const sdbus::Error& failure) {
    if (error) *error = "no session bus: " + failure.getMessage();
    return nullptr;
  }
}

SessionBus::SessionBus(std::unique_ptr<sdbus::IConnection> connection)
    : connection_(std::move(connection)), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (wake_ < 0) throw sdbus::Error("org.freedesktop.DBus.Error.NoMemory", "no event file for the bus's thread");
  loop_ = std::thread([this] { Loop(); });
}

SessionBus::~SessionBus() {
  stopping_ = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
  loop_.join();
  connection_.reset();
  ::close(wake_);
}

std::string SessionBus::UniqueName() const {
  try {
    return connection_->getUniqueName();
  } catch (const sdbus::Error&) {
    return {};
  }
}

void SessionBus::Loop() {
  // The library's own loop ends the program when the bus goes away; this one ends only itself, and every call made
  // afterwards fails as a call to a closed connection.
  try {
    while (!stopping_) {
      if (connection_->processPendingRequest()) continue;
      const auto wait = connection_->getEventLoopPollData();
      pollfd watched[] = {{.fd = wait.fd, .events = wait.events, .revents = 0},
                          {.fd = wake_, .events = POLLIN, .revents = 0}};
      const int due = wait.getPollTimeout();
      const int timeout = due < 0 ? MaxWaitMilliseconds : std::min(due, MaxWaitMilliseconds);
      if (::poll(watched, 2, timeout) < 0 && errno != EINTR)
        throw sdbus::Error("org.freedesktop.DBus.Error.Failed", "cannot wait on the session bus");
    }
  } catch (const sdbus::Error& error) {
    if (!stopping_) Log::Warning("the session bus went away: " + error.getMessage());
  }
  std::vector<std::function<void()>> lost;
  {
    std::lock_guard lock(lostMutex_);
    connected_ = false;
    lost.swap(whenLost_);
  }
  for (const auto& callback : lost) callback();
}

void SessionBus::WhenLost(std::function<void()> lost) {
  {
    std::lock_guard lock(lostMutex_);
    if (connected_) {
      whenLost_.push_back(std::move(lost));
      return;
    }
  }
  lost();
}

}  // namespace Platform
