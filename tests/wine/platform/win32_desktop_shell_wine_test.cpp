// The desktop shell's answers. Opening an address is only tried with one that cannot be opened, so
// that no browser starts.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/win32_desktop_shell.h"

namespace qlx::platform::win32 {
namespace {

TEST(Win32DesktopShellTest, AddressThatCannotBeOpenedIsFalse) {
  Win32DesktopShell shell;
  EXPECT_FALSE(shell.OpenAddress("C:\\no such folder\\no such file.qlxtest"));
}

TEST(Win32DesktopShellTest, UsLayoutBecomesTheActiveOne) {
  Win32DesktopShell shell;
  ASSERT_TRUE(shell.ActivateUsKeyboardLayout());
  EXPECT_EQ(LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0))), 0x0409);
}

}  // namespace
}  // namespace qlx::platform::win32
