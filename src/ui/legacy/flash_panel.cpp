#include "ui/legacy/flash_panel.h"

#include "engine/scene/object.h"

namespace Tessary {

// The flash has no fade of its own yet, so it always goes at once.
void FlashPanel::Hide(bool) { GetObject().SetActive(false); }

}  // namespace Tessary
