// The socket headers come before anything that includes windows.h.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "e2e/support/local_web_server.h"

#include <chrono>

namespace qlx::e2e {
namespace {

// The thread looks at the stop request at least this often while it waits for a connection.
constexpr long kAcceptSliceMs = 100;
// A client that connects but never finishes its request is given up after this long.
constexpr DWORD kRequestReadTimeoutMs = 5000;
// Reading stops once this many bytes have arrived, even when the head is unfinished; the request
// is still answered if it holds a line end.
constexpr size_t kLargestRequest = 16 * 1024;

// Whether the bytes so far hold a whole request head (the version check sends no body).
bool HeadComplete(const std::string& bytes) { return bytes.find("\r\n\r\n") != std::string::npos; }

// False when the client has gone: there is nothing to tell it.
bool SendAll(SOCKET connection, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, so the loop resends from where it stopped; a count of
    // zero or less means the connection failed.
    const int chunk = send(connection, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
    if (chunk <= 0) return false;
    sent += static_cast<size_t>(chunk);
  }
  return true;
}

}  // namespace

// Binds to port 0 on loopback and reads the chosen port back with getsockname. If any step fails,
// listener_ stays kNoSocket, so Listening() is false and no thread starts, while Winsock stays
// started for the destructor to clean up.
LocalWebServer::LocalWebServer() {
  WSADATA data;
  winsockStarted_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  if (!winsockStarted_) return;
  const SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener == INVALID_SOCKET) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // the system picks a free port
  int length = sizeof address;
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(listener, 4) != 0) {
    closesocket(listener);
    return;
  }
  listener_ = listener;
  port_ = ntohs(address.sin_port);
  // The thread starts last, after listener_ and port_ are set, because Run reads listener_ without
  // the lock.
  thread_ = std::thread([this] { Run(); });
}

LocalWebServer::~LocalWebServer() {
  Stop();
  if (winsockStarted_) WSACleanup();
}

std::string LocalWebServer::Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

// Serve and ServeDripping each reset the other's timing field, so a delay and dripping never
// combine.
void LocalWebServer::Serve(std::string page, unsigned delayMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  page_ = std::move(page);
  delayMs_ = delayMs;
  byteIntervalMs_ = 0;
}

void LocalWebServer::ServeDripping(std::string page, unsigned byteIntervalMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  page_ = std::move(page);
  delayMs_ = 0;
  byteIntervalMs_ = byteIntervalMs;
}

int LocalWebServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

bool LocalWebServer::WaitForRequests(int count, unsigned timeoutMs) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return requests_ >= count; });
}

bool LocalWebServer::WaitForAnswers(int count, unsigned timeoutMs) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return answers_ >= count; });
}

// stopping_ is set under the lock and every waiter is woken, which ends a delayed or dripping
// answer early. The listener is closed only after the thread has joined, so Run never selects on a
// closed socket.
void LocalWebServer::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  if (listener_ != kNoSocket) {
    closesocket(static_cast<SOCKET>(listener_));
    listener_ = kNoSocket;
  }
}

void LocalWebServer::Run() {
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_) return;
    }
    fd_set readable;
    FD_ZERO(&readable);
    const SOCKET listener = static_cast<SOCKET>(listener_);
    FD_SET(listener, &readable);
    timeval slice{0, kAcceptSliceMs * 1000};
    // select waits at most kAcceptSliceMs for a connection; a timeout or an error loops back to
    // check stopping_.
    if (select(0, &readable, nullptr, nullptr, &slice) <= 0) continue;
    const SOCKET connection = accept(listener, nullptr, nullptr);
    if (connection == INVALID_SOCKET) continue;
    Answer(connection);
    closesocket(connection);
  }
}

void LocalWebServer::Answer(std::uintptr_t socketHandle) {
  const SOCKET connection = static_cast<SOCKET>(socketHandle);
  const DWORD readTimeout = kRequestReadTimeoutMs;
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&readTimeout), sizeof readTimeout);
  std::string request;
  char buffer[2048];
  // Reads until the blank line ends the head, the size cap is reached, the client closes, or the
  // SO_RCVTIMEO timeout makes recv fail.
  while (!HeadComplete(request) && request.size() < kLargestRequest) {
    const int read = recv(connection, buffer, sizeof buffer, 0);
    if (read <= 0) break;
    request.append(buffer, static_cast<size_t>(read));
  }
  if (request.find("\r\n") == std::string::npos) return;  // no request line: not a request

  std::string page;
  unsigned delayMs = 0;
  unsigned byteIntervalMs = 0;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    ++requests_;
    // The page and the timing are copied under the lock, so a concurrent Serve changes only later
    // requests.
    page = page_;
    delayMs = delayMs_;
    byteIntervalMs = byteIntervalMs_;
  }
  changed_.notify_all();
  if (delayMs > 0) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The wait returns true only when stopping_ is set, so a stop during the delay returns without
    // sending or counting an answer.
    if (changed_.wait_for(lock, std::chrono::milliseconds(delayMs), [&] { return stopping_; })) return;
  }
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                           std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n";
  if (byteIntervalMs == 0) {
    SendAll(connection, head + page);
  } else if (SendAll(connection, head)) {
    for (const char byte : page) {
      std::unique_lock<std::mutex> lock(mutex_);
      if (changed_.wait_for(lock, std::chrono::milliseconds(byteIntervalMs), [&] { return stopping_; })) return;
      // The lock is released before each send, so a slow client does not block Serve or the waits.
      lock.unlock();
      if (!SendAll(connection, std::string(1, byte))) break;
    }
  }
  // answers_ counts an answer even when a send failed, as long as the server did not stop.
  shutdown(connection, SD_SEND);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++answers_;
  }
  changed_.notify_all();
}

}  // namespace qlx::e2e
