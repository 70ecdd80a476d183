/*
 * Asks the desktop portal over D-Bus to set a wallpaper and turns its two-step answer into one
 * callback. SetFile files a request under the path it foresees, then makes the asynchronous call.
 * The method reply brings just the request handle or an error; the outcome follows as a Response
 * signal, which the match handler looks up by path. Signal, call error and bus loss all end in
 * Pending::Finish, where the first to arrive answers and the rest do nothing. The callbacks share
 * the Pending table, so its mutex guards it between the calling thread and the bus's.
 */
#include "platform/wallpaper_portal.h"

#include <sdbus-c++/sdbus-c++.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/desktop.h"

namespace Platform {
namespace {

constexpr const char* WallpaperInterface = "org.freedesktop.portal.Wallpaper";
constexpr const char* RequestInterface = "org.freedesktop.portal.Request";

/// The request path the portal makes for `token` from a caller of unique name `sender` (":1.42" → "1_42").
std::string RequestPath(std::string sender, const std::string& token) {
  if (!sender.empty() && sender.front() == ':') sender.erase(0, 1);
  for (char& c : sender)
    if (c == '.') c = '_';
  return "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
}

}  // namespace

/// The requests waiting for their Response, by request path. A request may be known under two paths when the
/// portal chose another than the one foreseen.
struct WallpaperPortal::Pending : std::enable_shared_from_this<Pending> {
  struct Request {
    std::function<void(WallpaperOutcome)> Done;
    // Guarded by the Mutex of Pending; goes from false to true once and is not reset.
    bool Finished = false;
  };

  std::mutex Mutex;
  std::map<std::string, std::shared_ptr<Request>> ByPath;

  void Add(const std::string& path, std::shared_ptr<Request> request) {
    std::lock_guard lock(Mutex);
    // The reply that names a second path can come after the Response has finished the request.
    // Adding the path then would leave an entry that nothing erases.
    if (!request->Finished) ByPath[path] = std::move(request);
  }

  /// Runs the request's answer once, outside the lock, and forgets every path of it.
  static void Finish(const std::shared_ptr<Pending>& pending, const std::shared_ptr<Request>& request,
                     WallpaperOutcome outcome) {
    // Filled under the lock but called after it is released, so a callback that calls SetFile
    // again can take the mutex without a deadlock.
    std::function<void(WallpaperOutcome)> done;
    {
      std::lock_guard lock(pending->Mutex);
      if (request->Finished) return;
      request->Finished = true;
      done = std::move(request->Done);
      // Compares the request and not the path, so an entry under a second path goes too.
      std::erase_if(pending->ByPath, [&](const auto& entry) { return entry.second == request; });
    }
    if (done) done(std::move(outcome));
  }

  void FailAll(const std::string& message) {
    // Collected first, because Finish takes the same non-recursive mutex and erases from ByPath,
    // which would break the loop over it. A request under two paths is listed once.
    std::vector<std::shared_ptr<Request>> requests;
    {
      std::lock_guard lock(Mutex);
      for (const auto& [path, request] : ByPath)
        if (std::find(requests.begin(), requests.end(), request) == requests.end()) requests.push_back(request);
    }
    for (const auto& request : requests)
      Finish(shared_from_this(), request, {.Result = WallpaperResult::Failed, .Message = message});
  }

