#pragma once

#include <string>
#include <string_view>

#include "foundation/hooks/device_services.h"

namespace Services {

/// The device as services.json's "device" describes it: the graphics tier, and the facts the analytics events
/// report. Clipboard and quit go to the desktop as the foundation's own services do, with a journal line each.
/// Reads the hub of the run at every call.
class DeviceStandIn final : public Kelvorin::DeviceServices {
 public:
  /// The one the services install.
  static DeviceStandIn& Instance();

  int GraphicsTier() const override;
  bool SetClipboardText(std::string_view text) override;
  void Quit() override;

  /// "Tier1", "Tier2" or "Tier3" for the tiers 0 to 2.
  std::string TierName() const;
  std::string Model() const { return "Linux desktop"; }
  std::string Name() const { return "Tessary desktop"; }
  std::string GraphicsDeviceName() const { return "OpenGL ES 3.0"; }
  std::string GraphicsDeviceType() const { return "OpenGLES3"; }
  /// The device's unique identifier: 32 hexadecimal digits, made from the run's random source on the first call of
  /// an installation and kept in the default shared preferences from then on. Never empty.
  std::string UniqueIdentifier() const;
  static constexpr std::string_view UniqueIdentifierKey = "DeviceUniqueIdentifier";
  /// "ReachableViaLocalAreaNetwork" while services.json says online, else "NotReachable".
  std::string NetworkReachability() const;
};

}  // namespace Services
