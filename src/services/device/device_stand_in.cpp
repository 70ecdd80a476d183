/*
 * Answers device questions from the current run's configuration and preferences, and journals
 * clipboard and quit before passing them to the base class. It holds no state of its own: the hub
 * is fetched anew in each method, so a single instance can serve successive runs.
 */
#include "services/device/device_stand_in.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/time/time.h"

#include "services/runtime/service_hub.h"

namespace Services {

DeviceStandIn& DeviceStandIn::Instance() {
  static DeviceStandIn instance;
  return instance;
}

// Out-of-range settings are pulled to the nearest tier: -1 gives 0 and 7 gives 2. `TierName`
// relies on this to stay within its three names.
int DeviceStandIn::GraphicsTier() const { return std::clamp(ServiceHub::Current().Config().Device.Tier, 0, 2); }

std::string DeviceStandIn::TierName() const { return "Tier" + std::to_string(GraphicsTier() + 1); }

std::string DeviceStandIn::UniqueIdentifier() const {
  Platform::SettingsStore& preferences = ServiceHub::Current().SharedPreferences();
  std::string id = preferences.GetString(UniqueIdentifierKey);
  // Only the length is checked; a missing id or one of another length is replaced by a new one.
  if (id.size() == 32) return id;
  Platform::RandomSource& random = Engine::Time::Random();
  // Zero padding keeps each half at 16 digits or more: a draw of 255 becomes "00000000000000ff".
  // Unpadded, a small draw would give a short id that the check above rejects on the next call.
  id = fmt::format("{:016x}{:016x}", random.NextBits(), random.NextBits());
  preferences.SetString(UniqueIdentifierKey, id);
  return id;
}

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
  // Comes first, so the line does not depend on anything still running after the quit.
  ServiceHub::Current().GetJournal().Write({.Service = "device", .Call = "quit"});
  DeviceServices::Quit();
}

}  // namespace Services
