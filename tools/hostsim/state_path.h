#pragma once
// Where the state file is: the HOSTSIM_STATE environment variable, or hostsim.state beside the
// simulator's programs.
#include <optional>
#include <string>
#include <string_view>

namespace qlx::hostsim {

inline constexpr char kStateVariable[] = "HOSTSIM_STATE";
inline constexpr char kDefaultStateName[] = "hostsim.state";

// `variable` is the variable's value (nullopt or empty when unset), `programFolder` the folder of the
// running program. On Windows a Unix path ("/tmp/x.state", as a test under Wine sets it) is taken
// through drive Z:, where Wine shows the Unix root.
std::string StatePath(const std::optional<std::string>& variable, const std::string& programFolder, bool windows);

// "/tmp/x.state" -> "Z:\\tmp\\x.state"; any other path unchanged.
std::string WindowsPathForUnixPath(std::string_view path);

}  // namespace qlx::hostsim
