/*
 * Saves a PNG into an album folder, with the file work on a worker and the answer brought back
 * through the gate. `SavePng` writes a journal line, refuses a bad album name early, and otherwise
 * hands the picture to the worker. Both paths end in the same `answer` closure, which writes the
 * second journal line and then calls `done`.
 */
#include "services/desktop/pictures_gallery.h"

#include "platform/pictures_folder.h"
#include "services/desktop/answer_gate.h"
#include "services/runtime/service_hub.h"

namespace Services {

PicturesGallery::PicturesGallery(ServiceHub& hub) : hub_(hub), gate_(AnswerGate::Open(hub.Answers())) {}

// Answers hold `this`, so the gate is closed before any member goes.
PicturesGallery::~PicturesGallery() { gate_->Close(); }

void PicturesGallery::SavePng(std::string png, std::string title, std::string album,
                              std::function<void(const PictureOutcome&)> done) {
  // Written before the album is checked, so a refused request has its line too. The size has to be
  // read here, as `png` is moved into the task below.
  hub_.GetJournal().Write(
      {.Service = "device", .Call = "saveImage", .Name = title, .Params = {{"album", album}, {"bytes", png.size()}}});
  auto answer = [this, done = std::move(done)](PictureOutcome outcome) {
    // Journals the name the file really got: with "Sunset" taken, that is "Sunset (2).png". A
    // failed save leaves the name empty and explains itself in the message.
    hub_.GetJournal().Write({.Service = "device",
                             .Call = "imageSaved",
                             .Name = outcome.Saved ? outcome.Path.filename().string() : std::string(),
                             .Params = {{"saved", outcome.Saved}, {"message", outcome.Message}}});
    if (done) done(outcome);
  };
  // The album becomes one folder name under the pictures folder, so the name is checked before any
  // path is built from it.
  if (!Platform::IsPlainFileName(album)) {
    gate_->PostLater([answer, album] { answer({.Message = "not an album name: " + album}); }, 0);
    return;
  }
  // The folder is looked up now, on the main thread, where the environment is read.
  const std::filesystem::path folder = Platform::PicturesFolder() / album;
  worker_.Run([this, gate = gate_, answer, folder, png = std::move(png), title = std::move(title)] {
    const auto saved = Platform::SaveNewPicture(hub_.Files(), folder, title, ".png", png);
    PictureOutcome outcome{.Saved = saved.Ok(), .Path = saved.Value};
    // EINVAL while opening the file is reported as a bad title; every other failure keeps the file
    // layer's own description.
    if (!saved.Ok())
      outcome.Message = saved.Status.Code == EINVAL && saved.Status.Failed == Platform::FileOperation::Open
                            ? "not a picture title: " + title
                            : saved.Status.Describe();
    gate->Post([answer, outcome] { answer(outcome); });
  });
}

}  // namespace Services
