#pragma once

#include <functional>
#include <string>

namespace Services {

struct WallpaperAnswer {
  enum class State { Set, Unsupported, Cancelled, Failed };

  State Result = State::Failed;
  /// Why not, in one line, for anything but Set.
  std::string Message;

  bool IsSet() const { return Result == State::Set; }
};

/// The device's wallpaper. Main thread only.
class WallpaperClient {
 public:
  /// The message of a device without wallpapers.
  static constexpr const char* UnsupportedMessage = "Setting wallpaper is not supported by device";

  virtual ~WallpaperClient() = default;
  /// Sets the PNG `png` on the home and the lock screen. `done` once, on the main thread, on a later frame.
  virtual void SetPng(std::string png, std::function<void(const WallpaperAnswer&)> done) = 0;
};

}  // namespace Services
