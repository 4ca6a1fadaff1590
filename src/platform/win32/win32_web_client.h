#pragma once
#include "platform/web_client.h"

namespace qlx::platform::win32 {

// GET through WinINet, straight to the server (no proxy), with no cookies, no cache and no dialogs.
class Win32WebClient final : public platform::WebClient {
 public:
  WebPage Get(const WebRequest& request) override;
};

// How a WinINet call that failed with `error` (its last-error code) after `waitedMs` is reported.
// `connected`: the client had reached the server before the failure, so a time-out was the answer's;
// before that it was the attempt to connect. An aborted connection reported once the receive time-out
// has run out is that time-out too (Wine's client reports a receive time-out that way, where Windows
// gives ERROR_INTERNET_TIMEOUT).
WebPage::Outcome OutcomeOfFailedCall(unsigned long error, bool connected, long long waitedMs, int receiveTimeoutMs);

}  // namespace qlx::platform::win32
