/*
 * Holds a painting in two forms: the flat list paints, and one dictionary per layer keyed by area.
 * Painting and colour lookups work on the dictionaries; List2Dic fills them from the list and
 * Dic2List builds a new list from them, and neither form follows the other by itself. Both can
 * point to the same PaintData objects. A record starts empty, from JSON text, from a file name or
 * from another record, and GetPaintDic loads it on demand.
 */
#include "data/paintings/plonket_data.h"

#include <algorithm>
#include <array>
#include <random>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_hooks.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "platform/log.h"

namespace Tessary {

// One settings object serves all records; it is made at the first call, and a change through the
// reference is seen everywhere.
PlonketData::SealSettings& PlonketData::Seal() {
  static SealSettings seal;
  return seal;
}

std::shared_ptr<PlonketData> PlonketData::New(bool isNew) {
  auto data = std::make_shared<PlonketData>(Key{});
  data->InitDic();
  // With isNew false the record has empty layers but is marked as not loaded.
  data->isDataLoaded = isNew;
  return data;
}

std::shared_ptr<PlonketData> PlonketData::FromJson(std::string json, bool loadNow) {
  auto data = std::make_shared<PlonketData>(Key{});
  // Without loadNow the text merely waits here, and the layers are created at their first use.
  data->inputJson = std::move(json);
  if (loadNow) data->Load();
  return data;
}

std::shared_ptr<PlonketData> PlonketData::FromFilename(std::string fname) {
  auto data = std::make_shared<PlonketData>(Key{});
  data->InitDic();
  // The name has to be copied into the set before the next line moves it away.
  data->ownedFiles_.insert(fname);
  data->Filename = std::move(fname);
  data->ParseFilename();
  return data;
}

std::shared_ptr<PlonketData> PlonketData::FromReference(const std::shared_ptr<PlonketData>& refData) {
  auto data = New(true);
  if (refData) {
    // The reference's list is rebuilt first so that its latest edits are included. The new record
    // gets its own list, but the entries are still the reference's PaintData objects. Painting on
    // the copy puts in new entries and leaves the reference alone.
    refData->Dic2List();
    data->paints = std::make_shared<PaintList>(refData->paints ? *refData->paints : PaintList{});
    data->proto = refData->proto;
    data->isPBN = refData->isPBN;
    data->background = refData->background;
    data->List2Dic(true);
  }
  // Without a reference the result is an empty record that still has an identity.
  data->CreateUniqueId();
  return data;
}

const std::shared_ptr<const PlonketData>& PlonketData::EmptyElement() {
  static const std::shared_ptr<const PlonketData> empty = New(true);
  return empty;
}

void PlonketData::CreateUniqueId() {
  // An identity, once given, is never replaced here.
  if (!uuid.empty()) return;
  // The system's entropy, not the game's seeded random source: a replayed seed must not reuse identities.
  std::random_device entropy;
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t word = entropy();
    // Low byte first: the word 0x11223344 gives 44, 33, 22, 11.
    for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
  }
  // Only the marker bits are fixed and the rest stays random: 0xAB in byte 7 becomes 0x4B, and
  // 0xFF in byte 8 becomes 0xBF.
  bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);  // a version 4 identifier
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  uuid = GameUtils::Base64UriSafeEncode(bytes);
}

void PlonketData::InitDic() {
  // Both layers are created together, so once the dictionary isn't empty, layers 1 and 2 can be
  // dereferenced without a test, as is done below and in Layer and Dic2List.
  if (paintsByLayerVal.Empty()) {
    paintsByLayerVal.Set(1, AreaDictionary{});
    paintsByLayerVal.Set(2, AreaDictionary{});
    return;
  }
  // Emptied in place: holders of a layer's dictionary keep it.
  paintsByLayerVal.Find(1)->Clear();
  paintsByLayerVal.Find(2)->Clear();
}

AreaDictionary& PlonketData::Layer(int layer) {
  if (paintsByLayerVal.Empty()) InitDic();
  return *paintsByLayerVal.Find(LegalizeLayer(layer));
}

// Puts a new entry in place of the area's old one, which keeps the area's position in the order.
// The list paints doesn't show the change until Dic2List runs.
void PlonketData::SetColor(int layer, int valFrom, const std::string& colorID, Engine::Vector2 textureCoord) {
  // The entry stores the legalised layer too, so its layerInd agrees with the dictionary that
  // holds it.
  const int legal = LegalizeLayer(layer);
  Layer(legal).Set(valFrom, std::make_shared<PaintData>(legal, valFrom, colorID, textureCoord, true));
  isDirty = true;
}

bool PlonketData::CheckColor(int layer, int valFrom, const std::string& colorID) {
  const auto* entry = Layer(layer).Find(valFrom);
  return entry && (*entry)->colorID == colorID;
}

