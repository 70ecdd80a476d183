#include "ui/onboarding/finger_panel.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "ui/shell/modal_panel.h"

namespace Tessary {

void FingerPanel::Describe(Engine::Fields<FingerPanel>& fields) { fields.Field("Pointer", &FingerPanel::Pointer); }

bool FingerPanel::isPlonking() const { return plonking_ && Pointer && Pointer->ActiveInHierarchy(); }

Engine::Vector3 FingerPanel::pointPos() const {
  return Pointer ? Pointer->GetTransform().Position() : Engine::Vector3(0);
}

void FingerPanel::Init() {
  if (!listening_) ModalPanel::OnEnableAction.AddListener(*this, [this](const std::string&) { Hide(); });
  listening_ = true;
  Hide();
}

void FingerPanel::Hide() {
  plonking_ = false;
  if (Pointer) Pointer->SetActive(false);
}

}  // namespace Tessary
