/*
 * Resolves names and string keys to catalogue elements, applies the remotely configured hidden
 * list and keeps the player's album level. Text keys have the form kind.name and go through
 * StringKeyToElement, which SetAndVerifyHiddenElements uses for the pieces of the remote value.
 * The album level lives in the preferences as a number counted from 1; one getter and one setter
 * clamp it to the levels in albumLevelsClean. Lookups that go through Instance() give empty or
 * null results while there is none.
 */
#include <cmath>
#include <limits>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_hooks.h"
#include "engine/core/math.h"
#include "foundation/core/text.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinPrefs;

// An unknown name gives null rather than an exception; ClosestBasicColorName turns that null into
// its own error.
std::shared_ptr<CreateElementPlonketColor> PlonketCreateData::GetColorByName(const std::string& colorName) const {
  const auto* found = allPlonketColors.Find(colorName);
  return found ? *found : nullptr;
}

std::string PlonketCreateData::ClosestBasicColorName(const std::string& colorName) const {
  const auto color = GetColorByName(colorName);
  if (!color) throw Engine::ArgumentError("ClosestBasicColorName: no colour named " + colorName);
  // A smoothness of exactly 0.1 still selects "basic". A glossier colour is matched within
  // "basic-glossy", with no fallback to the other group.
  const auto* group = allColorGroups.Find(color->smoothness > 0.1F ? "basic-glossy" : "basic");
  if (!group || (*group)->colors.size() < 2)
    throw Engine::InvalidOperationError("ClosestBasicColorName: the basic group needs two colours");
  const auto& colors = (*group)->colors;
  float best = std::numeric_limits<float>::infinity();
  std::string bestName;
  // Entry 0 is left out of the search, which is why the group needs two colours: with one, the
  // loop would not run and the name would come back empty.
  for (std::size_t i = 1; i < colors.size(); ++i) {
    const Engine::Color c = colors[i]->color;
    const float dr = c.r - color->color.r, dg = c.g - color->color.g, db = c.b - color->color.b;
    const float distance = std::sqrt(dr * dr + dg * dg + db * db);
    // The strict comparison keeps the earlier colour on a tie.
    if (distance < best) {
      best = distance;
      bestName = colors[i]->Name();
    }
  }
  return bestName;
}

std::shared_ptr<Engine::Texture> PlonketCreateData::GetPatternAtlasTexture() const {
  // The first colour that has an atlas decides: its LoadTexture result is returned as it is, and
  // later colours are not asked.
  for (const auto& [colorName, color] : allPlonketColors)
    if (color->pattern && color->pattern->Atlas) return color->pattern->Atlas->LoadTexture();
  return nullptr;
}

std::vector<std::string> PlonketCreateData::GetPlonketColorNames() {
  std::vector<std::string> names;
  if (const PlonketCreateData* catalogue = Instance())
    for (const auto& [colorName, color] : catalogue->allPlonketColors) names.push_back(colorName);
  return names;
}

std::vector<std::string> PlonketCreateData::GetColorGroupNames() {
  std::vector<std::string> names;
  if (const PlonketCreateData* catalogue = Instance())
    for (const auto& [groupName, group] : catalogue->allColorGroups) names.push_back(groupName);
  return names;
}

// The key can be read back by StringKeyToElement only if the element's name holds no dot, as a
// second dot is refused there.
std::string PlonketCreateData::ElementToStringKey(const CreateElement* element) {
  if (!element) return "";
  return ElemTypeName(element->Type()) + "." + element->Name();
}

