#pragma once

#include <exception>
#include <string_view>

namespace Tessary {

/// How a saved painting came to be loaded, as its record's flags say.
struct PaintingLoadFlags {
  bool IsPremade = false;
  bool IsGuide = false;
  bool IsLevel = false;
  bool IsPreview = false;
  bool IsGift = false;
  bool IsQuest = false;
};

/// The frame-rate bucket of an average frame duration in seconds: 30, 20, 15 or 5.
struct GetRoundedFramerate {
  static int Perform(float fpsDuration);
};

/// The game's own analytics events. Each reads what it reports of the game through `Services::GameStateLink` and
/// hands its parameters to the analytics entry point; "GameMode" is always the current mode's name, durations and
/// fills are texts with two or three decimals.
struct TessaryAnalytics {
  /// `rock` empty for none.
  static void SendCreateStart(std::string_view rock);
  static void SendCreateCancel(std::string_view state);
  /// `createStartTime` in real seconds since the start (`Engine::Time::RealTime`).
  static void SendCreateDone(double createStartTime);
  static void SendEditStart();
  static void SendEditDone(double createStartTime);
  static void SendRockSuggestionClicked(std::string_view rock);
  static void SendRockUnlocked(std::string_view rock);
  /// "UsedPan" or "UsedZoom"; nothing without a painting session, or in paint-by-numbers without a number chosen.
  static void SendUsedZoomPan(std::string_view eventName);
  static void SendHintRVRequested();
  static void SendHintUsed(int areaIndex, int areaPixelSize);
  static void SendWallpaperSet();
  static void SendSaveImage();
  /// "GatePanelApprove" {"IsFirstRun", "Mode", "IsApproved"}; `gateType` is the gate screen's name.
  static void SendGateStateDetermined(std::string_view gateType);
  static void SendGDPRApprovalState(bool isApproved);
  static void SendGDPRPanelShown();
  static void SendFramerate(float averageFrameDuration);
  static void SendAppStateChanged(std::string_view current, std::string_view next, float timeSpent);
  static void SendOnboardingDone();
  /// A crash-log line only.
  static void SendPlonkDataLoadRequest(const PaintingLoadFlags& data);
  /// "Error" through the library front, which hands it to no service.
  static void SendError(std::string_view type, std::string_view message);
  static void SendException(std::string_view type, const std::exception& error);
};

}  // namespace Tessary
