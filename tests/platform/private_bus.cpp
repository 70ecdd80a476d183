/*
 * Starts a D-Bus daemon apart from the user's own, runs dbusmock services and other programs
 * against it, and stops them all in the destructor. The `control_` connection asks the daemon
 * about names and steers the mocks, while the code under test gets connections from `Connect()`.
 * Each start waits until it can be used: the constructor for the daemon's printed address,
 * `StartMock` for the service's name. Process ids are kept until the process has been waited for,
 * and then dropped, because the system may reuse them.
 */
#include "platform/private_bus.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace Platform::Testing {
namespace {

constexpr const char* Daemon = "/usr/bin/dbus-daemon";
/// The system's own interpreter: dbusmock comes from the distribution, not from whatever python is first in PATH.
constexpr const char* Python = "/usr/bin/python3";

/// This process's environment with the bus address set and the interpreter's own search settings dropped.
std::vector<std::string> ChildEnvironment(const std::string& address) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    // The user's own bus address is always dropped, so a child started with no address cannot
    // inherit it. The `=` in each prefix keeps longer variable names that begin alike.
    if (text.starts_with("DBUS_SESSION_BUS_ADDRESS=") || text.starts_with("PYTHONPATH=") ||
        text.starts_with("PYTHONHOME="))
      continue;
    variables.emplace_back(text);
  }
  if (!address.empty()) variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
  return variables;
}

// Makes the null-terminated array that argv and envp need. The pointers lead into `texts`, which
// must outlive them and stay unchanged meanwhile.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

/// Starts `arguments` with standard output to `output` (a file descriptor, or -1 for a null device), `extra` added to
/// the environment, and with `quiet` no standard error. -1 on failure.
pid_t Spawn(std::vector<std::string> arguments, const std::string& address, int output,
            const std::vector<std::string>& extra = {}, bool quiet = false) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 does not inherit close-on-exec, so a pipe end opened with O_CLOEXEC
  // still serves as the child's standard output.
  if (output >= 0)
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> environment = ChildEnvironment(address);
  environment.insert(environment.end(), extra.begin(), extra.end());
  auto argv = Pointers(arguments);
  auto envp = Pointers(environment);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so the first argument has to be a path to the program. It
  // returns the error number itself, with 0 for success.
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

void Stop(pid_t pid) {
  // Also protects the -1 of a failed start: kill with -1 would signal every process the user may
  // signal.
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  // Waits without a limit for the process to end, which also keeps it from staying behind as a
  // zombie.
  int status = 0;
  ::waitpid(pid, &status, 0);
}

