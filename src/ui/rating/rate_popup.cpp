#include "ui/rating/rate_popup.h"

#include "engine/scene/object.h"

namespace Tessary {

bool RatePopup::IsActive() const { return GetObject().ActiveInHierarchy(); }

void RatePopup::SetIsActive(bool active) { GetObject().SetActive(active); }

}  // namespace Tessary
