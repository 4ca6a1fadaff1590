#pragma once
// Where the program tells of a failure it had to stop at a boundary that no exception may cross: the
// window procedure (the system's code called it) and the entry (nothing is above it). A report decides
// nothing the user sees; it is for whoever looks into the program: the debugger's output on Windows,
// and the tests, which read their own trace back.
#include <exception>
#include <string>
#include <string_view>

namespace qlx::platform {

class Trace {
 public:
  virtual ~Trace() = default;
  // `where`: the boundary and what it was doing there; `what`: the failure's own text. Throws nothing
  // the caller could act on: it is called from the places that stop failures.
  virtual void Report(std::string_view where, std::string_view what) = 0;
};

// The text of the exception being handled: what() of a standard exception, a fixed text for any
// other. Call it inside a catch block.
inline std::string CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "an exception of another type than std::exception";
  }
}

// How a report names a handler whose exception was stopped: the object whose handler it was and the
// event it answered. Both window backends use it, so a test reads what the real program would report.
inline std::string WhereHandlerFailed(std::string_view target, std::string_view event) {
  std::string where = "handler of ";
  where.append(target).append(" for ").append(event);
  return where;
}

}  // namespace qlx::platform
