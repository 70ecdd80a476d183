/*
 * Binds the finger hint's delay and point type to their record keys.
 */
#include "data/settings/event_arguments.h"

namespace Tessary {

void FingerPanelAnimation::Describe(Engine::RecordFields<FingerPanelAnimation>& fields) {
  fields.Field("Delay", &FingerPanelAnimation::Delay).Field("Type", &FingerPanelAnimation::Type);
}

}  // namespace Tessary
