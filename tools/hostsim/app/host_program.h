#pragma once
// What the simulator's programs need from the system they run on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlx::hostsim {

// The folder holding the running program (UTF-8, no trailing separator).
std::string ProgramFolder();

// The variable's value (UTF-8); nullopt when it is not set.
std::optional<std::string> EnvironmentVariable(const char* name);

// Writes the bytes to standard output unchanged (no newline translation on Windows).
void WriteStandardOutput(std::string_view bytes);
void WriteStandardError(std::string_view text);

void SleepMilliseconds(std::int64_t ms);

// Tells the simulated DLLs watching the state file (the WLAN API's notifications) that it was
// written. Nothing happens where nobody watches.
void AnnounceStateWritten(const std::string& statePath);

// Runs ip(8) with the arguments and waits for it; false with the reason in *error when it could not
// be run or failed.
bool RunIpCommand(const std::vector<std::string>& args, std::string* error);

// Runs one command line of a simulator program (argv in UTF-8); the process's exit code.
int RunHostProgram(const std::vector<std::string>& argv);

}  // namespace qlx::hostsim
