#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/version.h"

namespace Kelvorin::SDK {

/// The application's version, the one that ran before this start, and the one of the first run.
class AppVersion {
 public:
  static constexpr std::string_view FirstAppVersionKey = "FirstAppVersion";
  static constexpr std::string_view CurAppVersionKey = "CurAppVersion";

  /// The application's version text, parsed on first use; no "-dev" is removed. Throws when that text is no
  /// version.
  static const Version& Current();
  static const std::string& CurrentString();
  /// Empty until `Initialize`.
  static const std::optional<Version>& Previous() { return previous_; }
  static const std::optional<Version>& First() { return first_; }
  static bool IsVersionChanged() { return Previous() != Current(); }

  /// Reads "FirstAppVersion" and "CurAppVersion" (creating both with the current version on a first run), stores
  /// the current version as "CurAppVersion", and saves the settings to disk: the foundation's only save.
  static void Initialize();

  /// The version text of this build.
  static std::string_view ApplicationVersionText();
  /// Replaces the version text before the first use of `Current`; for tests and tools.
  static void SetApplicationVersionText(std::string text);
  /// Forgets everything, the replaced text included; for tests.
  static void Reset();

 private:
  static inline std::optional<Version> previous_, first_;
};

}  // namespace Kelvorin::SDK
