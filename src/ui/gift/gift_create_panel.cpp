#include "ui/gift/gift_create_panel.h"

#include "engine/scene/object.h"

namespace Tessary {

bool GiftCreatePanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void GiftCreatePanel::SetIsActive(bool active) { GetObject().SetActive(active); }

}  // namespace Tessary
