#pragma once

#include <string>
#include <string_view>

#include "foundation/core/version.h"

namespace Tessary {

/// The application version that last checked a rock's saved paint-by-numbers painting, kept in the stored settings
/// under "<rock id>_IndexedColorVersion".
struct RockIndexedColorVersion {
  static std::string GetKey(std::string_view rockId);
  /// The stored version; stores and answers 0.0.0 when none is stored yet.
  static Kelvorin::Version GetVersion(std::string_view rockId);
  /// The running application's version differs from the stored one.
  static bool CheckUpdateRequired(std::string_view rockId);
  /// Stores the running application's version.
  static void SaveVersionUpdate(std::string_view rockId);
};

}  // namespace Tessary
