#pragma once

#include <exception>

namespace Tessary {

class PlonketData;

/// A saved painting that cannot be opened (its file damaged, or written by a newer version): reported as "Error"
/// with "type" "PlonketNotLoaded", the toast "Unable to load Plonket.", the busy overlay gone and the collection
/// menu shown again, so that the player is never left on an empty screen. The file is left as it is.
struct PaintingOpenFailure {
  static void Perform(const PlonketData* data, const std::exception& error);
};

}  // namespace Tessary
