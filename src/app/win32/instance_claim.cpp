#include "app/win32/instance_claim.h"

#include <windows.h>

#include <string>

namespace qlx::platform::win32 {

InstanceClaim ClaimInstance(std::wstring_view name) {
  const std::wstring text(name);
  // One call that creates or opens, so the system decides who was first: a look for the mutex
  // followed by its creation would let two starts in the same moment both find none.
  InstanceClaim claim;
  claim.mutex.Reset(CreateMutexW(nullptr, FALSE, text.c_str()));
  const DWORD error = GetLastError();
  // A mutex made by an instance under other rights exists too, though this process may not open it.
  // Any other failure leaves no handle, and the start goes on as the first instance.
  claim.first = error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED;
  return claim;
}

}  // namespace qlx::platform::win32
