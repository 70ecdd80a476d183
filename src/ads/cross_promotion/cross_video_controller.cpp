/*
 * Plays one campaign clip, fills a ring that unlocks the close button, and can halt the clip at
 * scripted frames to wait for a tap. SetVideo loads the clip and resets all playback state; Update
 * then watches for the next pause frame and advances the ring. A click on the video either resumes
 * it or opens the campaign's link, depending on the action of the current pause. The end of the
 * clip, an accepted close click and an opened link all finish in CloseVideo, which hides the
 * object.
 */
#include "ads/cross_promotion/cross_video_controller.h"

#include "ads/cross_promotion/cross_promo_campaigns.h"
#include "ads/cross_promotion/finger_tweener.h"
#include "ads/cross_promotion/video_player.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/entity_utils.h"

namespace Tessary {

using Kelvorin::SDK::Utilities::EntityUtils::GetDeepChild;

/// How wide the video is for its height: the clips are made for tall phone
/// screens.
constexpr float VideoAspect = 0.564F;

void CrossVideoController::Describe(Engine::Fields<CrossVideoController>& fields) {
  fields.Operation("VideoClicked", &CrossVideoController::VideoClicked)
      .Operation("CloseClicked", &CrossVideoController::CloseClicked);
}

void CrossVideoController::Awake() { Bind(); }

void CrossVideoController::Bind() {
  // Looks again for whatever is still empty, so it can be called repeatedly.
  if (!player) player = GetDeepChild<VideoPlayer>(GetObject(), "VideoTexture");
  if (!CircleFilling) CircleFilling = GetDeepChild<Engine::Image>(GetObject(), "CircleFilling");
}

void CrossVideoController::SetVideo(std::shared_ptr<VideoClip> clip, std::string videoID, std::string imageID,
                                    const PlayableData* script) {
  Bind();
  if (Engine::Image* ring = CircleFilling.Get()) ring->SetFillAmount(0);
  VideoPlayer* video = player.Get();
  if (!video) return;
  // The player is kept from one clip to the next, so the listener is added once; adding it on
  // every call would run VideoEnded several times per clip.
  if (!endHooked_) {
    video->LoopPointReached.AddListener(this, &CrossVideoController::VideoEnded);
    endHooked_ = true;
  }
  video->SetClip(std::move(clip));
  video->RecreateTexture();
  creativeVideoID = std::move(videoID);
  creativeImageID = std::move(imageID);
  // Keeps its own copy, so the caller's script need not outlive this call.
  playableData = script ? std::optional<PlayableData>(*script) : std::nullopt;

  if (auto* rect = dynamic_cast<Engine::RectTransform*>(&video->GetTransform())) {
    // The height is kept and the width follows from it: a height of 1000 gives a width of 564. The
    // size is stored because PointInVideo scales the finger positions by it.
    const float height = rect->Rect().height;
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, height * VideoAspect);
    playerRectSize = {height * VideoAspect, height};
  }
  video->SetFrame(0);
  video->Play();
  playTime = 0;
  updateFill = true;
  pauseIndex = 0;
  playableState = playableData && !playableData->pauseData.empty() ? PlayableState::BeforePause : PlayableState::None;
}

void CrossVideoController::Update() {
  VideoPlayer* video = player.Get();
  if (playableState == PlayableState::BeforePause && video && playableData) {
    const PlayablePause& pause = playableData->pauseData[static_cast<std::size_t>(pauseIndex)];
    // Playback can step past the exact frame between two updates, so the test is "at or after" and
    // the clip is then set back: a pause at 90 noticed at 92 shows frame 90.
    if (video->Frame() >= pause.frame) {
      video->Pause();
      video->SetFrame(pause.frame);
      playableState = PlayableState::DuringPause;
      if (FingerTweener* finger = FingerTweener::Instance(); finger && !pause.points.empty()) {
        if (pause.points.size() >= 2)
          finger->Swipe(PointInVideo(pause.points[0]), PointInVideo(pause.points[1]), true);
        else
          finger->Tap(PointInVideo(pause.points[0]), true);
      }
    }
  }
  if (updateFill) {
    // The ring fills in five seconds whatever the clip's length, and goes on filling during a
    // scripted pause. After two seconds playTime is 0.4.
    playTime += Engine::Time::DeltaTime() / 5;
    if (Engine::Image* ring = CircleFilling.Get()) ring->SetFillAmount(playTime);
  }
}

// Turns fractions of the video, measured from its top left, into offsets from its centre with y
// pointing up. In a 564 by 1000 video, (0.75, 0.25) becomes (141, 250).
Engine::Vector2 CrossVideoController::PointInVideo(const std::pair<float, float>& point) const {
  return {(point.first - 0.5F) * playerRectSize.x, -(point.second - 0.5F) * playerRectSize.y};
}

void CrossVideoController::VideoClicked() {
  // Without a pause script a click on the video does nothing; with one, clicks before the pause
  // frame are ignored too.
  if (!playableData || playableData->pauseData.empty()) return;
  const PlayablePause& pause = playableData->pauseData[static_cast<std::size_t>(pauseIndex)];
  const bool paused = playableState == PlayableState::DuringPause;
  const bool after = playableState == PlayableState::AfterPause;
  if ((pause.action == PlayableAction::OpenLink && (paused || after)) ||
      (pause.action == PlayableAction::Continue && after)) {
    OpenAndClose();
  } else if (pause.action == PlayableAction::Continue && paused) {
    if (FingerTweener* finger = FingerTweener::Instance()) finger->Hide();
    // The check keeps pauseIndex inside the list, which Update and this method index without
    // testing.
    if (pauseIndex + 1 < static_cast<int>(playableData->pauseData.size())) {
      ++pauseIndex;
      playableState = PlayableState::BeforePause;
    }
    if (VideoPlayer* video = player.Get()) video->Play();
  }
}

void CrossVideoController::OpenAndClose() {
  CrossPromoCampaigns& model = CrossPromoCampaigns::Instance();
  // The link is that of the model's current campaign; this object holds only the image and video
  // identifiers. The video closes whether or not a link was opened.
  model.OpenLink(model.CurrentCampaign, creativeImageID, creativeVideoID);
  CloseVideo();
}

void CrossVideoController::CloseClicked() {
  // Clicks are ignored until the ring is full.
  if (playTime >= 1) CloseVideo();
}

void CrossVideoController::VideoEnded() {
  updateFill = false;
  if (Engine::Image* ring = CircleFilling.Get()) ring->SetFillAmount(1);
  CloseVideo();
}

// Also called by the carousel when it closes during a video. The finger is hidden separately
// because it is reached through its own shared instance.
void CrossVideoController::CloseVideo() {
  if (FingerTweener* finger = FingerTweener::Instance()) finger->Hide();
  if (VideoPlayer* video = player.Get()) video->Pause();
  GetObject().SetActive(false);
}

}  // namespace Tessary
