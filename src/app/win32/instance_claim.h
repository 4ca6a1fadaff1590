#pragma once
// The named mutex that marks the running instance of the program.
#include <string_view>

#include "platform/win32/scoped_handles.h"

namespace qlx::platform::win32 {

struct InstanceClaim {
  // Held for the life of the process, whether it is the first instance or not.
  ScopedHandle mutex;
  bool first = false;
};

// Takes part in the instance mutex `name`: of any number of processes that ask at the same moment,
// exactly one is told it is the first.
InstanceClaim ClaimInstance(std::wstring_view name);

}  // namespace qlx::platform::win32
