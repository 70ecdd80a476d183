/*
 * Decodes an animated picture into frames and turns their delays into a table of start times.
 */
#include "ads/cross_promotion/video_clip.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/failure.h"

namespace Tessary {

std::shared_ptr<VideoClip> VideoClip::LoadAsset(const std::string& path) {
  const std::vector<uint8_t> bytes = Engine::Assets::ReadBytes(path);
  Platform::Animation frames =
      Platform::DecodeAnimation(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (frames.Empty()) throw Engine::FormatError("video clip holds no picture: path=" + path);
  return std::make_shared<VideoClip>(std::filesystem::path(path).stem().string(), std::move(frames));
}

VideoClip::VideoClip(std::string name, Platform::Animation frames)
    : name_(std::move(name)), frames_(std::move(frames)) {
  double start = 0;
  for (const int delay : frames_.DelaysMs) {
    starts_.push_back(start);
    // Delays of 100 and 50 ms give starts of 0, 0.1 and 0.15 s.
    start += delay / 1000.0;
  }
  // The extra last entry is the clip's length, so `Length` has a value even without frames.
  starts_.push_back(start);
}

}  // namespace Tessary
