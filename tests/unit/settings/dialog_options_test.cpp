// The dialog's options as the settings file holds them.
#include "settings/dialog_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/storage_memory_file_system.h"

namespace qlx::ui {
namespace {

constexpr const char* kPath = "/Data/Settings.ini";

struct Stored {
  DialogOptions options;
  bool hiddenAutoRun;
};

Stored ReadFrom(const std::optional<std::string>& file) {
  testing::StorageMemoryFileSystem files;
  files.MakeDirectory("/Data");
  if (file) files.Put(kPath, *file, /*readOnly=*/true);
  storage::SettingsStore store(files, kPath, text::CodePage::Cp1251);
  return {ReadDialogOptions(store), ReadHiddenAutoRun(store)};
}

TEST(DialogOptions, ReadWithTheirDefaults) {
  const DialogOptions defaults{false, false, true, false, 0, true};
  struct Case {
    const char* name;
    std::optional<std::string> file;
    DialogOptions expected;
    bool hiddenAutoRun;
  };
  const Case cases[] = {
      {"no file", std::nullopt, defaults, false},
      {"empty file", "", defaults, false},
      {"every option flipped",
       "[Setting]\r\nShowPas=1\r\nDevices=1\r\nAuto-update=0\r\nAtStartup=1\r\nAction=1\r\nSound=0\r\n"
       "[AutoRun]\r\nHide=1\r\n",
       {true, true, false, true, 1, false}, true},
      // Any non-zero number is true; a number no item has is kept so that it selects nothing.
      {"other numbers", "[Setting]\r\nDevices=7\r\nAction=5\r\n[AutoRun]\r\nHide=-3\r\n",
       {false, true, true, false, 5, true}, true},
      {"not numbers", "[Setting]\r\nAuto-update=yes\r\nAction=x\r\nSound=\r\n[AutoRun]\r\nHide=on\r\n", defaults,
       false},
      // The keys belong to their sections: the same names elsewhere change nothing.
      {"wrong section", "[Profile]\r\nDevices=1\r\nHide=1\r\n", defaults, false},
  };
  for (const Case& c : cases) {
    const Stored stored = ReadFrom(c.file);
    EXPECT_EQ(stored.options, c.expected) << c.name;
    EXPECT_EQ(stored.hiddenAutoRun, c.hiddenAutoRun) << c.name;
  }
}

}  // namespace
}  // namespace qlx::ui
