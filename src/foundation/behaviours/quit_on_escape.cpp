/*
 * Polls KeyInput each update and asks the device services to quit.
 */
#include "foundation/behaviours/quit_on_escape.h"

#include "foundation/behaviours/key_input.h"
#include "foundation/hooks/device_services.h"
#include "foundation/logging/component_logging.h"

namespace Kelvorin {

void QuitOnEscape::Update() {
  if (!KeyInput::GetKeyDown(Platform::Key::Escape) && !KeyInput::GetKeyDown(Platform::Key::Back)) return;
  Extended::Common::Extensions::LogMessage(*this, "Quitting");
  // Disabled before the request, so later frames do not ask again while the application is still
  // closing.
  SetEnabled(false);
  DeviceServices::Current().Quit();
}

}  // namespace Kelvorin
