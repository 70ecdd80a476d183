#include "game/audio/vibration_manager.h"

#include "foundation/haptics/haptic_feedback.h"

namespace Tessary {

void VibrationManager::PlayRockPaintedCompletely() {
  Kelvorin::HapticFeedback::PlayPattern(Kelvorin::HapticPattern::Success);
}

void VibrationManager::PlayColorGroupFinished() {
  Kelvorin::HapticFeedback::PlayPattern(Kelvorin::HapticPattern::SoftImpact);
}

}  // namespace Tessary
