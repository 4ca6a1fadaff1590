#pragma once
// Where a simulator program or DLL finds the state file on Windows: HOSTSIM_STATE, or hostsim.state
// beside the module (the program, or the DLL itself, which may sit in another folder than the
// program that loaded it).
#include <windows.h>

#include <optional>
#include <string>

namespace qlx::hostsim {

// The folder of the module (UTF-8, no trailing separator); null names the program.
std::string ModuleFolder(HMODULE module);

// The module that holds the code or data at `address` (no reference is taken).
HMODULE ModuleAt(const void* address);

// The variable's value (UTF-8); nullopt when it is not set.
std::optional<std::string> EnvironmentValue(const std::wstring& name);

// The state file for a module, as StatePath names it.
std::string ModuleStatePath(HMODULE module);

}  // namespace qlx::hostsim