  std::shared_ptr<Request> Find(const std::string& path) {
    std::lock_guard lock(Mutex);
    const auto found = ByPath.find(path);
    return found == ByPath.end() ? nullptr : found->second;
  }
};

WallpaperPortal::WallpaperPortal(std::shared_ptr<SessionBus> bus)
    : bus_(std::move(bus)), pending_(std::make_shared<Pending>()) {
  if (!bus_) return;
  try {
    portal_ = sdbus::createProxy(bus_->Connection(), ServiceName, ObjectPath);
    // Listens to the Response signals of the whole interface, before any request exists; one whose
    // path is not in the table is ignored. The handler shares ownership of the table and does not
    // use `this`.
    match_ = bus_->Connection().addMatch(
        std::string("type='signal',interface='") + RequestInterface + "',member='Response'",
        [pending = pending_](sdbus::Message& message) {
          const auto request = pending->Find(message.getPath());
          if (!request) return;
          std::uint32_t response = 2;
          try {
            message >> response;
          } catch (const sdbus::Error&) {  // NOLINT(bugprone-empty-catch)
            // An answer that cannot be read counts as anything else.
          }
          // 0: done; 1: the user said no; 2: anything else.
          if (response == 0)
            Pending::Finish(pending, request, {.Result = WallpaperResult::Set});
          else if (response == 1)
            Pending::Finish(pending, request,
                            {.Result = WallpaperResult::Cancelled, .Message = "cancelled by the user"});
          else
            Pending::Finish(pending, request,
                            {.Result = WallpaperResult::Failed, .Message = "the desktop portal could not set it"});
        });
  } catch (const sdbus::Error&) {
    // The proxy may exist already when addMatch throws. Without the match no Response would be
    // heard, so it is dropped and SetFile answers as it does without a bus.
    portal_.reset();
    return;
  }
  // A request whose answer can no longer come fails rather than waits for ever.
  bus_->WhenLost([weak = std::weak_ptr<Pending>(pending_)] {
    // A weak pointer, so that the bus's callback does not keep the table alive after the portal
    // and its pending calls are gone.
    if (const auto pending = weak.lock()) pending->FailAll("the session bus went away");
  });
}

WallpaperPortal::~WallpaperPortal() {
  // Both were made on the bus's connection, so they go before the members, and with them bus_, are
  // released.
  match_.reset();
  portal_.reset();
}

void WallpaperPortal::SetFile(const std::filesystem::path& file, std::function<void(WallpaperOutcome)> done) {
  if (!portal_) {
    if (done) done({.Result = WallpaperResult::Unsupported, .Message = "no session bus"});
    return;
  }
  // FailAll reaches just the requests already in the table, so one made after the loss is answered
  // here.
  if (!bus_->Connected()) {
    if (done) done({.Result = WallpaperResult::Failed, .Message = "the session bus went away"});
    return;
  }
  auto request = std::make_shared<Pending::Request>();
  request->Done = std::move(done);
  // The counter gives successive requests different tokens: the first is "tessary1", and for the
  // unique name ":1.42" its path ends in "/1_42/tessary1".
  const std::string token = "tessary" + std::to_string(++counter_);
  // Foreseen before the call, so that an answer that comes at once is not missed.
  const std::string expected = RequestPath(bus_->UniqueName(), token);
  pending_->Add(expected, request);
  std::map<std::string, sdbus::Variant> options;
  // The portal builds the request path from this token, which is what makes `expected`
  // predictable.
  options["handle_token"] = sdbus::Variant(token);
  options["show-preview"] = sdbus::Variant(false);
  options["set-on"] = sdbus::Variant(std::string("both"));
  try {
    // Returns without waiting. The reply handler holds the table and the request by shared
    // pointer, so it needs nothing from this object.
    portal_->callMethodAsync("SetWallpaperURI")
        .onInterface(WallpaperInterface)
        .withArguments(std::string(), Desktop::FileUrl(file), options)
        .uponReplyInvoke(
            [pending = pending_, request, expected](const sdbus::Error* error, const sdbus::ObjectPath& handle) {
              if (error) {
                // Tells a desktop that lacks the service from one whose call failed.
                const bool missing = IsMissingService(error->getName());
                Pending::Finish(pending, request,
                                {.Result = missing ? WallpaperResult::Unsupported : WallpaperResult::Failed,
                                 .Message = missing ? "no desktop portal for wallpapers" : error->getMessage()});
                return;
              }
              if (handle != expected) pending->Add(handle, request);
            });
  } catch (const sdbus::Error& error) {
    // When the call itself throws, the request is finished here, on the calling thread.
    Pending::Finish(pending_, request, {.Result = WallpaperResult::Failed, .Message = error.getMessage()});
  }
}

}  // namespace Platform
