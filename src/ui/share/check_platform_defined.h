#pragma once

namespace Tessary {

/// Build-time platform tests. This build stands in for the phone the game is made for, so it counts as Android.
struct CheckPlatformDefined {
  static constexpr bool IsAndroid() { return true; }
  static constexpr bool IsIOS() { return false; }
};

}  // namespace Tessary
