/*
 * Turns haptic calls into journal lines, with support read from the current run's configuration.
 */
#include "services/device/haptics_stand_in.h"

#include "services/runtime/service_hub.h"

namespace Services {

HapticsStandIn& HapticsStandIn::Instance() {
  static HapticsStandIn instance;
  return instance;
}

bool HapticsStandIn::IsSupported() const { return ServiceHub::Current().Config().Device.Haptics; }

// Does not look at `IsSupported`: a pattern played with haptics switched off is journaled all the
// same.
void HapticsStandIn::Play(Kelvorin::HapticPattern pattern) {
  ServiceHub::Current().GetJournal().Write({.Service = "haptics", .Call = "play", .Name = Engine::EnumName(pattern)});
}

void HapticsStandIn::Initialize() {
  ServiceHub::Current().GetJournal().Write({.Service = "haptics", .Call = "initialize"});
}

}  // namespace Services
