#pragma once
// Windows' Mobile hotspot through the WinRT tethering API, every call on the tethering worker.
#include <cstdint>
#include <optional>

#include "platform/command_runner.h"
#include "platform/tethering_service.h"
#include "platform/win32/tethering/tethering_worker.h"

namespace qlx::platform::win32::tethering {

// How long one call may take: an operation gets the program's console bound, and the caller waits a
// little longer, for the worker to cancel it and answer.
inline constexpr std::uint32_t kOperationBoundMs = 30000;
inline constexpr std::uint32_t kCallerBoundMs = kOperationBoundMs + 5000;

class Win32TetheringService final : public TetheringService {
 public:
  explicit Win32TetheringService(const TerminationFlag* terminating) : worker_(terminating) {}

  bool Available() override;
  TetheringReading Read() override;
  HotspotSettingsReading ReadSettings() override;
  TetheringOperation Configure(const HotspotSettings& settings) override;
  TetheringOperation Start() override;
  TetheringOperation Stop() override;
  std::optional<bool> NoClientsTimeoutEnabled() override;
  bool SetNoClientsTimeout(bool enabled) override;

 private:
  TetheringWorker worker_;
};

}  // namespace qlx::platform::win32::tethering
