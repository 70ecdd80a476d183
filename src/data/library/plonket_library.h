#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Tessary {

class PlonketData;

/// Which modes of a rock already have a listed file, while the library is built.
struct ProtoFiles {
  bool HasPBN = false;
  bool HasFreePaint = false;
};

/// The in-memory index of every saved and every premade painting: built once at start-up from the file names of
/// the Rocks folder and the shipped premade list, without opening a painting file. Afterwards the place where the
/// game looks paintings up, by rock and by identity. Records are shared with the rest of the game.
///
/// One per main scene; `Instance` finds it among the scene's objects.
class PlonketLibrary : public Engine::ComponentOf<PlonketLibrary> {
 public:
  static constexpr std::string_view PremadeListFile = "PremadeData";
  /// The premade list's resource path below the content folder.
  static constexpr std::string_view PremadeListPath = "PlonketData/PremadeData.txt";
  static constexpr std::string_view LAST_OPEN_KEY = "LastOpen";
  static constexpr int LAST_IS_PBN = 0;
  static constexpr int LAST_IS_FREE_PAINT = 1;

  /// Saved files (newest first), then the premade list; later additions go to the front.
  std::vector<std::shared_ptr<PlonketData>> allPlonkets;
  std::vector<std::shared_ptr<PlonketData>> premadePlonkets;
  std::vector<std::shared_ptr<PlonketData>> questPlonkets;
  std::vector<std::shared_ptr<PlonketData>> giftPlonkets;
  std::shared_ptr<PlonketData> defaultPlonket;
  /// Per rock id, the player's own painting of each mode. Gifts and quest paintings stay out.
  std::unordered_map<std::string, std::shared_ptr<PlonketData>> PBNPlonketsByProto;
  std::unordered_map<std::string, std::shared_ptr<PlonketData>> freePaintPlonketsByProto;

  /// The cached library, or the first one among the scene's objects; null when there is none.
  static PlonketLibrary* Instance();

  /// Builds the library: the saved files newest first, one per rock and mode (gifts and quest paintings aside), then
  /// the premade list. A file that fails is logged and left out.
  void Initialize();

  std::shared_ptr<PlonketData> GetFreePaintDataByName(const std::string& rockId) const;
  std::shared_ptr<PlonketData> GetPBNDataByName(const std::string& rockId) const;
  /// The free-paint entry, else the paint-by-numbers entry.
  std::shared_ptr<PlonketData> GetDataByName(const std::string& rockId) const;
  /// The entry of the mode in which the rock was last opened ("LastOpen" + id: 1 free paint, else
  /// paint-by-numbers), else `GetDataByName`.
  std::shared_ptr<PlonketData> GetLastDataByName(const std::string& rockId) const;
  /// Lists a saved painting; false when it is refused.
  bool Add(const std::shared_ptr<PlonketData>& data);
  /// Any entry with the same identity.
  bool Contains(const PlonketData& data) const;
  /// Unlists the record; a per-rock entry goes only when it holds this record.
  void Remove(const std::shared_ptr<PlonketData>& data);
  static void SavePremadeData() {}
  /// Re-reads the default premade choice from the remote "DefaultPlonket" (default 4).
  void RemoteConfigUpdateAction();

  static void Describe(Engine::Fields<PlonketLibrary>& fields);

 protected:
  void Awake() override;

 private:
  void LoadPremadeList();

  static inline Engine::Handle<PlonketLibrary> instance_;
};

}  // namespace Tessary
