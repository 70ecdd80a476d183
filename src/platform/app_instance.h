#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/session_bus.h"

namespace sdbus {
class IObject;
class IProxy;
}  // namespace sdbus

namespace Platform {

/// The program's one running copy on the session bus. The first launch owns the bus name and takes, through
/// org.freedesktop.Application, the links of every later launch; a later launch hands its links over and ends.
class AppInstance {
 public:
  /// The program's id: bus name, and the name of its desktop file.
  static constexpr const char* Id = "org.tessary.Tessary";
  static constexpr const char* ObjectPath = "/org/tessary/Tessary";

  enum class Role {
    /// This copy owns the name and takes the others' links.
    Primary,
    /// Another copy owns the name: hand over and end.
    Secondary,
    /// No bus, or the name could not be claimed: run on its own.
    Alone,
  };

  /// What the primary copy hears, on the bus's thread: links to open (possibly none: only come forward).
  using OpenHandler = std::function<void(std::vector<std::string> links)>;

  /// Claims `name` on `bus` (null: Alone). `opened` is in place before the name is taken, so no call is missed.
  AppInstance(std::shared_ptr<SessionBus> bus, OpenHandler opened, const std::string& name = Id);
  ~AppInstance();
  AppInstance(const AppInstance&) = delete;
  AppInstance& operator=(const AppInstance&) = delete;

  Role GetRole() const { return role_; }

  /// Secondary only: hands `links` to the primary copy (none: asks it to come forward) and waits for its answer.
  /// False, with `error` set, when the primary did not take them.
  bool HandOver(const std::vector<std::string>& links, std::string* error = nullptr);

 private:
  std::shared_ptr<SessionBus> bus_;
  std::string name_;
  OpenHandler opened_;
  std::unique_ptr<sdbus::IObject> object_;
  Role role_ = Role::Alone;
};

}  // namespace Platform
