#pragma once

#include "foundation/haptics/haptic_pattern.h"

namespace Services {

/// Haptics on this machine: supported as services.json's "device.haptics" says; each pattern played becomes a
/// journal line. Reads the hub of the run at every call.
class HapticsStandIn final : public Kelvorin::HapticsDevice {
 public:
  static HapticsStandIn& Instance();

  bool IsSupported() const override;
  void Play(Kelvorin::HapticPattern pattern) override;
  void Initialize() override;
};

}  // namespace Services
