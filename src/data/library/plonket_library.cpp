/*
 * Keeps the saved, gift, quest and premade paintings in memory. Initialize reads the saved files,
 * then LoadPremadeList appends the premade paintings and picks a default; Add and Remove change
 * the lists afterwards. The player's own paintings are also found by rock, through two maps with
 * one slot per rock: one for isPBN paintings, one for free paint. Remote configuration can replace
 * the default painting, which works only once the premade list is loaded.
 */
#include "data/library/plonket_library.h"

#include <algorithm>

#include "data/data_hooks.h"
#include "data/paintings/plonket_data.h"
#include "data/storage/persistent_data.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "foundation/core/text.h"
#include "foundation/logging/component_logging.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinPrefs;
using namespace Kelvorin::SDK::Extensions;

namespace {

// Uses find rather than operator[], so asking for an unknown rock gives null and leaves no empty
// entry behind.
std::shared_ptr<PlonketData> Lookup(const std::unordered_map<std::string, std::shared_ptr<PlonketData>>& map,
                                    const std::string& rockId) {
  const auto found = map.find(rockId);
  return found == map.end() ? nullptr : found->second;
}

// Compares addresses, not contents: an equal copy of the record is not removed.
void EraseRecord(std::vector<std::shared_ptr<PlonketData>>& list, const PlonketData* data) {
  const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.get() == data; });
  if (found != list.end()) list.erase(found);
}

// Clears the slot only if it holds this very record; when another painting of the same rock has
// taken the slot, that one stays.
void EraseIfHolding(std::unordered_map<std::string, std::shared_ptr<PlonketData>>& map, const PlonketData& data) {
  const auto found = map.find(data.proto);
  if (found != map.end() && found->second.get() == &data) map.erase(found);
}

}  // namespace

void PlonketLibrary::Describe(Engine::Fields<PlonketLibrary>& fields) {
  fields.Operation("Initialize", &PlonketLibrary::Initialize)
      .Operation("RemoteConfigUpdateAction", &PlonketLibrary::RemoteConfigUpdateAction);
}

// The first library found among the active components is remembered in `instance_`, so the scan
// runs again only while nothing is cached. Null when the scene has none.
PlonketLibrary* PlonketLibrary::Instance() {
  if (PlonketLibrary* cached = instance_.Get()) return cached;
  for (Engine::Component* component : Engine::SceneManager::ActiveComponents(false)) {
    if (auto* library = dynamic_cast<PlonketLibrary*>(component)) {
      instance_ = library;
      return library;
    }
  }
  return nullptr;
}

void PlonketLibrary::Awake() {
  DataHooks::RemoteConfigUpdateAction().AddListener(this, &PlonketLibrary::RemoteConfigUpdateAction);
}

void PlonketLibrary::Initialize() {
  LogMessage(*this, "Refreshing");
  allPlonkets.clear();
  giftPlonkets.clear();
  questPlonkets.clear();
  premadePlonkets.clear();

  std::unordered_map<std::string, ProtoFiles> protos;
  // A file that fails to load is logged and skipped, so one bad painting does not stop the rest.
  for (const std::filesystem::path& file : LoadPersistentData::AllRockFiles()) {
    try {
      auto data = PlonketData::FromFilename(file.stem().string());
      // Gifts and quest paintings are not the player's own painting of a rock, so they take no rock's place.
      const bool own = !data->isGift && !data->isQuest;
      if (!data->proto.empty() && own) {
        ProtoFiles& seen = protos[data->proto];
        bool& taken = data->isPBN ? seen.HasPBN : seen.HasFreePaint;
        // The first file of a kind wins, in the order AllRockFiles gives. One isPBN and one free
        // painting of the same rock are both kept, while a second of either kind is left out of
        // all lists. The mark is set after loading, so an unreadable file does not use up the
        // place.
        if (taken) continue;
        taken = true;
      }
      allPlonkets.push_back(data);
      if (data->isGift) {
        giftPlonkets.push_back(data);
      } else if (data->isQuest) {
        questPlonkets.push_back(data);
      } else if (!data->proto.empty()) {
        (data->isPBN ? PBNPlonketsByProto : freePaintPlonketsByProto)[data->proto] = data;
      }
    } catch (const std::exception& error) {
      Platform::Log::Error(Kelvorin::Format("Error Loading Plonket {0}: {1}", file.string(), error.what()));
    }
  }
  // Runs last, so the premade paintings follow the saved ones in allPlonkets.
  LoadPremadeList();
}

