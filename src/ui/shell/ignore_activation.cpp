/*
 * Only logs its enabling and disabling; `PlonketUI::Awake` tests for the component's mere
 * presence.
 */
#include "ui/shell/ignore_activation.h"

#include "foundation/logging/component_logging.h"

namespace Tessary {

using namespace Kelvorin::Extended::Common::Extensions;

void IgnoreActivation::OnEnable() { LogEnabling(*this); }

void IgnoreActivation::OnDisable() { LogDisabling(*this); }

}  // namespace Tessary
