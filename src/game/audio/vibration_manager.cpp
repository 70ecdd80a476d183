/*
 * Maps two painting milestones to haptic patterns; each cue writes an info log line, then plays
 * its pattern, and keeps no state between calls.
 */
#include "game/audio/vibration_manager.h"

#include "foundation/haptics/haptic_feedback.h"
#include "platform/log.h"

namespace Tessary {

void VibrationManager::PlayRockPaintedCompletely() {
  Platform::Log::Info("Playing rock painted completely");
  Kelvorin::HapticFeedback::PlayPattern(Kelvorin::HapticPattern::Success);
}

void VibrationManager::PlayColorGroupFinished() {
  Platform::Log::Info("Playing color group finished");
  Kelvorin::HapticFeedback::PlayPattern(Kelvorin::HapticPattern::SoftImpact);
}

}  // namespace Tessary
