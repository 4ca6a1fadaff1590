#pragma once
// System sounds played by their alias ("DeviceConnect", "SystemHand", ...), in the background. A sound
// of the program that is still playing is never cut off by the next one; that one is dropped instead.
#include <string_view>

namespace qlx::platform {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlayAlias(std::string_view alias) = 0;
};

}  // namespace qlx::platform
