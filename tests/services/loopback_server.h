#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Services::Testing {

/// An HTTP server on 127.0.0.1 at a free port, answering every request with the status and body set last.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void Answer(int status, std::string body);
  /// "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path = "/") const;
  /// The request lines received so far, such as "GET /config HTTP/1.1".
  std::vector<std::string> Requests() const;

 private:
  void Serve();

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace Services::Testing
