/*
 * Builds the lookup tables that turn stored names into colours, groups and categories. `Awake`
 * merges the colour catalogue asset into the scene's lists, then `InitializeDictionaries`
 * registers groups and colours before it links categories, which refer to groups by name. The
 * built-in colours follow in `AddDefaultPaints`, once the game mode is known. Content errors are
 * logged and the build goes on. `EditorUpkeep` rebuilds the same tables for the content tool.
 */
#include "data/catalogue/plonket_create_data.h"

#include <algorithm>
#include <set>

#include "data/catalogue/color_catalogue.h"
#include "data/data_hooks.h"
#include "data/settings/game_settings.h"
#include "engine/assets/assets.h"
#include "engine/time/time.h"
#include "foundation/hooks/device_services.h"
#include "foundation/logging/component_logging.h"

namespace Tessary {

using namespace Kelvorin::SDK::Extensions;

void PlonketCreateData::Describe(Engine::Fields<PlonketCreateData>& fields) {
  fields.Field("Settings", &PlonketCreateData::Settings)
      .Field("patternsAtlas", &PlonketCreateData::patternsAtlas)
      .Field("emptySprite", &PlonketCreateData::emptySprite)
      .Field("Catalogue", &PlonketCreateData::Catalogue)
      .Field("protoGroups", &PlonketCreateData::protoGroups)
      .Field("albumLevels", &PlonketCreateData::albumLevels)
      .Field("colorGroups", &PlonketCreateData::colorGroups)
      .Field("colorCategories", &PlonketCreateData::colorCategories)
      .Field("guideColors", &PlonketCreateData::guideColors)
      .Field("palettePlonket", &PlonketCreateData::palettePlonket)
      .Operation("SetAndVerifyHiddenElements", &PlonketCreateData::SetAndVerifyHiddenElements);
}

void PlonketCreateData::Awake() {
  instance_ = this;
  if (!Catalogue.empty()) {
    const auto content = Engine::Assets::ReadRecordFile<ColorCatalogue>(Catalogue);
    // The merge has to come before `Initialize`, which builds the tables from these lists. The
    // asset's groups go after the scene's own.
    colorGroups.insert(colorGroups.end(), content->colorGroups.begin(), content->colorGroups.end());
    colorCategories.insert(colorCategories.end(), content->colorCategories.begin(), content->colorCategories.end());
    // Guide colours set in the scene win over those of the asset.
    if (!guideColors) guideColors = content->guideColors;
  }
  Initialize();
  // `AddDefaultPaints` does nothing unless this is set, so it is set before the listener is added.
  defaultPaintsPending_ = true;
  DataHooks::GameModeDetermined().AddListener(this, &PlonketCreateData::AddDefaultPaints);
}

void PlonketCreateData::OnDestroy() {
  // Both listeners hold this object and must go with it; the first may already have been removed
  // by `AddDefaultPaints`.
  DataHooks::GameModeDetermined().RemoveListener(this, &PlonketCreateData::AddDefaultPaints);
  DataHooks::RemoteConfigUpdateAction().RemoveListener(this, &PlonketCreateData::SetAndVerifyHiddenElements);
}

void PlonketCreateData::Initialize() {
  InitializeDictionaries();
  DataHooks::RemoteConfigUpdateAction().AddListener(this, &PlonketCreateData::SetAndVerifyHiddenElements);
}

void PlonketCreateData::InitializeDictionaries(bool running) {
  DicUpdateTime = static_cast<float>(Engine::Time::GameTime());

  if (running) {
    if (guideColors) {
      // This extends the content list itself, not a copy, so a second running build would add the
      // guide group again. Rebuilds therefore pass `running` as false.
      colorGroups.push_back(guideColors);
    } else {
      LogError(*this, "Missing Guide Colors.");
    }
    if (palettePlonket) {
      palettePlonket->isFreeInLevel = true;
      palettePlonket->name = std::string(PlonketPaletteName);
    } else {
      LogError(*this, "Missing Palette Plonket (for daily gift).");
    }
  }
  emptySprite_ = patternsAtlas && !emptySprite.empty() ? patternsAtlas->Find(emptySprite) : nullptr;

  // Emptied first, or a rebuild would report each element as a duplicate of itself.
  allPlonketColors.Clear();
  allColorGroups.Clear();
  allColorCategories.Clear();
  allProtoGroups.Clear();
  allAlbumLevels.Clear();
  elements.clear();
  colorGroupsCategorized.clear();

  for (const auto& group : protoGroups) Register(allProtoGroups, group);
  for (const auto& level : albumLevels) Register(allAlbumLevels, level);

  // Copied after the guide group was added, so a running build includes it here.
  elementsLockable =
      std::make_shared<std::vector<std::shared_ptr<CreateElement>>>(colorGroups.begin(), colorGroups.end());
  elementsGachable = elementsLockable;

  for (const auto& group : colorGroups) {
    if (!group) continue;
    Register(allColorGroups, group);
    for (const auto& color : group->colors) {
      if (!color) continue;
      // The link back is weak, since the group already owns its colours; a shared pointer would
      // form a cycle and neither would be freed.
      color->group = group;
      ResolvePattern(*color);
      Register(allPlonketColors, color);
    }
  }

  // Puts the guide group first in the first tab. This must precede the category loop below, which
  // reads these names to fill `colorGroupsCategorized`.
  if (running && guideColors) {
    if (colorCategories.empty() || !colorCategories.front()) {
      LogError(*this, "No colour category to hold the guide colours.");
    } else {
      auto& names = colorCategories.front()->colorGroups;
      names.insert(names.begin(), guideColors->Name());
    }
  }

  for (const auto& category : colorCategories) {
    if (!category) continue;
    Register(allColorCategories, category);
    for (const std::string& groupName : category->colorGroups) {
      const auto* group = allColorGroups.Find(groupName);
      if (!group) {
        LogError(*this, "Color Category {0} names the missing Color Group {1}", category->Name(), groupName);
        continue;
      }
      // With tabs A [x, y] and B [x], the list becomes x, y, x, and the `category` of x ends up as
      // B.
      colorGroupsCategorized.push_back(*group);
      (*group)->category = category;
    }
  }

  // Runs after the tables are filled, because it compares the categories with `allColorGroups`.
  if (Kelvorin::EditorMode::IsInsideEditor()) CheckContent();
  if (running) SetAndVerifyHiddenElements();
}

template <class Element>
void PlonketCreateData::Register(OrderedDictionary<std::string, std::shared_ptr<Element>>& table,
                                 const std::shared_ptr<Element>& element) {
  if (!element) return;
  // Prototypes are skipped silently, whichever table they are offered to.
  if (element->Type() == CreateElement::ElemType::plonketproto) return;
  const auto& name = element->name;
  // An absent name stops the registration, while an empty or duplicate one is only logged and the
  // element still goes into the table and `elements`.
  if (!name) {
    LogError(*this, "attempting to initialize element without a name");
    return;
  }
  const std::string typeName = Engine::TypeName(typeid(*element));
  if (name->empty()) LogError(*this, "Missing name for element {0}.", typeName);
  if (table.Contains(*name)) LogError(*this, "Duplicate {0} : {1}", typeName, *name);
  table.Set(*name, element);
  elements.push_back(element);
  // `MaxCost` is shared by all elements and only grows here; a rebuild does not reset it.
  CreateElement::MaxCost = std::max(CreateElement::MaxCost, element->cost);
}

void PlonketCreateData::ResolvePattern(CreateElementPlonketColor& color) {
  // A set `Atlas` means the pattern was resolved before, so rebuilds leave it alone.
  if (!color.pattern || color.pattern->Atlas) return;
  auto found = patternsAtlas ? patternsAtlas->Find(color.pattern->Name) : nullptr;
  if (!found) LogError(*this, "Missing pattern {0} of colour {1}", color.pattern->Name, color.Name());
  // A missing picture leaves null, which makes `GetPattern` fall back to the empty sprite.
  color.pattern = std::move(found);
}

void PlonketCreateData::CheckContent() {
  std::set<std::string> inCategories;
  int mentions = 0;
  for (const auto& category : colorCategories) {
    if (!category) continue;
    std::set<std::string> seen;
    for (const std::string& groupName : category->colorGroups) {
      // `seen` starts afresh for each category, so only repeats within one tab are reported here.
      if (!seen.insert(groupName).second)
        LogError(*this, "Color Groups repeat in Color Category: {0}", category->Name());
      inCategories.insert(groupName);
      ++mentions;
    }
  }
  std::string missing;
  for (const auto& [groupName, group] : allColorGroups) {
    if (inCategories.contains(groupName)) continue;
    missing += (missing.empty() ? "" : " / ") + groupName;
  }
  if (!missing.empty()) LogError(*this, "Some Color Groups are not contained in any Category: {0}", missing);
  // More mentions than groups means that some group is named more than once: three groups in tabs
  // [a, b] and [b, c] give four mentions.
  if (mentions > static_cast<int>(allColorGroups.Size()))
    LogError(*this,
             "Note that some color groups may appear in more than one category. Groups: {0} / Groups in Categories: "
             "{1}",
             static_cast<int>(allColorGroups.Size()), mentions);
}

GameSettings* PlonketCreateData::SettingsSource() const { return Settings ? Settings.get() : GameSettings::Current(); }

void PlonketCreateData::AddDefaultPaints(GameModeDetermination determination) {
  // One call is enough, so the listener removes itself; the flag below also stops a later direct
  // call.
  DataHooks::GameModeDetermined().RemoveListener(this, &PlonketCreateData::AddDefaultPaints);
  if (!defaultPaintsPending_) return;
  defaultPaintsPending_ = false;
  GameSettings* settings = SettingsSource();
  if (!settings) {
    LogError(*this, "No game settings to take the built-in colours from.");
    return;
  }
  const GameMode mode = determination.GameMode;
  auto add = [&](const std::shared_ptr<CreateElementPlonketColor>& color) {
    if (!color) return;
    // These colours come from the settings and belong to no catalogue group, so the build has not
    // resolved their patterns.
    ResolvePattern(*color);
    // Written straight to the table, without `Register`: a name already present is not reported,
    // and neither `elements` nor `MaxCost` changes.
    allPlonketColors.Set(color->Name(), color);
  };
  if (mode == GameMode::PaintByNumbers) {
    add(settings->GetIndexedUnpaintedSelectedColor(RockColorType::Light));
    add(settings->GetIndexedUnpaintedSelectedColor(RockColorType::Dark));
    add(settings->GetIndexedUnpaintedSelectedColor(RockColorType::Special));
  }
  const auto& empty = settings->GetEmptyColor(mode);
  const auto& light = settings->GetUnpaintedColor(mode, RockColorType::Light);
  add(empty);
  add(light);
  add(settings->GetUnpaintedColor(mode, RockColorType::Special));
  add(settings->GetUnpaintedColor(mode, RockColorType::Dark));
  // Of the built-in colours, only the empty and the light unpainted one also join `elements`.
  if (empty) elements.push_back(empty);
  if (light) elements.push_back(light);
}

void PlonketCreateData::EditorUpkeep() {
  bool named = false;
  std::set<std::string> used;
  // Collects the names of all groups before giving any, because every colour shares the one table
  // `allPlonketColors`.
  for (const auto& group : colorGroups)
    if (group)
      for (const auto& color : group->colors) {
        if (!color) continue;
        if (const auto& name = color->name; name && !name->empty()) used.insert(*name);
      }
  for (const auto& group : colorGroups) {
    if (!group) continue;
    for (const auto& color : group->colors) {
      if (!color) continue;
      if (const auto& name = color->name; name && !name->empty()) continue;
      for (int number = 1;; ++number) {
        std::string candidate = group->Name() + std::to_string(number);
        // `insert` both tests and reserves the name. In a group "basic" that has basic1 and
        // basic3, two unnamed colours become basic2 and basic4.
        if (used.insert(candidate).second) {
          color->name = std::move(candidate);
          named = true;
          break;
        }
      }
    }
  }
  // The rebuild sets `DicUpdateTime`, which starts the 5 s wait again.
  if (named || static_cast<float>(Engine::Time::GameTime()) - DicUpdateTime > 5.0F) InitializeDictionaries(false);
}

}  // namespace Tessary
