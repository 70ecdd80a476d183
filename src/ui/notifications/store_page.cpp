#include "ui/notifications/store_page.h"

#include "foundation/app/app_id.h"
#include "platform/desktop.h"
#include "platform/log.h"

namespace Tessary {

std::string StorePage::Address(const Kelvorin::SDK::GameApp::Data::AppId& ids) {
  if (ids.Android.empty()) return {};
  return "https://play.google.com/store/apps/details?id=" + ids.Android;
}

bool StorePage::Open() {
  const auto ids = Kelvorin::SDK::GameApp::Data::AppId::Instance();
  const std::string address = ids ? Address(*ids) : std::string();
  if (address.empty()) {
    Platform::Log::Warning("StorePage: no store id to open");
    return false;
  }
  return Opener ? Opener(address) : Platform::Desktop::OpenUrl(address);
}

}  // namespace Tessary
