#pragma once

#include <memory>

#include "foundation/scene/singleton_component.h"

namespace Tessary {

enum class GameState;
class PlonketData;
class RockData;
struct RockSelection;

/// Free paint: a tap fills a whole area with the palette's colour. Opens the chosen rock in this mode (a new
/// painting, the finished one in the play view, or the unfinished one for editing), turns the play menu's edit
/// request into an editing session, and follows every fill of a free-paint session: the header's home and Next
/// buttons, the all-painted vibration once, and the burst replay when the play view opens after an edit.
///
/// While it is the mode in force it is the only code listener of the rock selection. Its session listener stays
/// for the rest of the run once it was set up, so fills check the mode themselves.
class FreePaintManager : public Kelvorin::SDK::SingletonComponent<FreePaintManager> {
 public:
  static void Describe(Engine::Fields<FreePaintManager>& fields);

  /// True once the all-painted vibration has played in this session, or when the session started with every
  /// area already coloured.
  static inline bool _playedVibration = false;

  void Initialize();
  void HandleRockSelected(RockSelection selection);
  void PaintNewRock(const std::shared_ptr<RockData>& rock);
  /// A finished painting opens in the play view with its share panel and a burst replay.
  void RepaintExistingRock(std::shared_ptr<PlonketData> data);
  /// An unfinished painting is rebuilt with its paints and edited. A painting that cannot be read (damaged, or
  /// from a newer version) is reported, a toast says so, and the menu shows again; the file stays.
  void ReopenRockForEditing(const std::shared_ptr<PlonketData>& data);
  void HandleEditRequested();

  /// The session's state changed, given as its number (Off 0, Paint 20, PaintEdit 30, Ready 50): a session that
  /// paints follows the current painter's fills; one that ends stops.
  static void HandleEditingStarted(int sessionState);
  /// Before each free-paint fill is recorded: the header's buttons, and once every area holds a colour the
  /// celebration's trigger and the vibration. The counts are one fill behind.
  static void HandleColorRefill();
  static void PlayAllPaintedVibration();
  /// The first play view after a session replays a fully painted rock as a burst.
  static void HandlePlayStartedAfterEditing(GameState state);
};

}  // namespace Tessary