std::shared_ptr<CreateElement> PlonketCreateData::StringKeyToElement(std::string_view key) {
  const PlonketCreateData* catalogue = Instance();
  if (!catalogue) return nullptr;
  const std::string_view trimmed = Kelvorin::TrimWhitespace(key);
  const std::size_t dot = trimmed.find('.');
  // "plonketcolor.red" splits into kind and name, while "red" and "plonketcolor.red.dark" both
  // give null.
  if (dot == std::string_view::npos || trimmed.find('.', dot + 1) != std::string_view::npos) return nullptr;
  const std::string_view kind = trimmed.substr(0, dot);
  const std::string elementName(trimmed.substr(dot + 1));
  auto from = [&](const auto& table) -> std::shared_ptr<CreateElement> {
    const auto* found = table.Find(elementName);
    return found ? *found : nullptr;
  };
  if (kind == "colorgroup") return from(catalogue->allColorGroups);
  if (kind == "colorcategory") return from(catalogue->allColorCategories);
  if (kind == "protogroup") return from(catalogue->allProtoGroups);
  if (kind == "albumlevel") return from(catalogue->allAlbumLevels);
  if (kind == "plonketcolor") return from(catalogue->allPlonketColors);
  return nullptr;
}

void PlonketCreateData::SetAndVerifyHiddenElements() {
  // Elements of the previous round are shown again first, so that one dropped from the remote list
  // does not stay hidden. Entries can be null because keys that resolve to nothing are stored too.
  for (const auto& element : remotelyHiddenElements)
    if (element) element->isHidden = false;
  const std::string value = DataHooks::RemoteStringOr("ElementsToHide", "");
  Platform::Log::Info("ElementsToHide: " + value);
  if (value.empty()) return;
  remotelyHiddenElements.clear();
  for (std::size_t start = 0;;) {
    const std::size_t comma = value.find(',', start);
    // After the last comma the search gives npos and substr stops at the end of the text, so the
    // last piece needs no special case. "a.b,,c.d" gives three pieces, and the empty middle one
    // resolves to null.
    const std::string_view piece = std::string_view(value).substr(start, comma - start);
    auto element = StringKeyToElement(piece);
    if (element) element->isHidden = true;
    remotelyHiddenElements.push_back(std::move(element));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

std::vector<std::shared_ptr<CreateElementProtoGroup>> PlonketCreateData::GetGroupsOrLevels(bool album) const {
  if (!album) return protoGroups;
  return {albumLevels.begin(), albumLevels.end()};
}

int PlonketCreateData::CurrentAlbumLevelIndex() const {
  // With no levels the upper bound is 0, below the lower bound of 1, so code that indexes the list
  // must check the result again, as CurrentAlbumLevel does.
  return Engine::Clamp(KelvorinPrefs::Get<int>("CurrentAlbumLevel", 1), 1, static_cast<int>(albumLevelsClean.size()));
}

void PlonketCreateData::SetCurrentAlbumLevelIndex(int value) {
  KelvorinPrefs::Set<int>("CurrentAlbumLevel", Engine::Clamp(value, 1, static_cast<int>(albumLevelsClean.size())));
  KelvorinPrefs::Save();
}

std::shared_ptr<CreateElementAlbumLevel> PlonketCreateData::CurrentAlbumLevel() const {
  const int index = CurrentAlbumLevelIndex();
  if (index < 1 || index > static_cast<int>(albumLevelsClean.size())) return nullptr;
  return albumLevelsClean[static_cast<std::size_t>(index - 1)];
}

// Tells whether a higher level exists; with `modify` false nothing changes. With five levels,
// level 4 moves to 5 and returns true, while level 5 returns false.
bool PlonketCreateData::CheckLevelPromotion(std::string_view source, bool modify) {
  const int index = CurrentAlbumLevelIndex();
  if (index >= static_cast<int>(albumLevelsClean.size())) return false;
  if (modify) {
    SetCurrentAlbumLevelIndex(index + 1);
    DataHooks::SendEvent("PromoteAlbumLevel", {{"source", std::string(source)}, {"newLevel", index + 1}});
  }
  return true;
}

void PlonketCreateData::UnlockAll() {
  // Relies on the setter's clamp: with fewer than 1000 levels this lands on the last one.
  SetCurrentAlbumLevelIndex(1000);
  if (elementsLockable)
    for (const auto& element : *elementsLockable)
      if (element) element->AlbumUnlock();
  KelvorinPrefs::Save();
}

}  // namespace Tessary