void PlonketLibrary::LoadPremadeList() {
  if (!Engine::Assets::Exists(PremadeListPath)) return;
  const std::string text = Engine::Assets::ReadText(std::string(PremadeListPath));
  // The text is a JSON object, then a bar and the default's index, as in {"list":[...]}|2. The
  // split is at the first bar, so the JSON itself must not contain one. Without a bar the whole
  // text is JSON.
  const std::size_t bar = text.find('|');
  const std::string_view listText = std::string_view(text).substr(0, bar);
  try {
    const Engine::Json list = Engine::Json::parse(listText);
    if (list.is_object() && list.contains("list") && list["list"].is_array()) {
      for (const Engine::Json& item : list["list"]) {
        auto data = std::make_shared<PlonketData>(PlonketData::Key{});
        data->ReadJson(item.dump());
        premadePlonkets.push_back(std::move(data));
      }
    }
  } catch (const std::exception& error) {
    LogError(*this, "Unreadable premade list: {0}", error.what());
    // All or nothing: one unreadable item drops the premade paintings already read, so an index
    // never points into a half-filled list.
    premadePlonkets.clear();
  }
  allPlonkets.insert(allPlonkets.end(), premadePlonkets.begin(), premadePlonkets.end());

  // A default chosen earlier is kept when the list is loaded again.
  if (defaultPlonket) return;
  if (bar != std::string::npos) {
    std::string_view indexText = std::string_view(text).substr(bar + 1);
    indexText = indexText.substr(0, indexText.find('|'));
    const auto index = Kelvorin::ParseInt32(indexText);
    // An index that is missing, unreadable or out of range falls through to the first premade
    // painting below.
    if (index && index.Value >= 0 && index.Value < static_cast<int>(premadePlonkets.size()))
      defaultPlonket = premadePlonkets[static_cast<std::size_t>(index.Value)];
  }
  if (defaultPlonket) return;
  if (!premadePlonkets.empty()) {
    defaultPlonket = premadePlonkets.front();
    LogWarning(*this, "Couldn't parse default plonket. Using the first premade.");
  } else {
    LogError(*this, "No premade Plonkets. Can't set default Plonket.");
  }
}

std::shared_ptr<PlonketData> PlonketLibrary::GetFreePaintDataByName(const std::string& rockId) const {
  return Lookup(freePaintPlonketsByProto, rockId);
}

std::shared_ptr<PlonketData> PlonketLibrary::GetPBNDataByName(const std::string& rockId) const {
  return Lookup(PBNPlonketsByProto, rockId);
}

// Free paint takes precedence when a rock has both kinds.
std::shared_ptr<PlonketData> PlonketLibrary::GetDataByName(const std::string& rockId) const {
  if (auto free = GetFreePaintDataByName(rockId)) return free;
  return GetPBNDataByName(rockId);
}

std::shared_ptr<PlonketData> PlonketLibrary::GetLastDataByName(const std::string& rockId) const {
  const std::string key = std::string(LAST_OPEN_KEY) + rockId;
  if (KelvorinPrefs::Contains(key)) {
    // Any stored value other than LAST_IS_FREE_PAINT counts as isPBN. If that painting is gone,
    // the lookup falls back to whichever kind exists.
    const bool free = KelvorinPrefs::Get<int>(key) == LAST_IS_FREE_PAINT;
    if (auto last = free ? GetFreePaintDataByName(rockId) : GetPBNDataByName(rockId)) return last;
  }
  return GetDataByName(rockId);
}

// Returns false for null, for guide, preview and level records, and for a gift that replaces one
// already listed; otherwise true, even if the record was listed before.
bool PlonketLibrary::Add(const std::shared_ptr<PlonketData>& data) {
  if (!data || data->isGuide || data->isPreview || data->isLevel) return false;

  auto sameIdentity = [&](const std::shared_ptr<PlonketData>& entry) { return entry && entry->uuid == data->uuid; };
  if (const auto listed = std::ranges::find_if(allPlonkets, sameIdentity); listed != allPlonkets.end()) {
    *listed = data;
    if (data->isGift) {
      if (const auto gift = std::ranges::find_if(giftPlonkets, sameIdentity); gift != giftPlonkets.end()) {
        *gift = data;
        return false;
      }
    }
  }
  // Compares pointers, so this catches both a record just swapped in above and one that was
  // already in the list.
  if (std::ranges::find(allPlonkets, data) != allPlonkets.end()) return true;

  allPlonkets.insert(allPlonkets.begin(), data);
  if (data->isGift) {
    giftPlonkets.insert(giftPlonkets.begin(), data);
  } else if (data->isQuest) {
    questPlonkets.insert(questPlonkets.begin(), data);
  } else if (data->isPremade) {
    // Premade paintings go to the end, unlike the others, because the default is chosen by
    // position in this list.
    premadePlonkets.push_back(data);
  } else if (!data->proto.empty()) {
    (data->isPBN ? PBNPlonketsByProto : freePaintPlonketsByProto)[data->proto] = data;
  }
  return true;
}

// Matches by uuid, so another object holding the same painting counts as contained.
bool PlonketLibrary::Contains(const PlonketData& data) const {
  return std::ranges::any_of(allPlonkets, [&](const auto& entry) { return entry && entry->uuid == data.uuid; });
}

// Needs the listed object itself, since the helpers compare addresses. The flags are checked in
// the same order as in Add, so they must not change in between, or the wrong list is searched.
void PlonketLibrary::Remove(const std::shared_ptr<PlonketData>& data) {
  if (!data) return;
  EraseRecord(allPlonkets, data.get());
  if (data->isGift) {
    EraseRecord(giftPlonkets, data.get());
  } else if (data->isQuest) {
    EraseRecord(questPlonkets, data.get());
  } else if (data->isPremade) {
    EraseRecord(premadePlonkets, data.get());
  } else if (data->isPBN) {
    EraseIfHolding(PBNPlonketsByProto, *data);
  } else {
    EraseIfHolding(freePaintPlonketsByProto, *data);
  }
}

// Unlike LoadPremadeList, this replaces a default already set. Without a remote value the index is
// 4, the fifth premade painting; an index outside the list leaves the default as it was.
void PlonketLibrary::RemoteConfigUpdateAction() {
  const int index = DataHooks::RemoteIntOr("DefaultPlonket", 4);
  if (index >= 0 && index < static_cast<int>(premadePlonkets.size()))
    defaultPlonket = premadePlonkets[static_cast<std::size_t>(index)];
}

}  // namespace Tessary
