#pragma once
// A tiny HTTP server for the web client's tests: it listens on 127.0.0.1 on a port the system picks,
// answers each connection with the same scripted bytes (after an optional delay) and closes it.
#include <winsock2.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qlx::testing {

class LoopbackHttpServer {
 public:
  // `response` is sent as it stands, status line and headers included.
  explicit LoopbackHttpServer(std::string response, std::chrono::milliseconds delay = {});
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::uint16_t port() const { return port_; }
  // http://127.0.0.1:PORT followed by `path`.
  std::string Address(const std::string& path) const;
  // The request heads received so far: every line ends in CR LF; the blank line is left off.
  std::vector<std::string> RequestHeads();

  // A whole answer: status line, Content-Length and Connection: close, then the body.
  static std::string Response(int status, const std::string& body);

 private:
  void Serve();
  void Answer(SOCKET connection);

  std::string response_;
  std::chrono::milliseconds delay_;
  SOCKET listener_ = INVALID_SOCKET;
  std::uint16_t port_ = 0;
  std::mutex mutex_;
  std::condition_variable stopping_;
  bool stop_ = false;
  std::vector<std::string> heads_;
  std::thread thread_;
};

// A loopback port that nothing listens on: bound by the system's choice, then closed again.
std::uint16_t UnusedLoopbackPort();

// Starts the sockets library for the test program's lifetime.
class WinsockSession {
 public:
  WinsockSession();
  ~WinsockSession();
  WinsockSession(const WinsockSession&) = delete;
  WinsockSession& operator=(const WinsockSession&) = delete;
};

}  // namespace qlx::testing
