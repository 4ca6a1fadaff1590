// The WinINet client against a server of the test's own on loopback, and the sorting of WinINet's
// error codes into a connection that did not come about, an answer that came too late, and the rest.
#include <windows.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "loopback_http_server.h"
#include "platform/win32/win32_web_client.h"

namespace qlx::platform::win32 {
namespace {

using std::chrono::milliseconds;
using testing::LoopbackHttpServer;
using Outcome = WebPage::Outcome;

// Bytes a text-minded reader would spoil: NULs, bytes above 0x7F, a CR LF pair.
std::string BinaryBody() {
  std::string body("v3.4\0\x80\xFF\r\n", 9);
  for (int value = 0; value < 256; ++value) body.push_back(static_cast<char>(value));
  return body;
}

// Longer than several of the client's reads, and different at every position that a wrong offset
// would show.
std::string LongBody(size_t size) {
  std::string body(size, '\0');
  for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return body;
}

class Win32WebClientTest : public ::testing::Test {
 protected:
  WebPage Get(const std::string& url, int receiveTimeoutMs = 2000, size_t maxBodyBytes = 1 << 20) {
    return client_.Get(WebRequest{url, receiveTimeoutMs, maxBodyBytes});
  }

  testing::WinsockSession winsock_;
  Win32WebClient client_;
};

TEST_F(Win32WebClientTest, SuccessStatusGivesTheBodyByteForByte) {
  LoopbackHttpServer server(LoopbackHttpServer::Response(200, BinaryBody()));
  const WebPage page = Get(server.Address("/files/version.txt?lang=ru&x=1"));
  EXPECT_EQ(page.outcome, Outcome::Received);
  EXPECT_EQ(page.body, BinaryBody());
  ASSERT_EQ(server.RequestHeads().size(), 1u);
  const std::string head = server.RequestHeads()[0];
  EXPECT_EQ(head.substr(0, head.find("\r\n")), "GET /files/version.txt?lang=ru&x=1 HTTP/1.1");
  EXPECT_NE(head.find("User-Agent: Quillox\r\n"), std::string::npos) << head;
}

TEST_F(Win32WebClientTest, StatusDecidesBetweenReceivedAndOtherError) {
  struct Case {
    int status;
    Outcome outcome;
  };
  for (const Case& c : {Case{204, Outcome::Received}, Case{299, Outcome::Received}, Case{404, Outcome::OtherError},
                        Case{500, Outcome::OtherError}}) {
    SCOPED_TRACE(c.status);
    // 204 carries no body; the others carry one that an error status must not hand on.
    LoopbackHttpServer server(LoopbackHttpServer::Response(c.status, c.status == 204 ? "" : "page"));
    const WebPage page = Get(server.Address("/"));
    EXPECT_EQ(page.outcome, c.outcome);
    EXPECT_EQ(page.body, c.outcome == Outcome::Received && c.status != 204 ? "page" : "");
  }
}

TEST_F(Win32WebClientTest, BodyIsCutAtTheCap) {
  const std::string body = LongBody(100000);
  LoopbackHttpServer server(LoopbackHttpServer::Response(200, body));
  struct Case {
    size_t cap;
    size_t expected;
  };
  for (const Case& c : {Case{0, 0}, Case{1000, 1000}, Case{40000, 40000}, Case{100000, 100000}, Case{200000, 100000}}) {
    SCOPED_TRACE(c.cap);
    const WebPage page = Get(server.Address("/"), 2000, c.cap);
    EXPECT_EQ(page.outcome, Outcome::Received);
    EXPECT_EQ(page.body, body.substr(0, c.expected));
  }
}

TEST_F(Win32WebClientTest, ServerThatAnswersTooLateIsAnAnswerTimeOut) {
  LoopbackHttpServer server(LoopbackHttpServer::Response(200, "late"), milliseconds(3000));
  const WebPage page = Get(server.Address("/"), 2000);
  EXPECT_EQ(page.outcome, Outcome::AnswerTimedOut);
  EXPECT_EQ(page.body, "");
}

TEST_F(Win32WebClientTest, ARequestStillUnderWayAtItsDeadlineIsGivenUp) {
  // The answer would come in time for the receive time-out, but not for the deadline.
  const milliseconds answerDelay(5000);
  LoopbackHttpServer server(LoopbackHttpServer::Response(200, "late"), answerDelay);
  const std::string address = server.Address("/");
  WebRequest request{address, 10000};
  request.deadlineMs = 1000;
  const auto start = std::chrono::steady_clock::now();
  const WebPage page = client_.Get(request);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(page.outcome, Outcome::DeadlinePassed);
  EXPECT_EQ(page.body, "");
  EXPECT_LT(waited, answerDelay) << "the request waited for the late answer";
}

TEST_F(Win32WebClientTest, NobodyListeningCouldNotConnect) {
  const std::uint16_t port = testing::UnusedLoopbackPort();
  EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(port) + "/").outcome, Outcome::CouldNotConnect);
}

