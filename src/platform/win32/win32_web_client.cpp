#include "platform/win32/win32_web_client.h"

#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/win32/answering_wait.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

constexpr wchar_t kUserAgent[] = L"Quillox";
constexpr DWORD kReadChunkBytes = 16 * 1024;
// How long past the deadline the window's thread still waits for the worker to come back.
constexpr std::uint32_t kDeadlineGraceMs = 500;

// The parts of an address that the connection and the request need.
struct AddressParts {
  INTERNET_SCHEME scheme = INTERNET_SCHEME_UNKNOWN;
  std::wstring host;
  INTERNET_PORT port = 0;
  std::wstring pathAndQuery;
};

bool CrackAddress(const std::wstring& address, AddressParts& parts) {
  URL_COMPONENTSW components{};
  components.dwStructSize = sizeof components;
  // Non-zero lengths with no buffers ask for pointers into `address` itself.
  components.dwHostNameLength = 1;
  components.dwUrlPathLength = 1;
  components.dwExtraInfoLength = 1;
  if (!InternetCrackUrlW(address.c_str(), static_cast<DWORD>(address.size()), 0, &components)) return false;
  parts.scheme = components.nScheme;
  parts.host.assign(components.lpszHostName ? components.lpszHostName : L"", components.dwHostNameLength);
  parts.port = components.nPort;
  parts.pathAndQuery.assign(components.lpszUrlPath ? components.lpszUrlPath : L"", components.dwUrlPathLength);
  if (components.lpszExtraInfo) parts.pathAndQuery.append(components.lpszExtraInfo, components.dwExtraInfoLength);
  if (parts.pathAndQuery.empty()) parts.pathAndQuery = L"/";
  return true;
}

WebPage Failure(WebPage::Outcome outcome) { return WebPage{outcome, {}}; }

// What the client reports of the request while it runs: whether it has reached the server yet.
struct RequestProgress {
  bool connected = false;
};

// Each of these comes only once a connection to the server exists (a new one, or one the client kept
// from an earlier request, which reports no connecting).
bool MeansConnected(DWORD status) {
  switch (status) {
    case INTERNET_STATUS_CONNECTED_TO_SERVER:
    case INTERNET_STATUS_SENDING_REQUEST:
    case INTERNET_STATUS_REQUEST_SENT:
    case INTERNET_STATUS_RECEIVING_RESPONSE:
    case INTERNET_STATUS_RESPONSE_RECEIVED:
      return true;
    default:
      return false;
  }
}

void CALLBACK OnRequestStatus(HINTERNET, DWORD_PTR context, DWORD status, LPVOID, DWORD) {
  if (context != 0 && MeansConnected(status)) reinterpret_cast<RequestProgress*>(context)->connected = true;
}

// The outcome of the WinINet call that has just failed without waiting for the server.
WebPage LastFailure(const RequestProgress& progress) {
  return Failure(OutcomeOfFailedCall(GetLastError(), progress.connected, 0, 0));
}

// The outcome of the WinINet call, started at `called`, that has just failed while waiting for the server.
WebPage LastFailureOfCallSince(std::chrono::steady_clock::time_point called, const RequestProgress& progress,
                               int receiveTimeoutMs) {
  const DWORD error = GetLastError();
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - called);
  return Failure(OutcomeOfFailedCall(error, progress.connected, waited.count(), receiveTimeoutMs));
}

void SetReceiveTimeout(HINTERNET handle, DWORD milliseconds) {
  // A refused option leaves the client's own time-out in force; the request still has an end.
  InternetSetOptionW(handle, INTERNET_OPTION_RECEIVE_TIMEOUT, &milliseconds, sizeof milliseconds);
}

void SetConnectTimeout(HINTERNET handle, DWORD milliseconds) {
  // As above: refused, the deadline still ends the request.
  InternetSetOptionW(handle, INTERNET_OPTION_CONNECT_TIMEOUT, &milliseconds, sizeof milliseconds);
}

