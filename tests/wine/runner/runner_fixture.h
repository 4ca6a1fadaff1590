#pragma once
// A data directory with blanks and Cyrillic in its path, the helper programs on PATH, and a real
// Win32 runner over them.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_command_runner.h"
#include "platform/win32/win32_file_system.h"
#include "support/temp_dir.h"
#include "support/win32/search_path.h"

namespace qlx::testing {

// The folder of this test program, where the helper programs are built; first in PATH so that the
// runner's cmd.exe finds them by bare name.
inline void PutHelpersOnPath() {
  static bool done = false;
  if (done) return;
  PutFolderFirstOnPath(ProgramFolder());
  done = true;
}

class RunnerFixture : public ::testing::Test {
 protected:
  RunnerFixture() : data_(dir_.path() + "\\Program Files\\Квиллокс\\Data") {
    PutHelpersOnPath();
    files_.MakeDirectory(dir_.path() + "\\Program Files");
    files_.MakeDirectory(dir_.path() + "\\Program Files\\Квиллокс");
    files_.MakeDirectory(data_);
  }

  std::string DataFile(const std::string& name) const { return data_ + "\\" + name; }
  std::optional<std::string> Read(const std::string& name) { return files_.ReadFile(DataFile(name)); }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(files_.WriteFile(DataFile(name), bytes)) << name;
  }

  TempDir dir_;
  platform::win32::Win32FileSystem files_;
  std::string data_;
  platform::TerminationFlag terminating_;
};

}  // namespace qlx::testing
