#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/random.h"

namespace Engine {

/// The frame clock. Game time stands still while paused and its step is capped; real time always runs.
/// The loop calls `BeginFrame` with the real seconds since the last frame.
class Time {
 public:
  /// Seconds of game time this frame: the real step times the scale, capped, and 0 while paused.
  static float DeltaTime() { return delta_; }
  static float UnscaledDeltaTime() { return unscaledDelta_; }
  /// Game seconds since start.
  static double GameTime() { return gameTime_; }
  /// Real seconds since start.
  static double RealTime() { return realTime_; }
  static uint64_t FrameCount() { return frameCount_; }

  static float TimeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static bool Paused() { return paused_; }
  static void SetPaused(bool paused) { paused_ = paused; }
  /// The largest game step of one frame.
  static constexpr float kMaximumDelta = 0.1F;

  /// Wall time, read from the injected clock.
  static Platform::WallTime UtcNow();
  static Platform::ZonedTime LocalNow();
  static void SetClock(const Platform::Clock* clock) { clock_ = clock; }

  /// The game's one random source; injected so that a seed replays a run.
  static Platform::RandomSource& Random();
  static void SetRandom(Platform::RandomSource* random) { random_ = random; }

  static void BeginFrame(double realSeconds);
  /// Moves real time on without a frame, as a long sleep of the device would.
  static void Skip(double realSeconds) { realTime_ += realSeconds; }
  static void Reset();

 private:
  static inline float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
  static inline double gameTime_ = 0, realTime_ = 0;
  static inline uint64_t frameCount_ = 0;
  static inline bool paused_ = false;
  static inline const Platform::Clock* clock_ = nullptr;
  static inline Platform::RandomSource* random_ = nullptr;
};

}  // namespace Engine