// The request itself, on the worker thread. Every handle it makes, it closes; nothing here touches a
// window. Reading stops at the deadline, so a server that drips its page ends the request too.
WebPage Fetch(const WebRequest& request, std::chrono::steady_clock::time_point deadline) {
  const std::wstring address = Widen(request.url);
  AddressParts parts;
  if (!CrackAddress(address, parts) || parts.host.empty()) return Failure(WebPage::Outcome::OtherError);
  if (parts.scheme != INTERNET_SCHEME_HTTP && parts.scheme != INTERNET_SCHEME_HTTPS) {
    return Failure(WebPage::Outcome::OtherError);
  }
  const DWORD receiveTimeout = static_cast<DWORD>(std::max(request.receiveTimeoutMs, 0));

  // Made before the handles: the client reports to it until the last of them is closed.
  RequestProgress progress;
  const auto context = reinterpret_cast<DWORD_PTR>(&progress);

  const ScopedInternet session(InternetOpenW(kUserAgent, INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
  if (!session) return LastFailure(progress);
  SetReceiveTimeout(session.get(), receiveTimeout);
  SetConnectTimeout(session.get(), static_cast<DWORD>(std::max(request.connectTimeoutMs, 0)));
  // The handles made below inherit the callback. Refused, every time-out counts as one of connecting.
  InternetSetStatusCallbackW(session.get(), OnRequestStatus);

  const ScopedInternet connection(InternetConnectW(session.get(), parts.host.c_str(), parts.port, nullptr, nullptr,
                                                   INTERNET_SERVICE_HTTP, 0, context));
  if (!connection) return LastFailure(progress);

  DWORD flags = INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_UI;
  if (parts.scheme == INTERNET_SCHEME_HTTPS) flags |= INTERNET_FLAG_SECURE;
  const ScopedInternet page(
      HttpOpenRequestW(connection.get(), L"GET", parts.pathAndQuery.c_str(), nullptr, nullptr, nullptr, flags, context));
  if (!page) return LastFailure(progress);
  // Set on the request as well: Wine's client honours the time-out only there.
  SetReceiveTimeout(page.get(), receiveTimeout);

  const auto sending = std::chrono::steady_clock::now();
  if (!HttpSendRequestW(page.get(), nullptr, 0, nullptr, 0)) {
    return LastFailureOfCallSince(sending, progress, request.receiveTimeoutMs);
  }
  // The server has answered: whatever fails from here on, it was reached.
  progress.connected = true;

  DWORD status = 0;
  DWORD statusSize = sizeof status;
  if (!HttpQueryInfoW(page.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &statusSize, nullptr)) {
    return LastFailure(progress);
  }
  if (status < 200 || status > 299) return Failure(WebPage::Outcome::OtherError);

  WebPage result{WebPage::Outcome::Received, {}};
  while (result.body.size() < request.maxBodyBytes) {
    if (std::chrono::steady_clock::now() >= deadline) return Failure(WebPage::Outcome::DeadlinePassed);
    // Only what has arrived is read: a read of more waits until that much is in, however long the
    // server takes, and the deadline would be looked at again only then.
    DWORD available = 0;
    const auto waiting = std::chrono::steady_clock::now();
    if (!InternetQueryDataAvailable(page.get(), &available, 0, 0)) {
      return LastFailureOfCallSince(waiting, progress, request.receiveTimeoutMs);
    }
    if (available == 0) break;  // the whole body is in
    const std::size_t wanted = std::min<std::size_t>(
        {static_cast<std::size_t>(available), kReadChunkBytes, request.maxBodyBytes - result.body.size()});
    const std::size_t before = result.body.size();
    result.body.resize(before + wanted);
    DWORD read = 0;
    const auto reading = std::chrono::steady_clock::now();
    if (!InternetReadFile(page.get(), result.body.data() + before, static_cast<DWORD>(wanted), &read)) {
      return LastFailureOfCallSince(reading, progress, request.receiveTimeoutMs);
    }
    result.body.resize(before + read);
    if (read == 0) break;  // the whole body is in
  }
  return result;
}

}  // namespace

WebPage::Outcome OutcomeOfFailedCall(unsigned long error, bool connected, long long waitedMs, int receiveTimeoutMs) {
  switch (error) {
    case ERROR_INTERNET_TIMEOUT:
      return connected ? WebPage::Outcome::AnswerTimedOut : WebPage::Outcome::CouldNotConnect;
    case ERROR_INTERNET_CONNECTION_ABORTED:
      if (connected && receiveTimeoutMs > 0 && waitedMs >= receiveTimeoutMs) return WebPage::Outcome::AnswerTimedOut;
      return WebPage::Outcome::CouldNotConnect;
    case ERROR_INTERNET_NAME_NOT_RESOLVED:
    case ERROR_INTERNET_CANNOT_CONNECT:
    case ERROR_INTERNET_CONNECTION_RESET:
    case ERROR_INTERNET_DISCONNECTED:
    case ERROR_INTERNET_SERVER_UNREACHABLE:
      return WebPage::Outcome::CouldNotConnect;
    default:
      return WebPage::Outcome::OtherError;
  }
}

namespace {

// What the window's thread and the worker share. The worker writes `page` and ends; the window's
// thread reads it only once the worker has ended, and leaves it to the worker when it gives up first.
struct Exchange {
  std::string url;
  WebRequest request;
  std::chrono::steady_clock::time_point deadline;
  WebPage page;
};

DWORD WINAPI FetchOnWorker(void* parameter) {
  const std::unique_ptr<std::shared_ptr<Exchange>> handed(static_cast<std::shared_ptr<Exchange>*>(parameter));
  Exchange& exchange = **handed;
  exchange.page = Fetch(exchange.request, exchange.deadline);
  return 0;
}

}  // namespace

WebPage Win32WebClient::Get(const WebRequest& request) {
  auto exchange = std::make_shared<Exchange>();
  exchange->url = std::string(request.url);
  exchange->request = request;
  exchange->request.url = exchange->url;
  const std::uint32_t deadlineMs = static_cast<std::uint32_t>(std::max(request.deadlineMs, 0));
  exchange->deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);

  auto handed = std::make_unique<std::shared_ptr<Exchange>>(exchange);
  const ScopedHandle worker(CreateThread(nullptr, 0, FetchOnWorker, handed.get(), 0, nullptr));
  if (!worker) return Failure(WebPage::Outcome::OtherError);
  handed.release();  // the worker owns its share now
  // The worker stops reading at the deadline by itself; the wait's own bound, a little later, covers
  // a call that the client does not return from (a name that takes long to resolve): the worker is
  // then left to end on its own.
  if (WaitAnswering(worker.get(), deadlineMs + kDeadlineGraceMs, nullptr) != AnsweringWaitEnd::Signalled) {
    return Failure(WebPage::Outcome::DeadlinePassed);
  }
  return std::move(exchange->page);
}

}  // namespace qlx::platform::win32
