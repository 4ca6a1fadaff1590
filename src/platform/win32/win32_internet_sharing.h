#pragma once
#include "platform/internet_sharing.h"

namespace qlx::platform::win32 {

// The system's sharing manager (the HNetCfg COM objects), used on the thread that runs the windows,
// whose COM apartment the window layer has opened.
class Win32InternetSharing final : public platform::InternetSharingService {
 public:
  SharingResult Share(std::string_view publicConnection, std::string_view privateConnection) override;
  SharingResult StopSharing() override;
  std::optional<std::string> SharedConnection() override;
};

}  // namespace qlx::platform::win32
