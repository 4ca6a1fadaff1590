#pragma once
#include <string_view>

#include "platform/trace.h"

namespace qlx::platform::win32 {

// Reports go to the debugger's output (OutputDebugString), one line each, prefixed with the program's
// name; nothing is shown to the user and nothing is written to disk.
class Win32Trace final : public platform::Trace {
 public:
  void Report(std::string_view where, std::string_view what) override;
};

}  // namespace qlx::platform::win32
