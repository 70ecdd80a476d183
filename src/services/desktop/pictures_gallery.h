#pragma once

#include <memory>

#include "services/desktop/background_worker.h"

#include "services/clients/gallery_client.h"

namespace Services {

class AnswerGate;
class ServiceHub;

/// The gallery on the desktop: an album folder in the user's pictures folder. Pictures are written off the main
/// thread and never replace one already there; a title taken gets " (2)", " (3)" and so on. Each save is a journal
/// line of "device".
class PicturesGallery final : public GalleryClient {
 public:
  explicit PicturesGallery(ServiceHub& hub);
  ~PicturesGallery() override;

  void SavePng(std::string png, std::string title, std::string album,
               std::function<void(const PictureOutcome&)> done) override;

 private:
  ServiceHub& hub_;
  std::shared_ptr<AnswerGate> gate_;
  /// Last, so that it finishes its tasks while the rest is still there.
  BackgroundWorker worker_;
};

}  // namespace Services
