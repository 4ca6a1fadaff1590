#pragma once
// A small HTTP server on 127.0.0.1 for the new-version check: it listens on a port the system picks,
// answers every request with the page it was last told to serve (late, when asked to), and counts
// the requests that reached it. One connection at a time on a thread of its own; Stop (or the
// destructor) closes the port, after which connections to it are refused.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace qlx::e2e {

class LocalWebServer {
 public:
  // Starts listening; Listening() tells whether that worked.
  LocalWebServer();
  ~LocalWebServer();
  LocalWebServer(const LocalWebServer&) = delete;
  LocalWebServer& operator=(const LocalWebServer&) = delete;

  bool Listening() const { return listener_ != kNoSocket; }
  int Port() const { return port_; }
  // "http://127.0.0.1:<port>/".
  std::string Address() const;

  // What the following requests get: a 200 answer carrying `page` as it is, sent `delayMs` after the
  // request has been read.
  void Serve(std::string page, unsigned delayMs = 0);
  // What the following requests get: the head of a 200 answer at once, then `page` one byte every
  // `byteIntervalMs`, until it is all sent, the client has gone, or the server stops.
  void ServeDripping(std::string page, unsigned byteIntervalMs);

  // Requests read so far (a connection that sent no request line does not count).
  int Requests() const;
  // Waits up to `timeoutMs` until at least `count` requests have been read.
  bool WaitForRequests(int count, unsigned timeoutMs) const;
  // Waits up to `timeoutMs` until at least `count` answers have been sent, a late one after its
  // delay (whether or not the client still listened).
  bool WaitForAnswers(int count, unsigned timeoutMs) const;

  // Closes the listening port and ends the thread; an answer still being delayed is dropped.
  void Stop();

 private:
  void Run();
  void Answer(std::uintptr_t connection);

  // A socket handle kept without the socket headers, which must come before windows.h wherever they
  // are included; the value of INVALID_SOCKET.
  static constexpr std::uintptr_t kNoSocket = ~std::uintptr_t{0};
  std::uintptr_t listener_ = kNoSocket;
  int port_ = 0;
  bool winsockStarted_ = false;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::string page_;
  unsigned delayMs_ = 0;
  unsigned byteIntervalMs_ = 0;
  int requests_ = 0;
  int answers_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace qlx::e2e
