#include "hostednet/data_directory.h"

#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "support/temp_dir.h"

namespace qlx::hostednet {
namespace {

TEST(DataDirectoryTest, FolderOfTheExecutableKeepsItsSeparator) {
  const struct {
    const char* executable;
    const char* folder;
  } cases[] = {
      {"C:\\Program Files\\Quillox\\Quillox.exe", "C:\\Program Files\\Quillox\\"},
      {"C:\\Quillox.exe", "C:\\"},
      {"\\\\server\\share\\Квиллокс\\Quillox.exe", "\\\\server\\share\\Квиллокс\\"},
      {"/opt/quillox/quillox", "/opt/quillox/"},
      {"C:/mixed\\forms/Quillox.exe", "C:/mixed\\forms/"},
      {"Quillox.exe", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExecutableFolderOf(c.executable), c.folder) << c.executable;
  }
  EXPECT_EQ(DataDirectoryOf("C:\\Program Files\\Quillox\\"), "C:\\Program Files\\Quillox\\Data");
}

TEST(DataDirectoryTest, FileNamesWithOrWithoutALeadingSeparatorNameTheSameFile) {
  platform::PosixFileSystem files;
  for (const char* name : {"QLX", "\\QLX", "/QLX"}) {
    EXPECT_EQ(DataFilePath(files, "/opt/q/Data", name), "/opt/q/Data/QLX") << name;
  }
  EXPECT_EQ(DataFilePath(files, "/opt/q/Data/", "Settings.ini"), "/opt/q/Data/Settings.ini");
}

TEST(DataDirectoryTest, EnsureDataDirectoryCreatesTheFolderOnce) {
  testing::TempDir dir;
  platform::PosixFileSystem files;
  const std::string data = DataDirectoryOf(dir.path() + "/folder with blanks/");
  EXPECT_FALSE(EnsureDataDirectory(files, data)) << "the parent folder does not exist yet";
  ASSERT_TRUE(files.MakeDirectory(dir.path() + "/folder with blanks"));
  EXPECT_TRUE(EnsureDataDirectory(files, data));
  EXPECT_TRUE(files.DirectoryExists(data));
  EXPECT_TRUE(EnsureDataDirectory(files, data));
}

}  // namespace
}  // namespace qlx::hostednet
