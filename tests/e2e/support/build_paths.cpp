/*
 * Turns the Unix paths the build compiles in as macros into Windows paths through
 * hostsim::WindowsPathForUnixPath, one function for each built artifact.
 */
#include "e2e/support/build_paths.h"

#include "state_path.h"

namespace qlx::e2e {

std::string BuiltProgramFolder() { return hostsim::WindowsPathForUnixPath(QLX_E2E_PROGRAM_DIR); }
std::string SimulatorProgramFolder() { return hostsim::WindowsPathForUnixPath(QLX_E2E_HOSTSIM_BIN_DIR); }
std::string SimulatedConnectLibrary() { return hostsim::WindowsPathForUnixPath(QLX_E2E_CONNECT_SIM); }
std::string PlantedLibrary() { return hostsim::WindowsPathForUnixPath(QLX_E2E_PLANTED_LIBRARY); }

}  // namespace qlx::e2e
