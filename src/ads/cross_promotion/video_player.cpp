/*
 * Plays a clip by copying its current frame into a texture shown by the `RawImage` on the same
 * object. `SetClip` rewinds and stops, `RecreateTexture` then makes a texture of the clip's size,
 * and `Play` lets `Update` advance the time. Until there is a texture, time runs but nothing is
 * drawn.
 */
#include "ads/cross_promotion/video_player.h"

#include <algorithm>
#include <cstring>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/raw_image.h"

namespace Tessary {

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  clip_ = std::move(clip);
  playing_ = false;
  time_ = 0;
  frame_ = 0;
  shownFrame_ = -1;
  ShowFrame();
}

void VideoPlayer::RecreateTexture() {
  texture_.reset();
  // No frame has this index, so the new texture is filled at once.
  shownFrame_ = -1;
  if (clip_) texture_ = Engine::Texture::Create(clip_->Width(), clip_->Height());
  if (auto* image = GetObject().GetComponent<Engine::RawImage>()) image->SetTexture(texture_);
  ShowFrame();
}

void VideoPlayer::Play() { playing_ = clip_ != nullptr; }

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::SetFrame(int frame) {
  if (!clip_) return;
  frame_ = std::clamp(frame, 0, clip_->FrameCount() - 1);
  time_ = clip_->StartOf(frame_);
  ShowFrame();
}

void VideoPlayer::Update() {
  if (!playing_ || !clip_) return;
  // A long frame may skip pictures: with starts of 0, 0.1 and 0.15 s, a step of 0.2 s goes
  // straight to the third.
  time_ += Engine::Time::DeltaTime();
  while (frame_ + 1 < clip_->FrameCount() && clip_->StartOf(frame_ + 1) <= time_) ++frame_;
  ShowFrame();
  if (time_ >= clip_->Length()) {
    // Cleared before the event, so a listener may call `Play` again.
    playing_ = false;
    LoopPointReached.Invoke();
  }
}

void VideoPlayer::ShowFrame() {
  if (!clip_ || !texture_ || frame_ == shownFrame_) return;
  const Platform::Image& picture = clip_->Frame(frame_);
  // The clip's rows run from the top, the texture's from the bottom.
  const std::size_t rowBytes = static_cast<std::size_t>(picture.Width) * 4;
  rows_.resize(picture.Pixels.size());
  for (int y = 0; y < picture.Height; ++y)
    std::memcpy(rows_.data() + rowBytes * static_cast<std::size_t>(picture.Height - 1 - y),
                picture.Pixels.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
  texture_->SetPixelData(rows_);
  texture_->Apply();
  shownFrame_ = frame_;
}

}  // namespace Tessary
