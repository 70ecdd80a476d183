#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tessary {

/// Asks the player for a rating: through the store's in-app review, or on the game's rating page in the store. One
/// instance, which becomes `instance` when it is created.
class RatingHelper : public Engine::ComponentOf<RatingHelper> {
 public:
  static inline Engine::Handle<RatingHelper> instance;

  /// The in-app review when `inApp` and remote "AndroidInAppRating" (default true) allow it and an instance
  /// exists; otherwise the store's rating page.
  static void AskForRating(bool inApp);
  /// Opens the game's rating page in the store, with the shipped store ids.
  static void FromStorePage();

  /// Starts the in-app review on this instance. A failed request or flow opens the rating page instead.
  void AndroidInApp();
  /// Once: becomes `instance` and sets `ready`.
  void Init();
  bool IsReady() const { return ready; }

  bool ready = false;

 protected:
  void Awake() override { Init(); }
  void OnDestroy() override;

 private:
  Engine::Routine InAppReview();
};

}  // namespace Tessary
