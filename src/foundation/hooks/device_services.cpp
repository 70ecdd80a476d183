/*
 * Carries out the desktop's clipboard, share and quit requests, and picks which services object
 * answers: the installed one, or a static default while the pointer is null.
 */
#include "foundation/hooks/device_services.h"

#include "engine/app/application.h"
#include "platform/desktop.h"

namespace Kelvorin {

namespace {

DeviceServices* installed = nullptr;

}  // namespace

bool DeviceServices::SetClipboardText(std::string_view text) { return Platform::Desktop::SetClipboardText(text); }

bool DeviceServices::OpenShareSheet(std::string_view text, const std::filesystem::path& image) {
  bool done = true;
  if (!text.empty()) done = SetClipboardText(text) && done;
  // `done` stands to the right of the call, so a failed clipboard copy does not keep the image
  // from opening.
  if (!image.empty()) done = Platform::Desktop::OpenFile(image) && done;
  return done;
}

void DeviceServices::Quit() {
  if (Engine::Application* application = Engine::Application::Current()) application->Quit();
}

DeviceServices& DeviceServices::Current() {
  static DeviceServices desktop;
  return installed ? *installed : desktop;
}

void DeviceServices::Install(DeviceServices* services) { installed = services; }

}  // namespace Kelvorin
