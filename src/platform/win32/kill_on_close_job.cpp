/*
 * Makes an unnamed job object whose processes all end when its last handle closes, or an empty
 * handle on any failure.
 */
#include "platform/win32/kill_on_close_job.h"

#include <windows.h>

namespace qlx::platform::win32 {

ScopedHandle MakeKillOnCloseJob() {
  ScopedHandle job(CreateJobObjectW(nullptr, nullptr));
  if (!job) return job;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    // A job without the limit would not end its processes, so it is closed rather than returned.
    job.Reset();
  }
  return job;
}

}  // namespace qlx::platform::win32
