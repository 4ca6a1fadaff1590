#pragma once
#include "platform/web_client.h"

namespace qlx::platform::win32 {

// GET through WinINet, straight to the server (no proxy), with no cookies, no cache and no dialogs.
class Win32WebClient final : public platform::WebClient {
 public:
  WebPage Get(const WebRequest& request) override;
};

// How a failed WinINet call (its last-error code) is reported: the socket-level failures, where no
// connection came about or it broke, apart from everything else.
WebPage::Outcome OutcomeOfInternetError(unsigned long error);

// The same for a request that failed after `waitedMs`: an aborted connection reported once the receive
// time-out has run out is that time-out (Wine's client reports a receive time-out that way, where
// Windows gives ERROR_INTERNET_TIMEOUT).
WebPage::Outcome OutcomeOfFailedRequest(unsigned long error, long long waitedMs, int receiveTimeoutMs);

}  // namespace qlx::platform::win32
