/*
 * Answers HTTP requests on a loopback port from one background thread, one connection at a time.
 * The status, body and request list are shared between that thread and the test, so each access
 * takes the mutex. The port is fixed before the thread starts, which lets Url read it without a
 * lock.
 */
#include "services/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

namespace Services::Testing {

LoopbackServer::LoopbackServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname below tells which one it was.
  address.sin_port = 0;
  ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(listener_, 8);
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  // The flag comes first so that the loop can end, and the listener is closed after the join
  // because the thread polls it until then.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

void LoopbackServer::Answer(int status, std::string body) {
  const std::scoped_lock lock(mutex_);
  status_ = status;
  body_ = std::move(body);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

void LoopbackServer::Serve() {
  while (!stopping_) {
    pollfd waiting{.fd = listener_, .events = POLLIN};
    // The 20 ms timeout bounds how long an idle server takes to notice the stop flag.
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    std::string request;
    char buffer[1024];
    // The headers may come in several pieces, so reading goes on until their closing blank line or
    // until the peer stops sending.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    std::string answer;
    {
      const std::scoped_lock lock(mutex_);
      // Recorded before the answer is sent, so a client that has its answer finds its request in
      // the list.
      requests_.push_back(request.substr(0, request.find("\r\n")));
      answer = fmt::format(
          "HTTP/1.1 {} Status\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
          "Connection: close\r\n\r\n{}",
          status_, body_.size(), body_);
    }
    ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    ::close(connection);
  }
}

}  // namespace Services::Testing
