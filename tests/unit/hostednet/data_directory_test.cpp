/*
 * Checks how the program's data folder is derived from the executable's path and prepared on disk.
 * ExecutableFolderOf cuts a path after its last separator of either kind. DataDirectoryOf appends
 * Data to that folder, and DataFilePath joins a file name to the data folder with the file
 * system's own separator. EnsureDataDirectory runs against the real POSIX file system in a
 * temporary folder, so you can see directly that it does not create missing parents and that it
 * leaves mode 0700.
 */
#include "hostednet/data_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
  // The path is cut after its last separator, whether backslash or slash, and that separator
  // stays. A bare file name has no folder, so its result is empty.
  for (const auto& c : cases) {
    EXPECT_EQ(ExecutableFolderOf(c.executable), c.folder) << c.executable;
  }
  EXPECT_EQ(DataDirectoryOf("C:\\Program Files\\Quillox\\"), "C:\\Program Files\\Quillox\\Data");
}

TEST(DataDirectoryTest, FileNamesWithOrWithoutALeadingSeparatorNameTheSameFile) {
  platform::PosixFileSystem files;
  for (const char* name : {"QLX", "\\QLX", "/QLX"}) {
    // A leading backslash or slash on the name is dropped. The next check shows that a data folder
    // already ending in a slash does not get a second one.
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
  // A second call on the folder that now exists still reports success.
  EXPECT_TRUE(EnsureDataDirectory(files, data));
}

// The settings and the scratch files (one may hold the network key) are no other user's to read.
TEST(DataDirectoryTest, EnsureDataDirectoryKeepsTheFolderFromOtherUsers) {
  testing::TempDir dir;
  platform::PosixFileSystem files;
  const std::string data = DataDirectoryOf(dir.path() + "/");
  // The second pass first opens the folder left by the first pass to everyone. It therefore checks
  // that an existing folder is narrowed to 0700, not only a newly created one.
  for (const bool existing : {false, true}) {
    if (existing) {
      ASSERT_EQ(::chmod(data.c_str(), 0777), 0);
    }
    ASSERT_TRUE(EnsureDataDirectory(files, data));
    struct stat info {};
    ASSERT_EQ(::stat(data.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << (existing ? "an existing folder" : "a new folder");
  }
}

}  // namespace
}  // namespace qlx::hostednet
