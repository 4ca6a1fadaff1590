#pragma once
// One HTTP or HTTPS GET through the system's own client, without cookies and without a proxy, bounded
// by a deadline.
#include <cstddef>
#include <string>
#include <string_view>

namespace qlx::platform {

struct WebRequest {
  std::string_view url;
  // How long the client waits for the server's answer once connected.
  int receiveTimeoutMs = 2000;
  // The body is cut off here: a page is never read without bound.
  std::size_t maxBodyBytes = 1 << 20;
  // How long the attempt to connect may take.
  int connectTimeoutMs = 5000;
  // The whole request ends by then, however the server behaves (one that sends a byte now and then
  // never runs into the receive time-out). The caller's thread keeps its windows answering meanwhile.
  int deadlineMs = 10000;
};

struct WebPage {
  enum class Outcome {
    Received,         // a success status; `body` holds the bytes as sent (up to the cap)
    CouldNotConnect,  // no connection: the name did not resolve, nobody listens, the attempt to connect
                      // timed out, or the connection broke
    AnswerTimedOut,   // connected, but the server's answer did not come within the receive time-out
    DeadlinePassed,   // the request was still under way at its deadline and was given up
    OtherError,       // an error status, a malformed address, anything else
  };
  Outcome outcome = Outcome::OtherError;
  std::string body;
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual WebPage Get(const WebRequest& request) = 0;
};

}  // namespace qlx::platform
