#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/runtime/answer_queue.h"

namespace Services {

struct HttpResponse {
  /// An HTTP status was received; `Status` then holds it.
  bool Received = false;
  long Status = 0;
  std::string Body;
  /// Why nothing was received, or empty.
  std::string Error;

  bool Ok() const { return Received && Status >= 200 && Status < 300; }
};

/// HTTP GETs on worker threads. Only http and https are followed, redirects included; the body is capped at
/// `MaximumBodyBytes`. Each answer runs on the main thread through the answer queue, on a later frame.
/// Destruction cancels what is running and waits for the workers.
class HttpClient {
 public:
  static constexpr std::size_t MaximumBodyBytes = 8u << 20;

  explicit HttpClient(AnswerQueue& answers) : answers_(answers) {}
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  void Get(std::string url, double timeoutSeconds, std::function<void(HttpResponse)> done);
  /// Requests still running.
  std::size_t Running() const;

 private:
  struct Request {
    std::thread Worker;
    std::atomic<bool> Done = false;
  };

  void Reap();

  AnswerQueue& answers_;
  std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Request>> requests_;
};

/// The GET itself, on the calling thread; `stop` cuts it short.
HttpResponse HttpGetNow(const std::string& url, double timeoutSeconds, const std::atomic<bool>& stop);

}  // namespace Services
