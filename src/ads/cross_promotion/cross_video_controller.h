#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/cross_promotion/cross_campaign.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Tessary {

class VideoClip;
class VideoPlayer;

/// Where a video stands in its pause script.
enum class PlayableState { None = 0, BeforePause = 1, DuringPause = 2, AfterPause = 3 };

/// The carousel's video: it plays in front of the first panel, stops at the pauses of its script with a hint finger,
/// and fills a ring round its close button over 5 seconds, before which the video cannot be closed.
class CrossVideoController : public Engine::ComponentOf<CrossVideoController> {
 public:
  static void Describe(Engine::Fields<CrossVideoController>& fields);

  /// Plays `clip` from its start; `playableData` (may be none) is its pause script.
  void SetVideo(std::shared_ptr<VideoClip> clip, std::string videoID, std::string imageID,
                const PlayableData* playableData);
  /// A tap on the video.
  void VideoClicked();
  /// The close button: only once the ring is full.
  void CloseClicked();
  /// Hides the video and its hint finger.
  void CloseVideo();

  PlayableState State() const { return playableState; }
  int PauseIndex() const { return pauseIndex; }
  float PlayTime() const { return playTime; }
  VideoPlayer* Player() const { return player.Get(); }
  Engine::Vector2 PlayerRectSize() const { return playerRectSize; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Bind();
  void OpenAndClose();
  void VideoEnded();
  /// The pause's point in the video rectangle, from its centre.
  Engine::Vector2 PointInVideo(const std::pair<float, float>& point) const;

  Engine::Handle<VideoPlayer> player;
  std::optional<PlayableData> playableData;
  int pauseIndex = 0;
  PlayableState playableState = PlayableState::None;
  float playTime = 0;
  Engine::Handle<Engine::Image> CircleFilling;
  bool updateFill = false;
  std::string creativeVideoID, creativeImageID;
  Engine::Vector2 playerRectSize{0};
  bool endHooked_ = false;
};

}  // namespace Tessary
