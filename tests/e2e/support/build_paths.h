#pragma once
// Where the build put what the scenarios run, as Windows paths (the build passes Unix paths, which
// Wine shows on drive Z:).
#include <string>

namespace qlx::e2e {

// The folder of the built Quillox.exe, with its Data folder.
std::string BuiltProgramFolder();
// The folder of the simulator's netsh.exe, ipconfig.exe, arp.exe, ...
std::string SimulatorProgramFolder();
// The simulator's stand-in connect.dll.
std::string SimulatedConnectLibrary();
// A library that leaves a marker beside itself when it is loaded (support/planted_library.cpp).
std::string PlantedLibrary();

}  // namespace qlx::e2e
