/*
 * Shows and closes desktop notifications over the session bus and reports clicks on them. Show and
 * Close make asynchronous calls through one proxy and give the outcome to a callback, while clicks
 * come separately through a signal match set up in the constructor. The match handler and the
 * object share a Clicks record, which OnClicked fills and the destructor empties.
 */
#include "platform/desktop_notifications.h"

#include <sdbus-c++/sdbus-c++.h>

#include <map>
#include <vector>

#include "platform/log.h"

namespace Platform {
namespace {

constexpr const char* ObjectPath = "/org/freedesktop/Notifications";
constexpr const char* Interface = "org.freedesktop.Notifications";
/// The action that a click on the notification itself invokes.
constexpr const char* DefaultAction = "default";

// Keeps the bus's own error name and text. NoBus and BusGone below fill the same two fields with
// standard D-Bus names, so a caller handles one form of failure wherever it arose.
template <class T>
BusOutcome<T> Failure(const sdbus::Error& error) {
  return {.ErrorName = error.getName(), .ErrorMessage = error.getMessage()};
}

template <class T>
BusOutcome<T> NoBus() {
  return {.ErrorName = "org.freedesktop.DBus.Error.NoServer", .ErrorMessage = "no session bus"};
}

template <class T>
BusOutcome<T> BusGone() {
  return {.ErrorName = "org.freedesktop.DBus.Error.Disconnected", .ErrorMessage = "the session bus went away"};
}

}  // namespace

// Held by shared_ptr, also from the match handler, so a signal being handled never depends on the
// DesktopNotifications object itself. Clicked is read and written only under Mutex.
struct DesktopNotifications::Clicks {
  std::mutex Mutex;
  std::function<void(std::uint32_t)> Clicked;
};

DesktopNotifications::DesktopNotifications(std::shared_ptr<SessionBus> bus)
    : bus_(std::move(bus)), clicks_(std::make_shared<Clicks>()) {
  // With no bus, proxy_ stays null, and that is what Show and Close test.
  if (!bus_) return;
  try {
    proxy_ = sdbus::createProxy(bus_->Connection(), ServiceName, ObjectPath);
    // One rule for the server's clicks, whoever owns its name now or later.
    match_ =
        bus_->Connection().addMatch(std::string("type='signal',interface='") + Interface + "',member='ActionInvoked'",
                                    [clicks = clicks_](sdbus::Message& message) {
                                      std::uint32_t id = 0;
                                      std::string action;
                                      try {
                                        // A signal whose arguments are not a number and a string
                                        // is dropped.
                                        message >> id >> action;
                                      } catch (const sdbus::Error&) {
                                        return;
                                      }
                                      if (action != DefaultAction) return;
                                      std::function<void(std::uint32_t)> clicked;
                                      {
                                        // The function is copied out and called after the lock is
                                        // released, so a listener may call OnClicked without
                                        // deadlock.
                                        std::lock_guard lock(clicks->Mutex);
                                        clicked = clicks->Clicked;
                                      }
                                      if (clicked) clicked(id);
                                    });
  } catch (const sdbus::Error& error) {
    // If only the match failed, proxy_ is already set and notifications still work, just without
    // clicks.
    Log::Warning("notification clicks cannot be heard: " + error.getMessage());
  }
}

DesktopNotifications::~DesktopNotifications() {
  {
    // Emptied before the match is dropped, so a signal handled from here on finds no listener.
    std::lock_guard lock(clicks_->Mutex);
    clicks_->Clicked = nullptr;
  }
  match_.reset();
  proxy_.reset();
}

void DesktopNotifications::OnClicked(std::function<void(std::uint32_t id)> clicked) {
  std::lock_guard lock(clicks_->Mutex);
  clicks_->Clicked = std::move(clicked);
}

void DesktopNotifications::Show(const DesktopNotification& notification,
                                std::function<void(BusOutcome<std::uint32_t>)> done) {
  // This failure and the next are reported on the calling thread, before Show returns; a reply
  // from the server comes later. A set proxy_ also implies a bus, which makes the use of bus_
  // below valid.
  if (!proxy_) {
    if (done) done(NoBus<std::uint32_t>());
    return;
  }
  if (!bus_->Connected()) {
    if (done) done(BusGone<std::uint32_t>());
    return;
  }
  // The list is read in pairs of key and label, so this is one action, shown as Open.
  const std::vector<std::string> actions = {DefaultAction, "Open"};
  std::map<std::string, sdbus::Variant> hints;
  // The specification wants a byte here; 1 is normal urgency.
  hints["urgency"] = sdbus::Variant(std::uint8_t{1});
  if (!notification.DesktopEntry.empty()) hints["desktop-entry"] = sdbus::Variant(notification.DesktopEntry);
  try {
    proxy_->callMethodAsync("Notify")
        .onInterface(Interface)
        .withArguments(std::string("Tessary"), std::uint32_t{0}, notification.Icon, notification.Title,
                       notification.Body, actions, hints, std::int32_t{-1})
        .uponReplyInvoke([done = std::move(done)](const sdbus::Error* error, std::uint32_t id) {
          if (!done) return;
          // The id in Value is the one that Close takes and that a click reports.
          done(error ? Failure<std::uint32_t>(*error) : BusOutcome<std::uint32_t>{.Value = id});
        });
  } catch (const sdbus::Error& error) {
    if (done) done(Failure<std::uint32_t>(error));
  }
}

void DesktopNotifications::Close(std::uint32_t id, std::function<void(BusOutcome<bool>)> done) {
  if (!proxy_) {
    if (done) done(NoBus<bool>());
    return;
  }
  if (!bus_->Connected()) {
    if (done) done(BusGone<bool>());
    return;
  }
  try {
    proxy_->callMethodAsync("CloseNotification")
        .onInterface(Interface)
        .withArguments(id)
        .uponReplyInvoke([done = std::move(done)](const sdbus::Error* error) {
          // The reply carries no data, so true means only that the server answered without an
          // error.
          if (done) done(error ? Failure<bool>(*error) : BusOutcome<bool>{.Value = true});
        });
  } catch (const sdbus::Error& error) {
    if (done) done(Failure<bool>(error));
  }
}

}  // namespace Platform
