#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Kelvorin::SDK::GameApp::Data {
struct AppId;
}

namespace Tessary {

/// The game's own page in the app store.
struct StorePage {
  /// The page of the Android package id, the store this desktop build stands in for; empty without an id.
  static std::string Address(const Kelvorin::SDK::GameApp::Data::AppId& ids);
  /// The page where players rate the game; empty without an id.
  static std::string RatingAddress(const Kelvorin::SDK::GameApp::Data::AppId& ids);
  /// Opens the page of the shipped store ids (`AppId::Instance`). False when there are none or the opener refused.
  static bool Open();
  /// The same for the rating page.
  static bool OpenRatingPage();

  /// Hands an address to the system; empty uses the desktop's opener. Tests put a fake here.
  static inline std::function<bool(std::string_view address)> Opener;
};

}  // namespace Tessary
