/*
 * Maps the legacy catalogue elements to their content fields and answers where an album level
 * stands among the others. The level checks keep no state of their own: they compare the level's
 * `index` with the live `PlonketCreateData`, and so answer false while no catalogue exists.
 */
#include "data/catalogue/legacy_elements.h"

#include "data/catalogue/plonket_create_data.h"

namespace Tessary {

void CreateElementPlonketProto::Describe(Engine::RecordFields<CreateElementPlonketProto>& fields) {
  DescribeBase(fields);
  // `guide`, `preview` and `card` are not listed, so they keep their null defaults until other
  // code sets them.
  fields.Field("prefabFilename", &CreateElementPlonketProto::prefabFilename)
      .Field("forceTextureName", &CreateElementPlonketProto::forceTextureName)
      .Field("firstColor", &CreateElementPlonketProto::firstColor)
      .Field("colorMapData", &CreateElementPlonketProto::colorMapData)
      .Field("albumLevel", &CreateElementPlonketProto::albumLevel)
      .Field("isFreeInLevel", &CreateElementPlonketProto::isFreeInLevel)
      .Field("isGolden", &CreateElementPlonketProto::isGolden)
      .Field("aboutToUnlock", &CreateElementPlonketProto::aboutToUnlock)
      .Field("indexInLevel", &CreateElementPlonketProto::indexInLevel);
}

void CreateElementProtoGroup::Describe(Engine::RecordFields<CreateElementProtoGroup>& fields) {
  DescribeBase(fields);
  fields.Field("HeaderColor", &CreateElementProtoGroup::HeaderColor);
}

void CreateElementAlbumLevel::Describe(Engine::RecordFields<CreateElementAlbumLevel>& fields) {
  DescribeBase(fields);
  // `HeaderColor` is a member of the base class, so its member pointer has the type of
  // `CreateElementProtoGroup`. The explicit `<Engine::Color>` spares the compiler from deducing
  // the field type out of that pointer. The field is listed again here because this method does
  // not call the base group's `Describe`.
  fields.Field<Engine::Color>("HeaderColor", &CreateElementAlbumLevel::HeaderColor)
      .Field("BackColor", &CreateElementAlbumLevel::BackColor)
      .Field("freeCount", &CreateElementAlbumLevel::freeCount)
      .Field("index", &CreateElementAlbumLevel::index)
      .Field("LockerColor", &CreateElementAlbumLevel::LockerColor);
}

bool CreateElementAlbumLevel::IsCurrentLevel() const {
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  return catalogue && index == catalogue->CurrentAlbumLevelIndex();
}

// Levels count from 1, so the last index equals the list size: with three clean levels, index 3 is
// the last.
bool CreateElementAlbumLevel::IsLastLevel() const {
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  return catalogue && index == static_cast<int>(catalogue->albumLevelsClean.size());
}

void CreateElementBackground::Describe(Engine::RecordFields<CreateElementBackground>& fields) {
  DescribeBase(fields);
  fields.Field("bgColor", &CreateElementBackground::bgColor)
      .Field("farColor", &CreateElementBackground::farColor)
      .Field("farFactor", &CreateElementBackground::farFactor)
      .Field("farImage", &CreateElementBackground::farImage)
      .Field("ignoreFarSpeed", &CreateElementBackground::ignoreFarSpeed)
      .Field("nearColor", &CreateElementBackground::nearColor)
      .Field("nearFactor", &CreateElementBackground::nearFactor)
      .Field("nearImage", &CreateElementBackground::nearImage)
      .Field("overlayColor", &CreateElementBackground::overlayColor)
      .Field("overlayImage", &CreateElementBackground::overlayImage);
}

void ColorPreset::Describe(Engine::RecordFields<ColorPreset>& fields) {
  // A preset is a plain struct and no `CreateElement`, so there is no `DescribeBase` call and it
  // carries its own `id`.
  fields.Field("id", &ColorPreset::id).Field("color", &ColorPreset::color);
}

}  // namespace Tessary
