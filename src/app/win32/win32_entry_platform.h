#pragma once
#include "app/entry.h"
#include "platform/win32/scoped_handles.h"

namespace qlx::platform::win32 {

class Win32EntryPlatform final : public app::EntryPlatform {
 public:
  bool IsUserAdmin() override;
  bool SupportsElevation() override;
  bool RelaunchElevated(const std::string& parameters) override;
  bool AnotherInstanceRunning() override;
  void ActivateRunningInstance() override;

 private:
  // Held for the life of the process: it marks this process as the running instance.
  ScopedHandle instanceMutex_;
};

}  // namespace qlx::platform::win32
