#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ordered_dictionary.h"
#include "data/paintings/paint_data.h"
#include "engine/core/failure.h"

namespace Engine {
class Texture;
}

namespace Tessary {

class CreateElement;
class CreateElementPlonketColor;

/// Area value to its painted entry, in the order areas were first painted.
using AreaDictionary = OrderedDictionary<int, std::shared_ptr<PaintData>>;
using PaintList = std::vector<std::shared_ptr<PaintData>>;

/// One painting: which rock, which mode, which colour each area holds, its identity, flags and label. The same record
/// is painted into, saved as a file, listed by the library and carried in a gift link. Records are shared and known
/// by address.
///
/// Main thread only. Failures are of two kinds: `ArgumentError` for data of a version or form that is not accepted
/// (callers treat it as data that needs a newer version), and `GeneralError` for anything else.
class PlonketData : public std::enable_shared_from_this<PlonketData> {
 public:
  static constexpr std::string_view CurrentVersionFormat = "1.0.1";
  /// The resource folder of the premade list.
  static constexpr std::string_view ResourcesPath = "PlonketData";
  static constexpr std::string_view IgnoreListKey = "IGNORE_LIST_KEY";
  static constexpr std::string_view AutosaveDataKey = "AUTOSAVE_DATA_KEY";

  /// The two salts and the bypass word of the seal. Every build that reads another's files and gifts uses the same
  /// three; an empty bypass word matches nothing.
  struct SealSettings {
    std::string HashAdd1 = "q7RkT2vXm9Lb";
    std::string HashAdd2 = "Zc4Hn8WdY1sP";
    std::string HashDebugSkip = "pebbles";
  };
  static SealSettings& Seal();

  /// The longest gift payload, the largest inflated gift and the deepest JSON a record is read from.
  static constexpr std::size_t MaxPayloadLength = 1 << 20;
  static constexpr std::size_t MaxInflatedBytes = 1 << 20;
  static constexpr int MaxJsonDepth = 16;

  // Written to JSON, in this order (with `paints` and the flags between).
  /// 22 URL-safe Base64 characters of 16 random bytes; empty until the first save.
  std::string uuid;
  std::string version;
  /// The rock id.
  std::string proto;
  /// A legacy background element's name.
  std::string background;
  std::string label;
  /// Staging list of the painted areas, rebuilt from the dictionaries before each write; null until read or made.
  std::shared_ptr<PaintList> paints;
  bool isGift = false;
  bool isQuest = false;
  bool isPremade = false;
  bool isGuide = false;
  bool isPreview = false;
  bool isLevel = false;
  /// Painted in paint-by-numbers (else free paint).
  bool isPBN = false;
  /// Legacy quest level, used only in the quest file-name prefix.
  int questLevel = 0;
  /// The file name without folder and extension.
  std::string Filename;
  /// The name's sort key: decimal seconds from the first save to 2100-01-01 UTC.
  std::string timestamp;

  // Construction. The constructors are public for the shared pointer; use the factories.
  struct Key {
    explicit Key() = default;
  };
  explicit PlonketData(Key) {}
  /// Dictionaries made; with `isNew` the record counts as loaded.
  static std::shared_ptr<PlonketData> New(bool isNew = true);
  /// Keeps `json` (sealed or not) for the first load; with `loadNow` loads at once, failures passing on.
  static std::shared_ptr<PlonketData> FromJson(std::string json, bool loadNow);
  /// Known only by its file name, whose fields `ParseFilename` reads; not loaded.
  static std::shared_ptr<PlonketData> FromFilename(std::string fname);
  /// A new painting sharing `refData`'s entries, rock, mode and background, with a new identity.
  static std::shared_ptr<PlonketData> FromReference(const std::shared_ptr<PlonketData>& refData);
  /// A read-only empty record; nothing uses it.
  static const std::shared_ptr<const PlonketData>& EmptyElement();

