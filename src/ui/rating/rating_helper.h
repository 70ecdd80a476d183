#pragma once

namespace Tessary {

/// Opens the rating of the game: the platform's in-app review where there is one and the caller asks for it, else
/// the game's page in the store. This desktop build has no in-app review, so both roads end on the store page.
class RatingHelper {
 public:
  /// With `inApp` and remote "AndroidInAppRating" (default true) the in-app review; otherwise `FromStorePage`.
  static void AskForRating(bool inApp);
  /// The game's rating page in the store, from the shipped store ids.
  static void FromStorePage();
};

}  // namespace Tessary
