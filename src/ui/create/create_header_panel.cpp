#include "ui/create/create_header_panel.h"

#include "engine/scene/object.h"

namespace Tessary {

bool CreateHeaderPanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void CreateHeaderPanel::SetIsActive(bool active) { GetObject().SetActive(active); }

}  // namespace Tessary
