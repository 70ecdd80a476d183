#pragma once

#include <string>
#include <string_view>

namespace Tessary {

class PlonketData;
class RockData;

/// How far each painting and each rock has been taken, in the stored settings: per painting whether it was
/// finished and whether every area was painted then; per rock whether any painting of it was ever finished.
/// Every read creates a missing key with its default.
struct RockCreateState {
  static constexpr int _notPainted = 0;
  static constexpr int _fullyPainted = 1;
  static constexpr int _partiallyPainted = 2;

  /// id + "_CreateStatus".
  static std::string GetCurrentStateKey(std::string_view id);
  /// id + "_CompletedOnceAtLeast".
  static std::string GetCompletedOnceAtLeastKey(std::string_view id);

  /// Records a finished painting: the rock counts as completed once, and the painting as fully painted when the
  /// painter on screen says so; once fully painted it stays so.
  static void SetCreateDone(const RockData& rock, const PlonketData& painting);
  static void SetCreatedOnce(std::string_view rockId);
  static void ResetCreateDone(const PlonketData& painting);
  static bool CheckCreateDone(const PlonketData& painting);
  static bool CheckCreateDoneFullyPainted(const PlonketData& painting);
  /// The test above on the rock's painting of the mode last opened; false when there is none.
  static bool CheckCreateDoneFullyPainted(const RockData& rock);
  static bool CheckCreateDoneAtLeastOnce(std::string_view rockId);

 private:
  static int Status(const PlonketData& painting);
};

}  // namespace Tessary
