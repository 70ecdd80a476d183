#pragma once

#include <string_view>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/core/date_time.h"

namespace Engine {
class Button;
}

namespace Tessary {

/// The prompt that now and then asks the player to rate the game: first some minutes after the first run, then
/// again after some days, until the player once taps the rate button. Every showing restarts the interval.
///
/// Stored: "RATING_DONE_KEY" (1 once rated; never cleared) and "RATING_LAST_KEY" (UTC time of the last showing).
class RatePopup : public Engine::ComponentOf<RatePopup> {
 public:
  static constexpr std::string_view RATING_DONE_KEY = "RATING_DONE_KEY";
  static constexpr std::string_view RATING_LAST_KEY = "RATING_LAST_KEY";

  static void Describe(Engine::Fields<RatePopup>& fields);

  /// The rate and dismiss buttons, bound by child name on the first frame.
  Engine::Handle<Engine::Button> ButtonYes;
  Engine::Handle<Engine::Button> ButtonNo;

  /// Shows the prompt when its schedule allows: never once rated or offline; before any showing, once more than
  /// remote "RatePopupMinutesToFirst" (30) minutes passed since the first run; afterwards, once more than remote
  /// "RatePopupDaysBetween" (3) days passed since the last showing. A negative remote value stops that rule. An
  /// unreadable stored date is reported and shows nothing. Answers whether it showed.
  bool ShowIfNeeded();

  bool IsActive() const;
  /// Showing sends "RatingInit" and stores the time as "RATING_LAST_KEY".
  void SetIsActive(bool active);

  static bool RatingDone();
  static void SetRatingDone(bool done);
  /// The stored time of the last showing, or now when there was none.
  static Kelvorin::DateTime GetLastRateDate();
  static Kelvorin::TimeSpan GetTimeSinceLastRate();

  /// The rate button: once only, asks for the rating and closes the prompt two seconds later.
  void OnRate();
  /// The dismiss button.
  void OnClose() { SetIsActive(false); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine RateRoutine();
  void OnResume();

  bool subscribed_ = false;
};

}  // namespace Tessary
