#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Services {

/// The device's runtime permissions and its system version, as a phone has them. Main thread only.
class PermissionsClient {
 public:
  virtual ~PermissionsClient() = default;
  /// The system's API level.
  virtual int ApiLevel() const = 0;
  /// Whether the user has granted `permission` ("android.permission.SET_WALLPAPER" and the like).
  virtual bool HasUserAuthorizedPermission(std::string_view permission) const = 0;
  /// Asks the user for `permission`. `answered` once, on the main thread, on a later frame.
  virtual void RequestUserPermission(std::string permission, std::function<void(bool granted)> answered) = 0;
};

}  // namespace Services