TEST_F(Win32WebClientTest, UnresolvableNameCouldNotConnect) {
  EXPECT_EQ(Get("http://no-such-host.invalid/").outcome, Outcome::CouldNotConnect);
}

TEST_F(Win32WebClientTest, AddressesTheClientCannotUseAreOtherError) {
  for (const char* url : {"", "not an address", "ftp://127.0.0.1/file", "http:///no-host"}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(Get(url).outcome, Outcome::OtherError);
  }
}

TEST(OutcomeOfFailedCallTest, TimeOutsBeforeAndAfterConnectingAndTheOtherFailures) {
  struct Case {
    unsigned long error;
    bool connected;
    long long waitedMs;
    int receiveTimeoutMs;
    Outcome outcome;
  };
  const Case cases[] = {
      // A time-out is the connecting's until the server is reached, then the answer's.
      {ERROR_INTERNET_TIMEOUT, false, 21000, 2000, Outcome::CouldNotConnect},
      {ERROR_INTERNET_TIMEOUT, false, 10, 2000, Outcome::CouldNotConnect},
      {ERROR_INTERNET_TIMEOUT, true, 2001, 2000, Outcome::AnswerTimedOut},
      {ERROR_INTERNET_TIMEOUT, true, 10, 2000, Outcome::AnswerTimedOut},
      // An abort once the receive time-out has run out is that time-out; earlier, the connection broke.
      {ERROR_INTERNET_CONNECTION_ABORTED, true, 2003, 2000, Outcome::AnswerTimedOut},
      {ERROR_INTERNET_CONNECTION_ABORTED, true, 2000, 2000, Outcome::AnswerTimedOut},
      {ERROR_INTERNET_CONNECTION_ABORTED, true, 1999, 2000, Outcome::CouldNotConnect},
      {ERROR_INTERNET_CONNECTION_ABORTED, true, 5000, 0, Outcome::CouldNotConnect},
      {ERROR_INTERNET_CONNECTION_ABORTED, false, 5000, 2000, Outcome::CouldNotConnect},
      {ERROR_INTERNET_CONNECTION_RESET, true, 5000, 2000, Outcome::CouldNotConnect},
      {ERROR_INTERNET_CANNOT_CONNECT, false, 21000, 2000, Outcome::CouldNotConnect},
      {ERROR_INTERNET_NAME_NOT_RESOLVED, false, 0, 2000, Outcome::CouldNotConnect},
      {ERROR_INTERNET_DISCONNECTED, false, 0, 2000, Outcome::CouldNotConnect},
      {ERROR_INTERNET_SERVER_UNREACHABLE, false, 0, 2000, Outcome::CouldNotConnect},
      {ERROR_INTERNET_INVALID_URL, false, 0, 2000, Outcome::OtherError},
      {ERROR_INTERNET_UNRECOGNIZED_SCHEME, false, 0, 2000, Outcome::OtherError},
      {ERROR_HTTP_INVALID_SERVER_RESPONSE, true, 0, 2000, Outcome::OtherError},
      {ERROR_INTERNET_SEC_CERT_DATE_INVALID, true, 0, 2000, Outcome::OtherError},
      {ERROR_NOT_ENOUGH_MEMORY, false, 0, 2000, Outcome::OtherError},
      {ERROR_SUCCESS, false, 0, 2000, Outcome::OtherError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.error << (c.connected ? " connected" : " not connected") << " after "
                                      << c.waitedMs << " of " << c.receiveTimeoutMs << " ms");
    EXPECT_EQ(OutcomeOfFailedCall(c.error, c.connected, c.waitedMs, c.receiveTimeoutMs), c.outcome);
  }
}

}  // namespace
}  // namespace qlx::platform::win32
