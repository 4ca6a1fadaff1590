// The start-up list against the real registry of the Wine prefix. Every test works on a value name of
// its own and deletes it again.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_startup_list.h"

namespace qlx::platform::win32 {
namespace {

constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
using State = StartupValue::State;

// The registry's own view of a value, read past the code under test (from the 64-bit view, where
// Windows looks at log-on).
struct RawValue {
  LSTATUS status = ERROR_FILE_NOT_FOUND;
  DWORD type = REG_NONE;
  std::vector<BYTE> bytes;
};

class Win32StartupListTest : public ::testing::Test {
 protected:
  Win32StartupListTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    name_ = std::string("QuilloxTest ") + test->name() + " " + std::to_string(GetCurrentProcessId());
  }
  // The value is often gone already; what matters is that none is left behind.
  ~Win32StartupListTest() override { RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kRunKeyPath, Widen(name_).c_str()); }

  RawValue ReadRaw() const {
    RawValue raw;
    ScopedKey key;
    raw.status = RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, key.Receive());
    if (raw.status != ERROR_SUCCESS) return raw;
    DWORD size = 0;
    raw.status = RegQueryValueExW(key.get(), Widen(name_).c_str(), nullptr, &raw.type, nullptr, &size);
    if (raw.status == ERROR_SUCCESS) {
      raw.bytes.resize(size);
      raw.status = RegQueryValueExW(key.get(), Widen(name_).c_str(), nullptr, &raw.type, raw.bytes.data(), &size);
      raw.bytes.resize(size);
    }
    return raw;
  }

  void WriteRaw(DWORD type, const void* data, DWORD size) const {
    ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, kRunKeyPath, Widen(name_).c_str(), type, data, size),
              ERROR_SUCCESS);
  }

  Win32StartupList list_;
  std::string name_;
};

TEST_F(Win32StartupListTest, WrittenTextIsStoredAsTextAndReadBack) {
  const std::string texts[] = {"\"C:\\Program Files\\Quillox\\Quillox.exe\" runhide",
                               "\"C:\\Программы\\Квиллокс\\Quillox.exe\" runhide", ""};
  for (const std::string& data : texts) {
    SCOPED_TRACE(data);
    ASSERT_TRUE(list_.Write(name_, data));

    const RawValue raw = ReadRaw();
    ASSERT_EQ(raw.status, ERROR_SUCCESS);
    EXPECT_EQ(raw.type, static_cast<DWORD>(REG_SZ));
    const std::wstring wide = Widen(data);
    const auto* expected = reinterpret_cast<const BYTE*>(wide.c_str());
    EXPECT_EQ(raw.bytes, std::vector<BYTE>(expected, expected + (wide.size() + 1) * sizeof(wchar_t)));

    const StartupValue value = list_.Read(name_);
    EXPECT_EQ(value.state, State::Present);
    EXPECT_EQ(value.data, data);
  }
}

TEST_F(Win32StartupListTest, MissingValueIsAbsent) {
  const StartupValue value = list_.Read(name_);
  EXPECT_EQ(value.state, State::Absent);
  EXPECT_EQ(value.data, "");
}

TEST_F(Win32StartupListTest, ValuesWrittenByOthersAreReadByType) {
  const DWORD number = 1;
  const BYTE binary[] = {0x51, 0x00, 0x78, 0x00};
  // Text as another program may leave it: unexpanded, or without its terminating NUL.
  const wchar_t expandable[] = L"%ProgramFiles%\\Quillox\\Quillox.exe";
  const wchar_t unterminated[] = L"C:\\Q.exe";
  struct Case {
    const char* label;
    DWORD type;
    const void* data;
    DWORD size;
    const char* text;
  };
  const Case cases[] = {
      {"dword", REG_DWORD, &number, sizeof number, ""},
      {"binary", REG_BINARY, binary, sizeof binary, ""},
      {"expandable text", REG_EXPAND_SZ, expandable, sizeof expandable, "%ProgramFiles%\\Quillox\\Quillox.exe"},
      {"text without NUL", REG_SZ, unterminated, sizeof unterminated - sizeof(wchar_t), "C:\\Q.exe"},
      {"empty text without NUL", REG_SZ, unterminated, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteRaw(c.type, c.data, c.size);
    const StartupValue value = list_.Read(name_);
    EXPECT_EQ(value.state, State::Present);
    EXPECT_EQ(value.data, c.text);
  }
}

TEST_F(Win32StartupListTest, RemoveSucceedsWhetherOrNotTheValueIsThere) {
  ASSERT_TRUE(list_.Write(name_, "Quillox.exe"));
  EXPECT_TRUE(list_.Remove(name_));
  EXPECT_EQ(ReadRaw().status, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(list_.Read(name_).state, State::Absent);
  EXPECT_TRUE(list_.Remove(name_));
}

// Puts the Run key back when a test that deleted it ends, however it ends, for the tests after it.
struct RunKeyRestorer {
  ~RunKeyRestorer() {
    ScopedKey key;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, nullptr, 0, KEY_READ, nullptr, key.Receive(), nullptr) !=
        ERROR_SUCCESS) {
      ADD_FAILURE() << "the Run key cannot be made again";
    }
  }
};

TEST_F(Win32StartupListTest, WithoutTheListReadAndRemoveFailAndWriteMakesIt) {
  // Deleting the whole list is only done when it holds nothing but this test's own values.
  const RunKeyRestorer restorer;
  ScopedKey key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, KEY_QUERY_VALUE, key.Receive()) == ERROR_SUCCESS) {
    DWORD values = 0;
    const LSTATUS status =
        RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                         nullptr, nullptr);
    key.Reset();
    ASSERT_EQ(status, ERROR_SUCCESS);
    if (values != 0) GTEST_SKIP() << "the Run key of this prefix holds other values";
    ASSERT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, kRunKeyPath), ERROR_SUCCESS);
  }

  EXPECT_EQ(list_.Read(name_).state, State::Unavailable);
  EXPECT_FALSE(list_.Remove(name_));
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, KEY_QUERY_VALUE, key.Receive()), ERROR_FILE_NOT_FOUND)
      << "reading or removing made the list";

  ASSERT_TRUE(list_.Write(name_, "Quillox.exe"));
  const StartupValue value = list_.Read(name_);
  EXPECT_EQ(value.state, State::Present);
  EXPECT_EQ(value.data, "Quillox.exe");
}

}  // namespace
}  // namespace qlx::platform::win32
