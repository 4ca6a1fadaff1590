#pragma once
// Fakes of the start-up list, the web client and the desktop shell for native tests: each answers as
// the test sets it up and records what it was asked.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop_shell.h"
#include "platform/startup_list.h"
#include "platform/web_client.h"

namespace qlx::testing {

// The Run list as a map of value names to text data. A value that is not text reads as Present with
// empty data, so the test stores "" for it.
class FakeStartupList final : public platform::StartupList {
 public:
  struct Call {
    enum class Kind { Read, Write, Remove };
    Kind kind;
    std::string name;
    std::string data;  // what Write was given; empty for the others

    bool operator==(const Call&) const = default;
  };

  platform::StartupValue Read(std::string_view name) override;
  bool Write(std::string_view name, std::string_view data) override;
  bool Remove(std::string_view name) override;

  std::map<std::string, std::string, std::less<>> values;
  // The list cannot be opened at all (no rights): Read says Unavailable, Write and Remove fail.
  bool unavailable = false;
  // Only this operation fails, and leaves `values` as they are.
  bool failWrite = false;
  bool failRemove = false;
  std::vector<Call> calls;
};

// Answers every request with `answer` (its body cut at the request's cap, as the real client does) and
// keeps a copy of each request.
class FakeWebClient final : public platform::WebClient {
 public:
  struct Request {
    std::string url;
    int receiveTimeoutMs = 0;
    std::size_t maxBodyBytes = 0;
    int connectTimeoutMs = 0;
    int deadlineMs = 0;
  };

  platform::WebPage Get(const platform::WebRequest& request) override;

  platform::WebPage answer;
  std::vector<Request> requests;
};

class RecordingDesktopShell final : public platform::DesktopShell {
 public:
  bool OpenAddress(std::string_view url) override;
  bool ActivateUsKeyboardLayout() override;

  // What both calls answer.
  bool answer = true;
  std::vector<std::string> openedAddresses;
  int layoutActivations = 0;
};

}  // namespace qlx::testing
