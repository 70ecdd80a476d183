#pragma once

#include <string>
#include <vector>

#include "tools/validation/rock_validation_entry.h"

namespace Engine {
class Object;
}

namespace Tessary {

class ColorWeightMap;
struct IndexedColor;

/// Checks every shipped rock template for what painting needs: the painter, its colour weights, its numbers, the
/// reference image, the overlay, numbers and weights naming the same areas, and the hint points. Templates are made
/// under an inactive parent, so no hook runs and no GL work is done beyond loading their assets; texture loading
/// still needs a current GL context.
struct ValidateRocks {
  /// One entry per rock of the last run, in the order the templates were found.
  static inline std::vector<RockValidationEntry> report;

  /// Validates every rock template and logs the report. A failing rock is recorded and logged ("validation
  /// failed: " + message) as a warning, and the run goes on; with `breakOnError` it is logged as an error, the run
  /// ends there and the failure passes on.
  static void Perform(bool breakOnError);
  static void ContinueOnError() { Perform(false); }
  static std::vector<RockValidationEntry> GetLastReportCopy() { return report; }

  /// ArgumentError "color count mismatch: ..." unless the numbers list exactly the weighted areas (area 0 aside).
  static void ValidateColorCounts(const std::vector<IndexedColor>& indexedColors, const ColorWeightMap& weights);
  /// NullError when the template has no hint focus or no hint points.
  static void ValidateHintLocations(const Engine::Object& rockTemplate);
  /// The checks of one template, in order; the first failure passes on.
  static void ValidateTemplate(const Engine::Object& rockTemplate);
};

/// A check of the rock templates' object trees that has nothing left to check: every rule it held is now one of
/// `ValidateRocks`'.
struct ValidateRockPrefabs {
  static void Perform() {}
};

}  // namespace Tessary
