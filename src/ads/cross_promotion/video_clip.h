#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image_codec.h"

namespace Tessary {

/// A short clip of still frames read from an animated picture: the "video" of a campaign. Its name is the file's
/// name without the extension.
class VideoClip {
 public:
  /// Reads the file at the resource path; throws `FormatError` when it holds no picture.
  static std::shared_ptr<VideoClip> LoadAsset(const std::string& path);

  VideoClip(std::string name, Platform::Animation frames);

  const std::string& Name() const { return name_; }
  int Width() const { return frames_.Width; }
  int Height() const { return frames_.Height; }
  int FrameCount() const { return static_cast<int>(frames_.Frames.size()); }
  /// Rows from the top.
  const Platform::Image& Frame(int index) const { return frames_.Frames.at(static_cast<std::size_t>(index)); }
  /// Seconds at which the frame comes up; `FrameCount()` gives the clip's length.
  double StartOf(int index) const { return starts_.at(static_cast<std::size_t>(index)); }
  double Length() const { return starts_.back(); }

 private:
  std::string name_;
  Platform::Animation frames_;
  std::vector<double> starts_;
};

}  // namespace Tessary
