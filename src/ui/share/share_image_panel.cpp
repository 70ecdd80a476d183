#include "ui/share/share_image_panel.h"

#include "engine/scene/object.h"

namespace Tessary {

bool ShareImagePanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void ShareImagePanel::SetIsActive(bool active) { GetObject().SetActive(active); }

}  // namespace Tessary
