#include "loopback_http_server.h"

#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <utility>

namespace qlx::testing {
namespace {

// Binds a new TCP socket to 127.0.0.1 on a port the system picks; the port comes back in `port`.
SOCKET BindLoopback(std::uint16_t& port) {
  const SOCKET socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (socket == INVALID_SOCKET) return INVALID_SOCKET;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  int length = sizeof address;
  if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    closesocket(socket);
    return INVALID_SOCKET;
  }
  port = ntohs(address.sin_port);
  return socket;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string response, std::chrono::milliseconds delay)
    : response_(std::move(response)), delay_(delay) {
  listener_ = BindLoopback(port_);
  if (listener_ == INVALID_SOCKET || listen(listener_, SOMAXCONN) != 0) {
    ADD_FAILURE() << "the test server cannot listen, error " << WSAGetLastError();
    return;
  }
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  stopping_.notify_all();
  // Closing the listener ends the accept the thread waits in.
  if (listener_ != INVALID_SOCKET) closesocket(listener_);
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::RequestHeads() {
  std::lock_guard lock(mutex_);
  return heads_;
}

std::string LoopbackHttpServer::Response(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " Scripted\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

void LoopbackHttpServer::Serve() {
  for (;;) {
    const SOCKET connection = accept(listener_, nullptr, nullptr);
    if (connection == INVALID_SOCKET) return;  // the listener was closed: the server stops
    Answer(connection);
    closesocket(connection);
  }
}

void LoopbackHttpServer::Answer(SOCKET connection) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    const int received = recv(connection, buffer, sizeof buffer, 0);
    if (received <= 0) return;  // the client gave up before its request was complete
    head.append(buffer, static_cast<size_t>(received));
  }
  head.resize(head.find("\r\n\r\n") + 2);
  {
    std::unique_lock lock(mutex_);
    heads_.push_back(head);
    // A stopping server skips the rest of the delay, so that a test never waits it out.
    if (stopping_.wait_for(lock, delay_, [this] { return stop_; })) return;
  }
  size_t sent = 0;
  while (sent < response_.size()) {
    const int count = send(connection, response_.data() + sent, static_cast<int>(response_.size() - sent), 0);
    if (count <= 0) return;  // the client has closed its end (it timed out); nothing more to say
    sent += static_cast<size_t>(count);
  }
}

std::uint16_t UnusedLoopbackPort() {
  std::uint16_t port = 0;
  const SOCKET socket = BindLoopback(port);
  if (socket == INVALID_SOCKET) {
    ADD_FAILURE() << "no loopback port can be bound, error " << WSAGetLastError();
    return 0;
  }
  closesocket(socket);
  return port;
}

WinsockSession::WinsockSession() {
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) ADD_FAILURE() << "the sockets library does not start";
}

WinsockSession::~WinsockSession() { WSACleanup(); }

}  // namespace qlx::testing
