#pragma once

#include <memory>
#include <string>

#include "data/catalogue/color_map_data.h"
#include "data/catalogue/create_element.h"
#include "data/catalogue/inline_element.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tessary {

class PlonketData;

/// Legacy: an object prototype. Never registered in the catalogue.
class CreateElementPlonketProto : public CreateElement {
 public:
  std::string prefabFilename;
  std::string forceTextureName;
  std::string firstColor = "basic2";
  std::shared_ptr<PlonketData> guide;
  std::shared_ptr<PlonketData> preview;
  /// How much of the prototype's surface each area covers, measured from its area image.
  ColorMapData colorMapData;
  /// Name of its album level.
  std::string albumLevel;
  bool isFreeInLevel = false;
  bool isGolden = false;
  bool aboutToUnlock = false;
  int indexInLevel = 0;
  /// The gallery card that shows the prototype, once one does.
  Engine::Handle<Engine::Component> card;

  CreateElementPlonketProto() : CreateElement(ElemType::plonketproto) {}
  static void Describe(Engine::RecordFields<CreateElementPlonketProto>& fields);

  /// The quest level that opens the prototype: `questLevelUnlocking`. `LockedLevel` keeps it shut for its level.
  static constexpr int LockedLevel = 300;
  virtual int GetObtainLevel() const { return questLevelUnlocking; }

  /// "ProtoUsed.".
  std::string GetUsedKey() const override { return "ProtoUsed."; }
  /// `prefabFilename`, or the name when that is empty.
  const std::string& PrefabFilename() const { return prefabFilename.empty() ? Name() : prefabFilename; }
  /// `forceTextureName`, else `prefabFilename`, else the name.
  const std::string& TextureName() const { return forceTextureName.empty() ? PrefabFilename() : forceTextureName; }
};

/// Legacy: a group of prototypes.
class CreateElementProtoGroup : public CreateElement {
 public:
  Engine::Color HeaderColor = Engine::Color::White();

  CreateElementProtoGroup() : CreateElement(ElemType::protogroup) {}
  static void Describe(Engine::RecordFields<CreateElementProtoGroup>& fields);

  const std::string& Icon() const { return buttonImage; }

 protected:
  explicit CreateElementProtoGroup(ElemType kind) : CreateElement(kind) {}
};

/// Legacy: a level of the album.
class CreateElementAlbumLevel : public CreateElementProtoGroup {
 public:
  Engine::Color BackColor = Engine::Color::White();
  int freeCount = 1;
  int index = 0;
  Engine::Color LockerColor = Engine::Color::White();

  CreateElementAlbumLevel() : CreateElementProtoGroup(ElemType::albumlevel) {}
  static void Describe(Engine::RecordFields<CreateElementAlbumLevel>& fields);

  /// `index` equals the catalogue's current album level index.
  bool IsCurrentLevel() const;
  /// `index` equals the number of clean album levels.
  bool IsLastLevel() const;
};

/// Legacy: a painting background.
class CreateElementBackground : public CreateElement {
 public:
  static constexpr std::string_view DEFAULT_BACKGROUND = "PatternForrest";

  Engine::Color bgColor = Engine::Color::White();
  Engine::Color farColor = Engine::Color::White();
  float farFactor = 1;
  std::string farImage;
  bool ignoreFarSpeed = false;
  Engine::Color nearColor = Engine::Color::White();
  float nearFactor = 1;
  std::string nearImage;
  Engine::Color overlayColor = Engine::Color::White();
  std::string overlayImage;

  CreateElementBackground() : CreateElement(ElemType::background) {}
  static void Describe(Engine::RecordFields<CreateElementBackground>& fields);
};

/// Legacy: a named colour.
struct ColorPreset {
  std::string id;
  Engine::Color color = Engine::Color::White();
  static void Describe(Engine::RecordFields<ColorPreset>& fields);
};

}  // namespace Tessary

template <>
struct Engine::Serializer<std::shared_ptr<Tessary::CreateElementPlonketProto>>
    : Tessary::InlineElementSerializer<Tessary::CreateElementPlonketProto> {};
template <>
struct Engine::Serializer<std::shared_ptr<Tessary::CreateElementProtoGroup>>
    : Tessary::InlineElementSerializer<Tessary::CreateElementProtoGroup> {};
template <>
struct Engine::Serializer<std::shared_ptr<Tessary::CreateElementAlbumLevel>>
    : Tessary::InlineElementSerializer<Tessary::CreateElementAlbumLevel> {};
template <>
struct Engine::Serializer<std::shared_ptr<Tessary::CreateElementBackground>>
    : Tessary::InlineElementSerializer<Tessary::CreateElementBackground> {};