  // The painted areas.
  /// Makes `uuid` when it is empty.
  void CreateUniqueId();
  /// A new entry for the area, replacing any earlier one; the record becomes dirty.
  void SetColor(int layer, int valFrom, const std::string& colorID, Engine::Vector2 textureCoord);
  bool CheckColor(int layer, int valFrom, const std::string& colorID);
  /// The catalogue colour of the area; none when unpainted or unknown.
  std::shared_ptr<CreateElementPlonketColor> GetColor(int layer, int valFrom);
  std::string GetColorID(int layer, int valFrom);
  /// The record's own dictionary of the layer. Loads a record that is not loaded; a load failure is reported as
  /// "Error"/"LoadError", not passed on, and tried again next time.
  AreaDictionary& GetPaintDic(int layer);
  /// 1 below 2, else 2.
  static int LegalizeLayer(int layer) { return layer < 2 ? 1 : 2; }
  /// Layer to its dictionary; empty while the dictionaries were never made.
  const OrderedDictionary<int, AreaDictionary>& PaintsByLayerVal() const { return paintsByLayerVal; }
  bool RequiresLoading() const { return !isDataLoaded; }
  bool IsDirty() const { return isDirty; }
  void SetClean() { isDirty = false; }
  void SetBackground(const CreateElement* element);
  const std::string& LocalizedLabel();
  void SetLocalizedLabel();
  bool CanBeDeleted() const { return true; }
  bool CanBeEdited() const;
  /// A gift follows the remote "AllowRegift" (default true).
  bool CanBeGifted() const;
  /// Takes the other record's list itself and refills the dictionaries from it; failures pass on.
  void CopyColors(const PlonketData& other);
  void ReloadColors() { Dic2List(); }
  /// Entry i takes the name of colour i, then the dictionaries are refilled, invalid entries dropped.
  void ReplaceColors(const std::vector<std::shared_ptr<CreateElementPlonketColor>>& colors);
  void RemoveUnguidedColors();

  /// Fills the dictionaries from `paints`, dropping invalid entries or failing on the first.
  void List2Dic(bool skipInvalidData);
  /// Rebuilds `paints` from the dictionaries, layer 1 first.
  void Dic2List();

  // The JSON text.
  /// Compact JSON of the record, each entry and copy prepared for writing. Throws GeneralError for an entry whose
  /// colour can be neither found nor copied.
  std::string ToJson();
  /// Reads the members present into this record; absent ones stay, unknown ones are ignored. Throws ArgumentError
  /// for text the reader rejects.
  void ReadJson(std::string_view json);

  // The painting file.
  /// Writes the record; with neither flag, as the painting file (durably) and its icon. Answers whether it wrote.
  /// A record that is not loaded is loaded first, and nothing is written when that fails. Write failures are
  /// reported, not passed on.
  bool Save(bool isAutoSave, bool skipIcon, bool toGift);
  /// Reads the paint data once.
  void Load();
  void Delete(bool reallyDeletePremade, bool close, bool rename);
  /// Saves under the new label before the old file goes; false when unchanged or when the save failed.
  bool Rename(const std::string& newLabel);
  /// Legacy background edit: saves the painting on screen, then removes this record's old file. False when
  /// nothing is on screen or the save failed.
  bool OnEditBG();
  void SetNewFilename(bool forgetOrder);
  std::string CreateFilename();
  static std::string GetSortableFilename(std::string_view prefix, std::string& timestamp, std::string_view suffix);
  /// Fills fields from `Filename`; never fails.
  void ParseFilename();
  static std::string DecodeLabel(std::string_view field);
  std::string ExtractJsonAndCheckHash(std::string_view text) const;
  static std::string GetHashVal(std::string_view json);
  std::filesystem::path GetPersistentPlonketPath() const;
  std::filesystem::path GetIconPath() const;
  bool IsIgnored() const;
  static std::shared_ptr<PlonketData> GetAutosave();
  static void ClearAutosave();

  // The icon.
  /// `LoadIcon`, then the icon; none when there is none.
  std::shared_ptr<Engine::Texture> Icon();
  void LoadIcon();
  void SaveIcon();
  void RenderIcon();
  /// The icon held now, without loading.
  const std::shared_ptr<Engine::Texture>& HeldIcon() const { return icon_; }

  // Gifts.
  /// The painting as a gift payload: its sealed text, raw DEFLATE, URL-safe Base64. GeneralError when the record
  /// cannot be written.
  static std::string GetBase64CompressedPlonketData(PlonketData& record);
  /// A new loaded record from a payload; failures pass on in their two kinds.
  static std::shared_ptr<PlonketData> CreatePlonketDataFromBase64Compressed(std::string_view text);

  /// 22 characters of the URL-safe Base64 alphabet.
  static bool IsValidUuid(std::string_view text);
  /// Decimal digits only; empty is valid.
  static bool IsValidTimestamp(std::string_view text);

 private:
  void InitDic();
  AreaDictionary& Layer(int layer);
  /// Removes a painting file of this record, if it was listed from it or wrote it.
  void RemoveOwnedFile(const std::string& name);
  void ReportSaveFailure(const std::string& message, bool isAutoSave);
  void CheckLoadedIdentity() const;

  std::shared_ptr<Engine::Texture> icon_;
  std::optional<std::string> localizedLabel;
  std::string inputJson;
  bool isDataLoaded = false;
  OrderedDictionary<int, AreaDictionary> paintsByLayerVal;
  bool isDirty = false;
  /// Painting file names this record may remove: the one it was listed from and those it wrote.
  std::set<std::string> ownedFiles_;

  static inline std::string giftBuffer_;
};

}  // namespace Tessary