int RunQuietly(std::vector<std::string> arguments) {
  const pid_t pid = Spawn(std::move(arguments), {}, -1);
  if (pid < 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  // Exit codes lie between 0 and 255, so -1 stands apart for a failed start or a death by signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string PrivateBus::Missing() {
  // Worked out once per test program, since the last check has to start an interpreter.
  static const std::string missing = []() -> std::string {
    if (::access(Daemon, X_OK) != 0) return "dbus-daemon is not installed";
    if (::access(Python, X_OK) != 0) return "python3 is not installed";
    if (RunQuietly({Python, "-c", "import dbusmock"}) != 0) return "python3-dbusmock is not installed";
    return {};
  }();
  return missing;
}

PrivateBus::PrivateBus() {
  const auto config = folder_ / "bus.conf";
  // Nothing to activate: a service is there only when a test starts it.
  std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:path="
                        << (folder_ / "bus").string()
                        << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                           "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                           "<allow own=\"*\"/></policy></busconfig>\n";
  int ends[2];
  // Close-on-exec leaves the daemon with just the one copy it has as standard output.
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the bus daemon");
  daemon_ =
      Spawn({Daemon, "--config-file=" + config.string(), "--nofork", "--nopidfile", "--print-address=1"}, {}, ends[1]);
  ::close(ends[1]);
  // The daemon prints its address once it is listening, so this read doubles as the wait for it.
  // This process has closed its own write end by now; otherwise a daemon that died early would
  // leave the read waiting for ever instead of ending it with an empty line.
  std::string line;
  char c = 0;
  while (daemon_ > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n') line += c;
  ::close(ends[0]);
  if (daemon_ < 0 || line.empty()) {
    // The destructor does not run for a constructor that throws, so the daemon has to be stopped
    // here.
    Stop(daemon_);
    throw std::runtime_error("the private bus daemon did not start");
  }
  address_ = line;
  control_ = sdbus::createSessionBusConnectionWithAddress(address_);
}

PrivateBus::~PrivateBus() {
  // The control connection and the bus's clients go first and the daemon last, so the programs do
  // not lose their bus while still running.
  control_.reset();
  for (pid_t program : programs_) Stop(program);
  for (pid_t mock : mocks_) Stop(mock);
  Stop(daemon_);
}

void PrivateBus::StopDaemon() {
  Stop(daemon_);
  // Stop ignores -1, so the destructor will not signal an id that may belong to another process by
  // then. The control connection is dead from here on, and methods that use it no longer work.
  daemon_ = -1;
}

std::shared_ptr<SessionBus> PrivateBus::Connect() const {
  std::string error;
  auto bus = SessionBus::Connect(address_, &error);
  // Throws instead of returning null, so tests can use the connection unchecked.
  if (!bus) throw std::runtime_error(error);
  return bus;
}

bool PrivateBus::IsOwned(const std::string& name) {
  // Asks the daemon itself, which answers whether or not the name has an owner.
  auto proxy = sdbus::createProxy(*control_, "org.freedesktop.DBus", "/org/freedesktop/DBus");
  bool owned = false;
  proxy->callMethod("NameHasOwner").onInterface("org.freedesktop.DBus").withArguments(name).storeResultsTo(owned);
  return owned;
}

void PrivateBus::StartMock(const std::string& name, const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {Python, "-m", "dbusmock", "-l", (folder_ / (name + ".log")).string()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const pid_t pid = Spawn(command, address_, -1);
  if (pid < 0) throw std::runtime_error("dbusmock did not start");
  // Recorded before the wait, so the destructor stops the mock even if the wait below throws.
  mocks_.push_back(pid);
  // A started process is not yet a service: calls made before it owns its name would fail, as the
  // bus activates nothing.
  if (!WaitFor([&] { return IsOwned(name); })) throw std::runtime_error("the mock never took " + name);
}

void PrivateBus::StartNotificationServer() {
  // `-t` picks a dbusmock template, which brings the name, the object and its methods.
  StartMock("org.freedesktop.Notifications", {"-t", "notification_daemon"});
}

void PrivateBus::StartPortal() {
  // Name, object path and interface of an object that has no methods of its own until `AddMethod`
  // gives it some.
  StartMock("org.freedesktop.portal.Desktop",
            {"org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Wallpaper"});
}

void PrivateBus::AddMethod(const std::string& name, const std::string& path, const std::string& interface,
                           const std::string& method, const std::string& inSignature, const std::string& outSignature,
                           const std::string& code) {
  // `code` is Python that the mock runs on each call, with the arguments in `args` and the reply
  // taken from `ret`. The signatures are D-Bus type strings: `ssa{sv}` means two strings and a
  // dictionary of variants.
  auto proxy = sdbus::createProxy(*control_, name, path);
  proxy->callMethod("AddMethod")
      .onInterface("org.freedesktop.DBus.Mock")
      .withArguments(interface, method, inSignature, outSignature, code);
}

void PrivateBus::EmitSignal(const std::string& name, const std::string& path, const std::string& interface,
                            const std::string& signal, const std::string& signature,
                            const std::vector<sdbus::Variant>& args) {
  // The mock sends the signal, so listeners see it come from the service. `args` must match the
  // signature: `us` takes an unsigned 32-bit number and a string.
  auto proxy = sdbus::createProxy(*control_, name, path);
  proxy->callMethod("EmitSignal")
      .onInterface("org.freedesktop.DBus.Mock")
      .withArguments(interface, signal, signature, args);
}

std::vector<std::vector<sdbus::Variant>> PrivateBus::Calls(const std::string& name, const std::string& path,
                                                           const std::string& method) {
  auto proxy = sdbus::createProxy(*control_, name, path);
  std::vector<sdbus::Struct<std::uint64_t, std::vector<sdbus::Variant>>> calls;
  proxy->callMethod("GetMethodCalls")
      .onInterface("org.freedesktop.DBus.Mock")
      .withArguments(method)
      .storeResultsTo(calls);
  std::vector<std::vector<sdbus::Variant>> arguments;
  // Each record is a time and the arguments; the time is dropped, so `result[0][3]` is the fourth
  // argument of the first call.
  for (auto& call : calls) arguments.push_back(std::get<1>(call));
  return arguments;
}

pid_t PrivateBus::Launch(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  const pid_t pid = Spawn(command, address_, -1, environment);
  if (pid < 0) throw std::runtime_error("cannot start " + command.front());
  // Kept so that the destructor stops a program the test did not wait for.
  programs_.push_back(pid);
  return pid;
}

std::optional<int> PrivateBus::WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
  std::optional<int> exit;
  WaitFor(
      [&] {
        int status = 0;
        // WNOHANG gives 0 while the program still runs, so the polling goes on.
        if (::waitpid(pid, &status, WNOHANG) != pid) return false;
        // A death by signal is reported as a shell does it: SIGTERM, 15, gives 143.
        exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // The id is free for reuse once waited for, so the destructor must not signal it.
        std::erase(programs_, pid);
        return true;
      },
      {}, limit);
  // Empty if the limit passed; the program then runs on and stays in the list for the destructor.
  return exit;
}

bool WaitFor(const std::function<bool()>& done, const std::function<void()>& step, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Runs before every check, the first included, for conditions that need the caller to push
    // things along. The limit is looked at only after a failed check, so even a limit of zero
    // gives `done` one chance.
    if (step) step();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace Platform::Testing
