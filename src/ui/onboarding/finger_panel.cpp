#include "ui/onboarding/finger_panel.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Tessary {

void FingerPanel::Describe(Engine::Fields<FingerPanel>& fields) { fields.Field("Pointer", &FingerPanel::Pointer); }

bool FingerPanel::isPlonking() const { return plonking_ && Pointer && Pointer->ActiveInHierarchy(); }

Engine::Vector3 FingerPanel::pointPos() const {
  return Pointer ? Pointer->GetTransform().Position() : Engine::Vector3(0);
}

}  // namespace Tessary
