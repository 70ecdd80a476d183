#include "services/device/device_stand_in.h"

#include <algorithm>

#include "services/runtime/service_hub.h"

namespace Services {

DeviceStandIn& DeviceStandIn::Instance() {
  static DeviceStandIn instance;
  return instance;
}

int DeviceStandIn::GraphicsTier() const { return std::clamp(ServiceHub::Current().Config().Device.Tier, 0, 2); }

std::string DeviceStandIn::TierName() const { return "Tier" + std::to_string(GraphicsTier() + 1); }

std::string DeviceStandIn::NetworkReachability() const {
  return ServiceHub::Current().Config().Online ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

bool DeviceStandIn::SetClipboardText(std::string_view text) {
  JournalEntry entry{.Service = "device", .Call = "clipboard"};
  entry.Params["text"] = text;
  ServiceHub::Current().GetJournal().Write(entry);
  return DeviceServices::SetClipboardText(text);
}

void DeviceStandIn::Quit() {
  ServiceHub::Current().GetJournal().Write({.Service = "device", .Call = "quit"});
  DeviceServices::Quit();
}

}  // namespace Services
