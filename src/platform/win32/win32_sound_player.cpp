#include "platform/win32/win32_sound_player.h"

#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {

void Win32SoundPlayer::PlayAlias(std::string_view alias) {
  const std::wstring name = Widen(alias);
  // No answer is awaited: without a sound device, or with the sound switched off in the system, the
  // call simply does nothing audible.
  PlaySoundW(name.c_str(), nullptr, SND_ALIAS | SND_ASYNC | SND_NOSTOP);
}

}  // namespace qlx::platform::win32
