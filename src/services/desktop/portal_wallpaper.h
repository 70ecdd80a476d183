#pragma once

#include <memory>

#include "services/desktop/background_worker.h"

#include "services/clients/wallpaper_client.h"

namespace Platform {
class WallpaperPortal;
}

namespace Services {

class AnswerGate;
class ServiceHub;

/// The wallpaper on the desktop, through the desktop portal. The picture is written as "wallpaper.png" in the data
/// folder (off the main thread) and that file is handed to the portal. With no bus or no portal the answer is
/// Unsupported with `UnsupportedMessage`. Each request is a journal line of "device".
class PortalWallpaper final : public WallpaperClient {
 public:
  static constexpr std::string_view FileName = "wallpaper.png";

  explicit PortalWallpaper(ServiceHub& hub);
  ~PortalWallpaper() override;

  void SetPng(std::string png, std::function<void(const WallpaperAnswer&)> done) override;

 private:
  ServiceHub& hub_;
  std::shared_ptr<AnswerGate> gate_;
  std::shared_ptr<Platform::WallpaperPortal> portal_;
  /// Last, so that it finishes its tasks while the rest is still there.
  BackgroundWorker worker_;
};

}  // namespace Services
