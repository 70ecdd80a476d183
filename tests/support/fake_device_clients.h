#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "services/clients/gallery_client.h"
#include "services/clients/permissions_client.h"
#include "services/clients/wallpaper_client.h"

namespace Tessary::Testing {

/// A gallery that keeps what it is given; the test answers each save with `Answer`.
class FakeGallery : public Services::GalleryClient {
 public:
  struct Saved {
    std::string Png, Title, Album;
    std::function<void(const Services::PictureOutcome&)> Done;
  };
  std::vector<Saved> saves;

  void SavePng(std::string png, std::string title, std::string album,
               std::function<void(const Services::PictureOutcome&)> done) override {
    saves.push_back({std::move(png), std::move(title), std::move(album), std::move(done)});
  }
  /// Answers the oldest save not yet answered.
  void Answer(Services::PictureOutcome outcome) {
    for (Saved& save : saves)
      if (save.Done) return std::exchange(save.Done, {})(outcome);
  }
};

/// A wallpaper that keeps what it is given; the test answers each request with `Answer`.
class FakeWallpaper : public Services::WallpaperClient {
 public:
  struct Request {
    std::string Png;
    std::function<void(const Services::WallpaperAnswer&)> Done;
  };
  std::vector<Request> requests;

  void SetPng(std::string png, std::function<void(const Services::WallpaperAnswer&)> done) override {
    requests.push_back({std::move(png), std::move(done)});
  }
  void Answer(Services::WallpaperAnswer answer) {
    for (Request& request : requests)
      if (request.Done) return std::exchange(request.Done, {})(answer);
  }
};

/// Permissions the test grants up front or answers request by request.
class FakePermissions : public Services::PermissionsClient {
 public:
  int apiLevel = 33;
  std::set<std::string, std::less<>> granted;
  struct Asked {
    std::string Permission;
    std::function<void(bool)> Answered;
  };
  std::vector<Asked> asked;

  int ApiLevel() const override { return apiLevel; }
  bool HasUserAuthorizedPermission(std::string_view permission) const override { return granted.contains(permission); }
  void RequestUserPermission(std::string permission, std::function<void(bool granted)> answered) override {
    asked.push_back({std::move(permission), std::move(answered)});
  }
  void Answer(bool grant) {
    for (Asked& request : asked)
      if (request.Answered) {
        if (grant) granted.insert(request.Permission);
        return std::exchange(request.Answered, {})(grant);
      }
  }
};

}  // namespace Tessary::Testing
