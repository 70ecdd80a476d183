#pragma once

#include <string_view>

namespace Tessary {

class PlonketLibrary;
struct GameRockCollections;

/// Whether the version that ran before this start is below `version`.
struct CheckVersionUpdateRequired {
  /// False when the previous version is at or above it (or unknown); otherwise logs "Updating version below
  /// <version>" and answers true.
  static bool Perform(std::string_view version);
};

/// Below 1.10: players keep free paint as their default mode ("GameMode" := 0).
struct UpdateVersionBelow110 {
  static void Perform();
};

/// Below 1.20: rocks of the first four collections with a paint-by-numbers painting count as completed once.
struct UpdateVersionBelow120 {
  /// With the shipped catalogue and the scene's library.
  static void Perform();
  static void Perform(const GameRockCollections& collections, const PlonketLibrary& library);
};

/// Below 1.30: the gate's approval date moves to "GateApprovedDate" and "GateApproved" becomes a bool.
struct UpdateVersionBelow130 {
  static void Perform();
  static void UpdateAppGatePrefs();
};

/// Below 1.40: the version test alone.
struct UpdateVersionBelow140 {
  static void Perform();
};

/// Below 1.50: the last hint time becomes local time.
struct UpdateVersionBelow150 {
  static void Perform();
  static void TryUpdateLastHintTime();
};

/// What the game state controller runs on its first frame after the library is built: when the app version
/// changed, logs "HandlingVersionChange: previous=<p>, current=<c>" and runs the five migrations in order.
struct ApplyVersionMigrations {
  static void Perform();
};

}  // namespace Tessary
