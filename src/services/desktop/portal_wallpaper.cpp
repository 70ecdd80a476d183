/*
 * Sets the wallpaper in two steps on a worker: the picture is written to a file, then the portal
 * is given that file's path. Every way out, whether a missing portal, a file error or the portal's
 * reply, goes through the gate to one `answer` closure. That closure writes the closing journal
 * line and then calls `done`, so each outcome is journaled in the same form.
 */
#include "services/desktop/portal_wallpaper.h"

#include "platform/wallpaper_portal.h"
#include "services/desktop/answer_gate.h"
#include "services/desktop/desktop_bus.h"
#include "services/runtime/service_hub.h"

namespace Services {
namespace {

// `Failed` leaves the switch for the last return, which also catches a value outside the
// enumeration.
WallpaperAnswer::State StateOf(Platform::WallpaperResult result) {
  switch (result) {
    case Platform::WallpaperResult::Set: return WallpaperAnswer::State::Set;
    case Platform::WallpaperResult::Unsupported: return WallpaperAnswer::State::Unsupported;
    case Platform::WallpaperResult::Cancelled: return WallpaperAnswer::State::Cancelled;
    case Platform::WallpaperResult::Failed: break;
  }
  return WallpaperAnswer::State::Failed;
}

}  // namespace

PortalWallpaper::PortalWallpaper(ServiceHub& hub)
    : hub_(hub), gate_(AnswerGate::Open(hub.Answers())), portal_(DesktopBus::Wallpaper()) {}

// The closures posted through the gate use `this` for the journal, so it is closed before the
// members are destroyed.
PortalWallpaper::~PortalWallpaper() { gate_->Close(); }

void PortalWallpaper::SetPng(std::string png, std::function<void(const WallpaperAnswer&)> done) {
  hub_.GetJournal().Write({.Service = "device", .Call = "setWallpaper", .Params = {{"bytes", png.size()}}});
  auto answer = [this, done = std::move(done)](WallpaperAnswer outcome) {
    hub_.GetJournal().Write({.Service = "device",
                             .Call = "wallpaperSet",
                             .Params = {{"set", outcome.IsSet()}, {"message", outcome.Message}}});
    if (done) done(outcome);
  };
  // Without a portal nothing is written to disk; the answer still goes through the gate instead of
  // being called from here.
  if (!portal_) {
    gate_->PostLater(
        [answer] { answer({.Result = WallpaperAnswer::State::Unsupported, .Message = UnsupportedMessage}); }, 0);
    return;
  }
  // The name is fixed, so a new request writes over the picture of the one before.
  const std::filesystem::path file = hub_.Folders().Data / FileName;
  worker_.Run([this, gate = gate_, answer, file, png = std::move(png), portal = portal_] {
    // The folder may not exist yet, and the write needs it. A failure here or in the write ends
    // the task before the portal is asked, so the portal is given only a file that was written
    // successfully.
    if (const auto made = hub_.Files().CreateFolders(file.parent_path()); !made.Ok()) {
      gate->Post([answer, made] { answer({.Result = WallpaperAnswer::State::Failed, .Message = made.Describe()}); });
      return;
    }
    if (const auto written = hub_.Files().WriteFileDurably(file, png); !written.Ok()) {
      gate->Post(
          [answer, written] { answer({.Result = WallpaperAnswer::State::Failed, .Message = written.Describe()}); });
      return;
    }
    // The callback keeps its own copies of the gate and the answer, so it does not depend on the
    // task still running when the portal replies.
    portal->SetFile(file, [gate, answer](const Platform::WallpaperOutcome& outcome) {
      WallpaperAnswer result{.Result = StateOf(outcome.Result), .Message = outcome.Message};
      // Replaces the portal's own text, so that this case reads the same as having no portal at
      // all.
      if (result.Result == WallpaperAnswer::State::Unsupported) result.Message = UnsupportedMessage;
      gate->Post([answer, result] { answer(result); });
    });
  });
}

}  // namespace Services
