#pragma once
// The system's own network settings pages, opened through the command runner without an output file:
// the network centre (side-panel link and the adapter-warning balloon) and the connections folder.
#include <string_view>

namespace qlx::ui {

inline constexpr std::string_view kNetworkCenterCommand = "control.exe /name Microsoft.NetworkAndSharingCenter";
inline constexpr std::string_view kNetworkConnectionsCommand = "ncpa.cpl";

}  // namespace qlx::ui
