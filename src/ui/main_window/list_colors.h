#pragma once
// The device list's background tells whether the access point runs: window white while it runs, light
// grey while it is stopped. Start, stop, the status check and discovery all set it, and read it back.
#include "widgets/color.h"

namespace qlx::ui {

inline constexpr widgets::Color kStoppedListColor = widgets::Color::Rgb(238, 238, 238);
inline constexpr widgets::Color kRunningListColor = widgets::Color::System(widgets::SystemColor::Window);

}  // namespace qlx::ui
