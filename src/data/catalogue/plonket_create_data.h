#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/legacy_elements.h"
#include "data/catalogue/pattern_atlas.h"
#include "data/ordered_dictionary.h"
#include "data/settings/event_arguments.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Tessary {

class GameSettings;

/// The catalogue of paint colours, of the colour groups the palette shows as rows, and of the categories that sort
/// the groups into tabs. Saved paintings name colours only, so this is what turns a stored name back into a colour.
/// The built-in empty and unpainted colours of the game mode join once the mode is known; a remote key hides
/// elements without a release.
///
/// One per main scene. Its content comes from the scene, and from the colour catalogue asset named by `Catalogue`.
class PlonketCreateData : public Engine::ComponentOf<PlonketCreateData> {
 public:
  static constexpr std::string_view PlonketPaletteName = "DailyPalette";

  // Content, in this order.
  /// Source of the built-in colours; the published settings when unset.
  std::shared_ptr<GameSettings> Settings;
  std::shared_ptr<PatternAtlas> patternsAtlas;
  /// Name of the atlas picture shown for a colour without a pattern.
  std::string emptySprite;
  /// Resource path of a colour catalogue asset whose groups and categories are added to the scene's own.
  std::string Catalogue;
  std::vector<std::shared_ptr<CreateElementProtoGroup>> protoGroups;
  std::vector<std::shared_ptr<CreateElementAlbumLevel>> albumLevels;
  std::vector<std::shared_ptr<CreateElementColorGroup>> colorGroups;
  std::vector<std::shared_ptr<CreateElementColorCategory>> colorCategories;
  std::shared_ptr<CreateElementColorGroup> guideColors;
  std::shared_ptr<CreateElementPlonketProto> palettePlonket;

  // Run time.
  /// The groups in category order, one entry per mention in a category.
  std::vector<std::shared_ptr<CreateElementColorGroup>> colorGroupsCategorized;
  /// Stays empty in this game.
  std::vector<std::shared_ptr<CreateElementAlbumLevel>> albumLevelsClean;
  OrderedDictionary<std::string, std::shared_ptr<CreateElementPlonketColor>> allPlonketColors;
  OrderedDictionary<std::string, std::shared_ptr<CreateElementColorGroup>> allColorGroups;
  OrderedDictionary<std::string, std::shared_ptr<CreateElementColorCategory>> allColorCategories;
  OrderedDictionary<std::string, std::shared_ptr<CreateElementProtoGroup>> allProtoGroups;
  OrderedDictionary<std::string, std::shared_ptr<CreateElementAlbumLevel>> allAlbumLevels;
  /// Game time of the last table build.
  float DicUpdateTime = 0;
  /// Every registered element, in registration order.
  std::vector<std::shared_ptr<CreateElement>> elements;
  /// The colour groups; `elementsGachable` is the same list.
  std::shared_ptr<std::vector<std::shared_ptr<CreateElement>>> elementsLockable;
  std::shared_ptr<std::vector<std::shared_ptr<CreateElement>>> elementsGachable;
  /// Hidden by the remote key at the last update; unknown keys leave empty entries.
  std::vector<std::shared_ptr<CreateElement>> remotelyHiddenElements;

  static void Describe(Engine::Fields<PlonketCreateData>& fields);

  /// The catalogue of the scene; null before one is created or once it is destroyed.
  static PlonketCreateData* Instance() { return instance_.Get(); }

  /// Builds the tables and, while the game runs, follows remote updates with the hide list.
  void Initialize();
  /// `running` is false for the content tool's rebuilds while nothing plays: the guide group and the daily palette
  /// stay out, and the hide list is not applied.
  void InitializeDictionaries(bool running = true);

  std::shared_ptr<CreateElementPlonketColor> GetColorByName(const std::string& colorName) const;
  /// The nearest colour of "basic" (or of "basic-glossy" for smoothness above 0.1), never the group's first.
  /// Throws ArgumentError for an unknown colour.
  std::string ClosestBasicColorName(const std::string& colorName) const;
  /// The atlas texture when any catalogue colour has a pattern; else null.
  std::shared_ptr<Engine::Texture> GetPatternAtlasTexture() const;
  /// The resolved `emptySprite`.
  std::shared_ptr<const PatternSprite> EmptySprite() const { return emptySprite_; }

  static std::vector<std::string> GetPlonketColorNames();
  static std::vector<std::string> GetColorGroupNames();
  /// Kind name, "." and name; "" for none.
  static std::string ElementToStringKey(const CreateElement* element);
  static std::shared_ptr<CreateElement> StringKeyToElement(std::string_view key);

  /// Applies the remote "ElementsToHide" list.
  void SetAndVerifyHiddenElements();
  /// Registers the mode's built-in colours, once.
  void AddDefaultPaints(GameModeDetermination determination);
  /// Legacy: `albumLevels` when asked, else `protoGroups`.
  std::vector<std::shared_ptr<CreateElementProtoGroup>> GetGroupsOrLevels(bool album) const;

  // Legacy album members, reached only by legacy widgets and the debug panel.
  /// The stored "CurrentAlbumLevel" (default 1), clamped between 1 and the number of clean levels.
  int CurrentAlbumLevelIndex() const;
  /// Stores the clamped value and saves the stored settings.
  void SetCurrentAlbumLevelIndex(int value);
  /// The clean level at that index, counted from 1; none when there is none.
  std::shared_ptr<CreateElementAlbumLevel> CurrentAlbumLevel() const;
  bool CheckLevelPromotion(std::string_view source, bool modify);
  void UnlockAll();
  void DebugCompleteSeries() {}

  /// Content-tool upkeep: names each unnamed colour after its group with the smallest free number, then rebuilds
  /// the tables when a name was given or more than 5 s have passed since the last build.
  void EditorUpkeep();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class Element>
  void Register(OrderedDictionary<std::string, std::shared_ptr<Element>>& table,
                const std::shared_ptr<Element>& element);
  void ResolvePattern(CreateElementPlonketColor& color);
  void CheckContent();
  GameSettings* SettingsSource() const;

  std::shared_ptr<const PatternSprite> emptySprite_;
  bool defaultPaintsPending_ = false;
  static inline Engine::Handle<PlonketCreateData> instance_;
};

}  // namespace Tessary