// Null for an unpainted area and when there is no catalogue.
std::shared_ptr<CreateElementPlonketColor> PlonketData::GetColor(int layer, int valFrom) {
  const auto* entry = Layer(layer).Find(valFrom);
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  return entry && catalogue ? catalogue->GetColorByName((*entry)->colorID) : nullptr;
}

std::string PlonketData::GetColorID(int layer, int valFrom) {
  const auto* entry = Layer(layer).Find(valFrom);
  return entry ? (*entry)->colorID : std::string();
}

// The lookups above don't load, so a record that isn't loaded yet has to come through here or Load
// first. A failed load is reported as an event, and the caller still gets the layer as it then
// stands.
AreaDictionary& PlonketData::GetPaintDic(int layer) {
  if (RequiresLoading()) {
    try {
      Load();
    } catch (const std::exception& error) {
      DataHooks::SendEvent("Error", {{"type", std::string("LoadError")}, {"message", std::string(error.what())}});
    }
  }
  return Layer(layer);
}

void PlonketData::SetBackground(const CreateElement* element) {
  if (!element) return;
  background = element->Name();
  isDirty = true;
}

const std::string& PlonketData::LocalizedLabel() {
  // The text is made once and kept, even when it is empty; after a change of label,
  // SetLocalizedLabel must run again.
  if (!localizedLabel) SetLocalizedLabel();
  return *localizedLabel;  // NOLINT(bugprone-unchecked-optional-access): SetLocalizedLabel always sets it
}

void PlonketData::SetLocalizedLabel() {
  localizedLabel = label.empty() ? std::string() : DataHooks::DisplayOrder(label);
}

bool PlonketData::CanBeEdited() const {
  // The level flag outranks the others: a level that is also premade can be edited.
  if (isLevel) return true;
  if (isPremade || isGuide || isGift || isQuest) return false;
  return !isPreview;
}

bool PlonketData::CanBeGifted() const {
  // For a gift the remote setting alone decides, before the other flags are looked at; the default
  // allows it.
  if (isGift) return DataHooks::RemoteBoolOr("AllowRegift", true);
  if (isPremade || isGuide) return false;
  return !isPreview;
}

void PlonketData::CopyColors(const PlonketData& other) {
  // The list itself is shared with the other record, not copied, and holds what its last Dic2List
  // or load left there. An invalid entry makes the next line throw after the list has been taken
  // over.
  paints = other.paints;
  List2Dic(false);
}

void PlonketData::ReplaceColors(const std::vector<std::shared_ptr<CreateElementPlonketColor>>& colors) {
  if (paints) {
    // Colours are matched to paints by position and the shorter list sets the limit: with five
    // paints and three colours, the first three change.
    const std::size_t count = std::min(paints->size(), colors.size());
    for (std::size_t i = 0; i < count; ++i)
      if ((*paints)[i] && colors[i]) (*paints)[i]->colorID = colors[i]->Name();
  }
  List2Dic(true);
}

void PlonketData::RemoveUnguidedColors() {
  Platform::Log::Info(" A " + std::to_string(paints ? paints->size() : 0));
  // What goes is each entry that Validate refuses, and only from the dictionaries; paints keeps
  // it.
  List2Dic(true);
}

// Rebuilds the dictionaries from the list; without a list they stay as they are. When two entries
// share layer and area, the later one wins.
void PlonketData::List2Dic(bool skipInvalidData) {
  if (!paints) return;
  // Clearing comes first, so a throw further down leaves just the entries before the bad one.
  InitDic();
  for (const auto& entry : *paints) {
    if (!entry) continue;
    const PaintData::Validity validity = entry->Validate();
    if (!validity.valid) {
      if (skipInvalidData) continue;
      if (validity.versionValid) throw Engine::GeneralError("Invalid Color " + entry->colorID + " cannot be restored.");
      throw Engine::ArgumentError("Invalid PaintData/PlonketColorSaver version of color " + entry->colorID + ".");
    }
    // The corrected layer is written back into the shared entry, so the list sees it too.
    entry->layerInd = LegalizeLayer(entry->layerInd);
    Layer(entry->layerInd).Set(entry->valFrom, entry);
  }
}

void PlonketData::Dic2List() {
  if (paintsByLayerVal.Empty()) return;
  // A new list is built because the old one may be shared with another record through CopyColors.
  // Layer 1 comes before layer 2, each in insertion order.
  auto list = std::make_shared<PaintList>();
  for (const int layer : {1, 2})
    for (const auto& [area, entry] : *paintsByLayerVal.Find(layer)) list->push_back(entry);
  paints = std::move(list);
}

bool PlonketData::IsValidUuid(std::string_view text) {
  // An identity has 16 bytes, or 128 bits; at six bits a character that takes 22 characters
  // without padding.
  if (text.size() != 22) return false;
  for (const char c : text) {
    const bool alphabet =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!alphabet) return false;
  }
  return true;
}

// Checks for digits alone, with no limit on length; an empty text passes.
bool PlonketData::IsValidTimestamp(std::string_view text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace Tessary
