#pragma once

namespace Tessary {

class RockData;
class ThemedRockCollection;

/// Remembers where each rock was first seen in the catalogue, and warns at every start while a rock sits elsewhere:
/// "<rock id>FirstLocation" and "<rock id>Location" hold "<collection asset name>_<rock id>_<index>", each written
/// once and never updated.
struct SaveRockLocation {
  static void Perform(const ThemedRockCollection& collection, const RockData& rock, int index);
};

}  // namespace Tessary
