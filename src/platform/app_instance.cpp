/*
 * Decides at construction whether this process is the primary copy, a secondary one or on its own,
 * and carries links from a secondary to the primary. The constructor exports the D-Bus object and
 * then requests the name; the outcome of that request sets the role. HandOver is the other end of
 * the same interface: it calls the Activate or Open method that the primary's constructor
 * registered.
 */
#include "platform/app_instance.h"

#include <sdbus-c++/sdbus-c++.h>

#include <chrono>
#include <map>

#include "platform/log.h"

namespace Platform {
namespace {

constexpr const char* ApplicationInterface = "org.freedesktop.Application";
using PlatformData = std::map<std::string, sdbus::Variant>;

/// Whether someone on the bus owns `name`; false also when the bus cannot say.
bool IsOwned(sdbus::IConnection& connection, const std::string& name) {
  // The question goes to the bus daemon itself, so it needs no answer from the name's owner.
  try {
    auto bus = sdbus::createProxy(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    bool owned = false;
    bus->callMethod("NameHasOwner").onInterface("org.freedesktop.DBus").withArguments(name).storeResultsTo(owned);
    return owned;
  } catch (const sdbus::Error&) {
    return false;
  }
}

}  // namespace

AppInstance::AppInstance(std::shared_ptr<SessionBus> bus, OpenHandler opened, const std::string& name)
    : bus_(std::move(bus)), name_(name), opened_(std::move(opened)) {
  if (!bus_) return;
  try {
    // The handlers below capture this and read opened_, so the object must be gone before those
    // members are.
    object_ = sdbus::createObject(bus_->Connection(), ObjectPath);
    object_->registerMethod("Activate")
        .onInterface(ApplicationInterface)
        .withInputParamNames("platform_data")
        .implementedAs([this](const PlatformData&) {
          if (opened_) opened_({});
        });
    object_->registerMethod("Open")
        .onInterface(ApplicationInterface)
        .withInputParamNames("uris", "platform_data")
        .implementedAs([this](const std::vector<std::string>& uris, const PlatformData&) {
          if (opened_) opened_(uris);
        });
    // The action's name and parameter are ignored: any action only brings the program forward, as
    // Activate does.
    object_->registerMethod("ActivateAction")
        .onInterface(ApplicationInterface)
        .withInputParamNames("action_name", "parameter", "platform_data")
        .implementedAs([this](const std::string&, const std::vector<sdbus::Variant>&, const PlatformData&) {
          if (opened_) opened_({});
        });
    object_->finishRegistration();
  } catch (const sdbus::Error& error) {
    Log::Warning("the program cannot take links over the bus: " + error.getMessage());
    // Without the object the name is never requested, and the role keeps its initial value, Alone.
    object_.reset();
    return;
  }
  try {
    bus_->Connection().requestName(name_);
    role_ = Role::Primary;
  } catch (const sdbus::Error& error) {
    object_.reset();
    // A refused request alone does not prove that another copy runs. Only a name that has an owner
    // makes this copy Secondary; otherwise it would hand its links to nobody.
    role_ = IsOwned(bus_->Connection(), name_) ? Role::Secondary : Role::Alone;
    if (role_ == Role::Alone) Log::Warning("the program's bus name cannot be claimed: " + error.getMessage());
  }
}

AppInstance::~AppInstance() {
  // Primary is reached only with a bus, so bus_ is not null here. The name is released while the
  // object still exists, so the name does not point at a missing object.
  if (role_ == Role::Primary) {
    try {
      bus_->Connection().releaseName(name_);
    } catch (const sdbus::Error&) {  // NOLINT(bugprone-empty-catch)
      // The name goes with the connection in any case.
    }
  }
  object_.reset();
}

bool AppInstance::HandOver(const std::vector<std::string>& links, std::string* error) {
  // This check also guards the use of bus_ below, which is null only for an Alone copy.
  if (role_ != Role::Secondary) {
    if (error) *error = "no other copy of the program is running";
    return false;
  }
  try {
    auto primary = sdbus::createProxy(bus_->Connection(), name_, ObjectPath);
    const PlatformData none;
    // An empty list goes out as Activate, so Open carries at least one link. Either call blocks
    // until the reply, an error or ten seconds, and a timeout arrives as an sdbus::Error.
    if (links.empty())
      primary->callMethod("Activate")
          .onInterface(ApplicationInterface)
          .withArguments(none)
          .withTimeout(std::chrono::seconds(10));
    else
      primary->callMethod("Open")
          .onInterface(ApplicationInterface)
          .withArguments(links, none)
          .withTimeout(std::chrono::seconds(10));
    return true;
  } catch (const sdbus::Error& failure) {
    if (error) *error = failure.getMessage();
    return false;
  }
}

}  // namespace Platform
