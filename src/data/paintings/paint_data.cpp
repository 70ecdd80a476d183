/*
 * Checks one painted area against the colour catalogue and converts its texture coordinate between
 * floats and the stored integers. Before writing, an entry receives a copy of its colour, and
 * validation falls back on that copy when the catalogue doesn't know the id. Reading picks its
 * divisor by the entry's version, and writing stamps the current one.
 */
#include "data/paintings/paint_data.h"

#include "data/catalogue/plonket_create_data.h"
#include "data/data_hooks.h"

namespace Tessary {
namespace {

std::shared_ptr<CreateElementPlonketColor> CatalogueColor(const std::string& colorId) {
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  return catalogue ? catalogue->GetColorByName(colorId) : nullptr;
}

/// Truncates toward zero; a product beyond 32 bits saturates, and one that is no number gives 0.
int FixedPoint(float value) {
  const float product = value * static_cast<float>(PaintData::INTMUL);
  // NaN alone is unequal to itself.
  if (!(product == product)) return 0;
  // The largest float below 2^31 is 2147483520; converting a float outside the int range is
  // undefined, so both ends are cut off before the cast.
  if (product >= 2147483520.0F) return 2147483647;
  if (product <= -2147483648.0F) return -2147483647 - 1;
  return static_cast<int>(product);
}

}  // namespace

PaintData::PaintData(int layer, int area, std::string colorId, Engine::Vector2 coordinate, bool byUser)
    : layerInd(layer), valFrom(area), colorID(std::move(colorId)), user(byUser), textureCoord(coordinate) {}

PaintData::Validity PaintData::Validate() const {
  Validity validity{.versionValid = v < 3};
  // An area out of range is invalid whatever its colour, and the catalogue isn't asked.
  if (valFrom < 0 || valFrom > 255) return validity;
  if (CatalogueColor(colorID)) {
    validity.valid = true;
    return validity;
  }
  validity.versionValid = false;
  if (colorData && colorData->GetCreateElement()) {
    validity.valid = true;
    DataHooks::SendEvent("ColorRestored", {{"colorID", colorID}});
  }
  return validity;
}

void PaintData::OnBeforeWrite() {
  v = CURRENT_VERSION;
  // A copy that is already there is kept, not refreshed from the catalogue, so an entry with a
  // copy can be written even when its colour id is unknown.
  if (!colorData) {
    const auto color = CatalogueColor(colorID);
    if (!color) throw Engine::GeneralError("Unknown color " + colorID + " cannot be saved.");
    colorData = std::make_shared<PlonketColorSaver>(*color);
  }
  // This repeats the division of OnAfterRead, so an untouched coordinate compares exactly equal
  // and its integers are written back as they were.
  const bool unchanged =
      coordinateAsRead_ && textureCoord == Engine::Vector2(static_cast<float>(_textureCoordInt.x) / 10000.0F,
                                                           static_cast<float>(_textureCoordInt.y) / 10000.0F);
  if (!unchanged) _textureCoordInt = {FixedPoint(textureCoord.x), FixedPoint(textureCoord.y)};
}

void PaintData::OnAfterRead() {
  // A stored 500 means 0.5 in version 1 and 0.05 in version 2.
  const float divisor = v > 1 ? 10000.0F : 1000.0F;
  textureCoord = {static_cast<float>(_textureCoordInt.x) / divisor, static_cast<float>(_textureCoordInt.y) / divisor};
  // Older integers count thousandths, so they can't be kept at the next write: 500 is read as 0.5
  // and written as 5000.
  coordinateAsRead_ = v > 1;
}

}  // namespace Tessary
