#pragma once
// The whole driver behind main(): runs one command line and gives back the exit code, the answer
// for standard output and the one-line reason for standard error.
#include <string>
#include <vector>

namespace qlx::uidriver {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int RunDriver(const std::vector<std::string>& words, std::string& out, std::string& err);
std::string HelpText();

}  // namespace qlx::uidriver
