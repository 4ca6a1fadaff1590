#pragma once
// A job object whose processes all end when its last handle closes.
#include "platform/win32/scoped_handles.h"

namespace qlx::platform::win32 {

// The job, or an empty handle when the system refused to make it or to set its limit.
ScopedHandle MakeKillOnCloseJob();

}  // namespace qlx::platform::win32
