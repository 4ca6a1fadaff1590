#include "platform/win32/scoped_handles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

namespace qlx::platform::win32 {
namespace {

bool IsOpen(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != 0;
}

HANDLE NewEvent() { return CreateEventW(nullptr, TRUE, FALSE, nullptr); }

// What a case does with two fresh events through owners that all end within it, and whether each
// event is still open afterwards.
struct OwnerCase {
  const char* what;
  void (*use)(HANDLE first, HANDLE second);
  bool firstOpen;
  bool secondOpen;
};

const OwnerCase kOwnerCases[] = {
    {"owned to the end of the scope", [](HANDLE first, HANDLE) { const ScopedHandle owner(first); }, false, true},
    {"moved into a new owner",
     [](HANDLE first, HANDLE) {
       ScopedHandle from(first);
       const ScopedHandle to(std::move(from));
       EXPECT_FALSE(from);
       EXPECT_EQ(to.get(), first);
     },
     false, true},
    {"moved over an owner of another handle",
     [](HANDLE first, HANDLE second) {
       ScopedHandle from(first);
       ScopedHandle to(second);
       to = std::move(from);
       EXPECT_FALSE(IsOpen(second)) << "the handle moved over stays open";
       EXPECT_EQ(to.get(), first);
     },
     false, false},
    {"moved onto itself",
     [](HANDLE first, HANDLE) {
       ScopedHandle owner(first);
       ScopedHandle& same = owner;
       owner = std::move(same);
       EXPECT_TRUE(IsOpen(first));
     },
     false, true},
    {"released",
     [](HANDLE first, HANDLE) {
       ScopedHandle owner(first);
       EXPECT_EQ(owner.Release(), first);
       EXPECT_FALSE(owner);
     },
     true, true},
    {"reset to another",
     [](HANDLE first, HANDLE second) {
       ScopedHandle owner(first);
       owner.Reset(second);
       EXPECT_FALSE(IsOpen(first)) << "the replaced handle stays open";
     },
     false, false},
    {"handed a new one through Receive",
     [](HANDLE first, HANDLE second) {
       ScopedHandle owner(first);
       HANDLE* slot = owner.Receive();
       EXPECT_FALSE(IsOpen(first)) << "the replaced handle stays open";
       *slot = second;
       EXPECT_EQ(owner.get(), second);
     },
     false, false},
};

TEST(ScopedHandleTest, ClosesEachHandleOnceWhateverItsOwnersDo) {
  for (const OwnerCase& c : kOwnerCases) {
    SCOPED_TRACE(c.what);
    const HANDLE first = NewEvent();
    const HANDLE second = NewEvent();
    ASSERT_TRUE(first && second);
    c.use(first, second);
    EXPECT_EQ(IsOpen(first), c.firstOpen);
    EXPECT_EQ(IsOpen(second), c.secondOpen);
    // What the case left open goes now, so that no later case can be handed the same values.
    for (HANDLE left : {first, second}) {
      if (IsOpen(left)) CloseHandle(left);
    }
  }
}

// CreateFile and FindFirstFile fail with INVALID_HANDLE_VALUE, not null; their owners must read that as
// empty and never hand it to a close function.
TEST(ScopedHandleTest, FailedOpensAreEmpty) {
  const ScopedHandle file(CreateFileW(L"C:\\no such folder\\no such file", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_FALSE(file);
  EXPECT_EQ(file.get(), nullptr);

  WIN32_FIND_DATAW found{};
  const ScopedFind search(FindFirstFileW(L"C:\\no such folder\\*", &found));
  EXPECT_FALSE(search);

  ScopedHandle reset;
  reset.Reset(INVALID_HANDLE_VALUE);
  EXPECT_FALSE(reset);
}

}  // namespace
}  // namespace qlx::platform::win32
