#pragma once
// Readers of the answers of the state-changing netsh commands (first lines of their output, raw bytes).
#include <string_view>

namespace qlx::hostednet {

enum class StartAnswer {
  NoRights,       // the rights line, in either language
  AdapterOff,     // "couldn't be started" (adapter switched off, driver refused)
  Other,          // anything else: the caller trusts it as a start and lets the next status check judge
};
StartAnswer ReadStartAnswer(std::string_view line1);

// True when the start command said, in either language, that the hosted network started.
bool IsStartedAnswer(std::string_view line1);

// True when the line is the "run as administrator" answer, in either language.
bool IsRightsLine(std::string_view line1);

// The three success lines of `netsh wlan set hostednetwork`, all in one language, in order.
bool IsConfigurationSuccess(std::string_view line1, std::string_view line2, std::string_view line3);

// The answer of `netsh interface set interface` for a name the system does not know.
bool IsUnknownInterfaceLine(std::string_view line1);

// Whether a "netsh interface set interface" answer is the system's success: nothing but line ends and
// blanks (it prints one empty line). An empty answer is not success: the command did not run.
bool IsInterfaceChangeSuccess(std::string_view output);

}  // namespace qlx::hostednet
