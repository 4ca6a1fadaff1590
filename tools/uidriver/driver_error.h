#pragma once
// The two ways a command ends badly: a failure (exit code 1: nothing found, refused, timed out)
// and a usage error (exit code 2: the command line itself is wrong).
#include <stdexcept>

namespace qlx::uidriver {

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qlx::uidriver
