#pragma once
// The runner starts netsh by its full path in the system folder; for the soak's run the stand-in takes
// its place there, and the session's own netsh (the simulator's) is put back afterwards.
#include <filesystem>

namespace qlx::soak {

class SystemToolStandIn {
 public:
  // Puts `standIn` in the place of the system folder's `toolFile` (e.g. "netsh.exe"); throws
  // std::runtime_error when it cannot. A copy left by a run that ended without putting the tool back
  // is put back first.
  SystemToolStandIn(const std::filesystem::path& standIn, const std::wstring& toolFile);
  ~SystemToolStandIn();
  SystemToolStandIn(const SystemToolStandIn&) = delete;
  SystemToolStandIn& operator=(const SystemToolStandIn&) = delete;

 private:
  std::filesystem::path tool_;
  std::filesystem::path saved_;
};

}  // namespace qlx::soak
