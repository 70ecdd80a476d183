#include "ui/create/create_ready_panel.h"

#include "engine/scene/object.h"

namespace Tessary {

bool CreateReadyPanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void CreateReadyPanel::SetIsActive(bool active) { GetObject().SetActive(active); }

}  // namespace Tessary
