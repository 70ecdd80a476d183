/*
 * Runs each GET with libcurl on its own thread and sends the response back through the answer
 * queue. Get starts the worker, HttpGetNow does the blocking transfer, and the finished thread is
 * joined by the Reap of a later Get or by the destructor. A shared stop flag, polled by the
 * progress callback, ends transfers early.
 */
#include "services/runtime/http_client.h"

#include <mutex>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/time/time.h"

namespace Services {
namespace {

struct Transfer {
  std::string body;
  bool tooLong = false;
  const std::atomic<bool>* stop;
};

// Returning fewer bytes than were offered makes libcurl abort the transfer. The limit is 8388608
// bytes: with 8388600 held, a chunk of 8 still fits and one of 9 is refused whole.
size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer.body.size() + bytes > HttpClient::MaximumBodyBytes) {
    transfer.tooLong = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// A nonzero answer makes libcurl abort, which is how the stop flag reaches a running transfer.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

// Several workers may arrive here together; call_once lets one initialise libcurl while the others
// wait.
void InitialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpResponse HttpGetNow(const std::string& url, double timeoutSeconds, const std::atomic<bool>& stop) {
  InitialiseOnce();
  HttpResponse response;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    response.Error = "cannot start a request";
    return response;
  }
  Transfer transfer{.stop = &stop};
  char error[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for timeouts, which is needed with transfers on several
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Seconds become whole milliseconds, 2.5 giving 2500; libcurl takes 0 as no time limit.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  // Without this libcurl does not call Progress, and the stop flag would go unnoticed.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
  const CURLcode code = curl_easy_perform(handle);
  if (code != CURLE_OK) {
    response.Error = transfer.tooLong ? "the answer is too long" : (error[0] ? error : curl_easy_strerror(code));
    return response;
  }
  // Any HTTP status counts as received: a 404 comes here too, with Ok() false.
  response.Received = true;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.Status);
  response.Body = std::move(transfer.body);
  return response;
}

// The flag is set before the joins so that running transfers end early. Workers never take mutex_,
// so holding it while joining cannot deadlock.
HttpClient::~HttpClient() {
  stopping_->store(true);
  const std::scoped_lock lock(mutex_);
  for (auto& request : requests_)
    if (request->Worker.joinable()) request->Worker.join();
}

void HttpClient::Get(std::string url, double timeoutSeconds, std::function<void(HttpResponse)> done) {
  Reap();
  auto request = std::make_unique<Request>();
  // The request lives on the heap, so this pointer stays valid when the vector grows or moves its
  // elements.
  Request* raw = request.get();
  // Read on the calling thread and passed along, so the answer runs in a later frame however fast
  // the transfer is.
  const std::uint64_t frame = Engine::Time::FrameCount();
  raw->Worker = std::thread(
      [this, raw, frame, url = std::move(url), timeoutSeconds, done = std::move(done), stopping = stopping_]() mutable {
        HttpResponse response = HttpGetNow(url, timeoutSeconds, *stopping);
        // Once stopping, the response is dropped and `done` is not called.
        if (!stopping->load())
          answers_.PostFromAnyThread(
              [done = std::move(done), response = std::move(response)]() mutable { done(std::move(response)); }, frame);
        // Set as the worker's last step, so the join in Reap hardly waits.
        raw->Done = true;
      });
  const std::scoped_lock lock(mutex_);
  requests_.push_back(std::move(request));
}

std::size_t HttpClient::Running() const {
  const std::scoped_lock lock(mutex_);
  std::size_t running = 0;
  for (const auto& request : requests_) running += request->Done ? 0 : 1;
  return running;
}

void HttpClient::Reap() {
  const std::scoped_lock lock(mutex_);
  std::erase_if(requests_, [](std::unique_ptr<Request>& request) {
    if (!request->Done) return false;
    request->Worker.join();
    return true;
  });
}

}  // namespace Services
