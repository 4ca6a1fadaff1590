#pragma once
// Turning user text (network name, key, adapter name) into command-line tokens that reach the called
// program's argv literally through `cmd /c`. Two layers read the line: cmd first (percent expansion,
// then ^ & | < > ( ) and quotes), then the program's C runtime splits the rest into arguments. The text
// is escaped for the runtime first, then every character cmd would act on gets a caret; quotes get one
// too, so cmd never enters a quoted stretch in which carets would stay in the text.
//
// Each function gives nullopt for text that cannot travel through a command line at all: malformed
// UTF-8, and the control characters below the blank other than the tab (a line end would cut the
// command short).
#include <optional>
#include <string>
#include <string_view>

namespace qlx::hostednet {

// One token that becomes exactly `text` in the program's argv.
std::optional<std::string> CmdToken(std::string_view text);

// One token that becomes `prefix` + `value` in argv, written as prefix"value" (the form the adapter
// commands use: name="Wireless Network"). The prefix is plain text without blanks or special
// characters.
std::optional<std::string> CmdQuotedAssignment(std::string_view prefix, std::string_view value);

// The parameters of the hosted-network and adapter commands, as they must reach netsh's argv:
// ssid=QLX-<name>, key=<key>, name=<adapter name>.
inline constexpr std::string_view kNetworkNamePrefix = "QLX-";
std::optional<std::string> SsidParameter(std::string_view name);
std::optional<std::string> KeyParameter(std::string_view key);
std::optional<std::string> InterfaceNameParameter(std::string_view adapterName);

}  // namespace qlx::hostednet
