#pragma once

#include <memory>
#include <string>

#include "data/paintings/plonket_color_saver.h"
#include "engine/core/math.h"

namespace Tessary {

/// A texture coordinate in fixed point.
struct TextureCoordInt {
  int x = 0;
  int y = 0;
  bool operator==(const TextureCoordInt&) const = default;
};

/// One painted area of a painting.
class PaintData {
 public:
  /// The fixed-point factor of `_textureCoordInt`.
  static constexpr int INTMUL = 10000;
  static constexpr int CURRENT_VERSION = 2;

  /// 2 in every written entry; 0 in a fresh one until it is written.
  int v = 0;
  /// 1 or 2.
  int layerInd = 0;
  /// The area's index in the rock's area map, valid 0..255.
  int valFrom = 0;
  /// The paint colour's name in the catalogue.
  std::string colorID;
  std::shared_ptr<PlonketColorSaver> colorData;
  /// Painted by the player since the record was made or loaded.
  bool user = false;
  /// Where the tap that painted the area hit the texture.
  Engine::Vector2 textureCoord{0};
  TextureCoordInt _textureCoordInt;

  struct Validity {
    bool valid = false;
    /// False for an entry that needs a newer version to be read.
    bool versionValid = false;
  };

  PaintData() = default;
  PaintData(int layerInd, int valFrom, std::string colorID, Engine::Vector2 textureCoord, bool user);

  /// Valid with a known colour, or with a copy that rebuilds one (then "ColorRestored" is sent).
  Validity Validate() const;

  /// Makes the copy when missing, from the catalogue colour; throws GeneralError for an unknown colour id.
  void OnBeforeWrite();
  /// Restores `textureCoord`: version 1 and below stored three decimals.
  void OnAfterRead();

 private:
  /// The stored fixed point was read as it is written now; kept while the coordinate stays as read, because
  /// dividing and multiplying again in floats would shift a sixth of all values by one unit at every save.
  bool coordinateAsRead_ = false;
};

}  // namespace Tessary
