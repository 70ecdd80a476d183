#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Services {

/// What became of a picture handed to the device.
struct PictureOutcome {
  bool Saved = false;
  /// Where it went, when saved.
  std::filesystem::path Path;
  /// Why not, in one line, when not saved.
  std::string Message;
};

/// The device's photo gallery. Main thread only.
class GalleryClient {
 public:
  virtual ~GalleryClient() = default;
  /// Adds the PNG `png` as a new picture titled `title` to the album `album`; never replaces a picture. `done` once,
  /// on the main thread, on a later frame.
  virtual void SavePng(std::string png, std::string title, std::string album,
                       std::function<void(const PictureOutcome&)> done) = 0;
};

}  // namespace Services
