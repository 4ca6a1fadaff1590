#pragma once
#include "platform/sound_player.h"

namespace qlx::platform::win32 {

// Plays a system sound by its alias in the background. A sound this program is still playing is left
// to finish: the new one is dropped instead (SND_NOSTOP).
class Win32SoundPlayer final : public platform::SoundPlayer {
 public:
  void PlayAlias(std::string_view alias) override;
};

}  // namespace qlx::platform::win32
