#pragma once

#include <memory>
#include <vector>

#include "ads/cross_promotion/video_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_event.h"

namespace Engine {
class RawImage;
class Texture;
}  // namespace Engine

namespace Tessary {

/// Plays a `VideoClip` into a texture of its own, drawn by the `RawImage` on the same object. The clip runs once,
/// on game time, and raises `LoopPointReached` when its last frame has had its time.
class VideoPlayer : public Engine::ComponentOf<VideoPlayer> {
 public:
  Engine::SceneEvent<> LoopPointReached;

  const std::shared_ptr<VideoClip>& Clip() const { return clip_; }
  /// Stops and shows the clip's first frame.
  void SetClip(std::shared_ptr<VideoClip> clip);
  /// A new texture of the clip's size in place of the old one.
  void RecreateTexture();
  void Play();
  void Pause();
  bool IsPlaying() const { return playing_; }
  /// The frame on screen.
  int Frame() const { return frame_; }
  /// Moves to the frame (kept within the clip) and shows it.
  void SetFrame(int frame);
  const std::shared_ptr<Engine::Texture>& Texture() const { return texture_; }

 protected:
  void Update() override;

 private:
  void ShowFrame();

  std::shared_ptr<VideoClip> clip_;
  std::shared_ptr<Engine::Texture> texture_;
  std::vector<uint8_t> rows_;
  int frame_ = 0;
  int shownFrame_ = -1;
  /// Seconds into the clip.
  double time_ = 0;
  bool playing_ = false;
};

}  // namespace Tessary
