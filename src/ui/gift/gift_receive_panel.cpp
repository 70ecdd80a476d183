#include "ui/gift/gift_receive_panel.h"

#include "engine/scene/object.h"
#include "ui/shell/modal_panel.h"

namespace Tessary {

bool GiftReceivePanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void GiftReceivePanel::SetIsActive(bool active) { GetObject().SetActive(active); }

void GiftReceivePanel::Hide(const std::string& panelName) {
  if (panelName == Name() || panelName.find("GatePanel") != std::string::npos || panelName == "UpdatePanel") return;
  SetIsActive(false);
}

void GiftReceivePanel::Start() {
  ModalPanel::OnEnableAction.AddListener(*this, [this](const std::string& name) { Hide(name); });
}

}  // namespace Tessary
