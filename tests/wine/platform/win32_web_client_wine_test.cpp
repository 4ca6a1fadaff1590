// The WinINet client against a server of the test's own on loopback, and the sorting of WinINet's
// error codes into socket failures and the rest.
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

TEST_F(Win32WebClientTest, ServerThatAnswersTooLateIsOtherError) {
  LoopbackHttpServer server(LoopbackHttpServer::Response(200, "late"), milliseconds(3000));
  const WebPage page = Get(server.Address("/"), 2000);
  EXPECT_EQ(page.outcome, Outcome::OtherError);
  EXPECT_EQ(page.body, "");
}

TEST_F(Win32WebClientTest, NobodyListeningIsSocketError) {
  const std::uint16_t port = testing::UnusedLoopbackPort();
  EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(port) + "/").outcome, Outcome::SocketError);
}

TEST_F(Win32WebClientTest, UnresolvableNameIsSocketError) {
  EXPECT_EQ(Get("http://no-such-host.invalid/").outcome, Outcome::SocketError);
}

TEST_F(Win32WebClientTest, AddressesTheClientCannotUseAreOtherError) {
  for (const char* url : {"", "not an address", "ftp://127.0.0.1/file", "http:///no-host"}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(Get(url).outcome, Outcome::OtherError);
  }
}

TEST(OutcomeOfInternetErrorTest, SocketLevelFailuresApartFromTheRest) {
  struct Case {
    unsigned long error;
    Outcome outcome;
  };
  const Case cases[] = {
      {ERROR_INTERNET_NAME_NOT_RESOLVED, Outcome::SocketError},
      {ERROR_INTERNET_CANNOT_CONNECT, Outcome::SocketError},
      {ERROR_INTERNET_CONNECTION_ABORTED, Outcome::SocketError},
      {ERROR_INTERNET_CONNECTION_RESET, Outcome::SocketError},
      {ERROR_INTERNET_DISCONNECTED, Outcome::SocketError},
      {ERROR_INTERNET_SERVER_UNREACHABLE, Outcome::SocketError},
      {ERROR_INTERNET_TIMEOUT, Outcome::OtherError},
      {ERROR_INTERNET_INVALID_URL, Outcome::OtherError},
      {ERROR_INTERNET_UNRECOGNIZED_SCHEME, Outcome::OtherError},
      {ERROR_HTTP_INVALID_SERVER_RESPONSE, Outcome::OtherError},
      {ERROR_INTERNET_SEC_CERT_DATE_INVALID, Outcome::OtherError},
      {ERROR_NOT_ENOUGH_MEMORY, Outcome::OtherError},
      {ERROR_SUCCESS, Outcome::OtherError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(OutcomeOfInternetError(c.error), c.outcome);
  }
}

TEST(OutcomeOfFailedRequestTest, AbortAfterTheReceiveTimeOutIsThatTimeOut) {
  struct Case {
    unsigned long error;
    long long waitedMs;
    int receiveTimeoutMs;
    Outcome outcome;
  };
  const Case cases[] = {
      {ERROR_INTERNET_CONNECTION_ABORTED, 2003, 2000, Outcome::OtherError},
      {ERROR_INTERNET_CONNECTION_ABORTED, 2000, 2000, Outcome::OtherError},
      {ERROR_INTERNET_CONNECTION_ABORTED, 1999, 2000, Outcome::SocketError},
      {ERROR_INTERNET_CONNECTION_ABORTED, 5000, 0, Outcome::SocketError},
      {ERROR_INTERNET_CONNECTION_RESET, 5000, 2000, Outcome::SocketError},
      {ERROR_INTERNET_CANNOT_CONNECT, 21000, 2000, Outcome::SocketError},
      {ERROR_INTERNET_TIMEOUT, 10, 2000, Outcome::OtherError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.error << " after " << c.waitedMs << " of " << c.receiveTimeoutMs << " ms");
    EXPECT_EQ(OutcomeOfFailedRequest(c.error, c.waitedMs, c.receiveTimeoutMs), c.outcome);
  }
}

}  // namespace
}  // namespace qlx::platform::win32
