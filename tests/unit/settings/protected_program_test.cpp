// Who may change the program decides whether it may start with Windows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/autorun/protected_program.h"
#include "support/storage_memory_file_system.h"

namespace qlx::testing {
namespace {

using platform::AccessEntry;
using platform::AccessRights;

// Account identifiers as strings. The last two differ only in their final number, one being the
// running administrator and the other an ordinary user.
constexpr const char* kSystem = "S-1-5-18";
constexpr const char* kAdministrators = "S-1-5-32-544";
constexpr const char* kUsers = "S-1-5-32-545";
constexpr const char* kAuthenticatedUsers = "S-1-5-11";
constexpr const char* kEveryone = "S-1-1-0";
constexpr const char* kCreatorOwner = "S-1-3-0";
constexpr const char* kInstallerService = "S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";
constexpr const char* kAdministrator = "S-1-5-21-1-2-3-500";
constexpr const char* kOtherUser = "S-1-5-21-1-2-3-1001";

// Access masks that are used repeatedly. The narrower rights in the cases are written as bare
// numbers, and the case names tell what each grants.
constexpr std::uint32_t kFullControl = 0x1f01ff;
constexpr std::uint32_t kReadAndRun = 0x1200a9;
constexpr std::uint32_t kModify = 0x1301bf;

// OnlyAdministratorsMayChange must refuse a folder when its owner is an ordinary user, or when any
// allowing entry grants an ordinary group a right to change the folder or the files inside it.
// Owners and entries for the system, administrators, the installer service or the running
// administrator pass.
TEST(OnlyAdministratorsMayChange, TheOwnerAndEveryEntryThatCouldChangeTheFolder) {
  const std::vector<AccessEntry> installed = {
      {kSystem, kFullControl}, {kAdministrators, kFullControl}, {kUsers, kReadAndRun}};
  struct Case {
    const char* name;
    std::string owner;
    std::optional<std::vector<AccessEntry>> entries;
    bool expected;
  };
  // An absent access list is refused rather than treated as open. A denying entry, even one listed
  // first with full control, never causes a refusal.
  const Case cases[] = {
      {"as the installer leaves it", kAdministrators, installed, true},
      {"Program Files", kInstallerService,
       std::vector<AccessEntry>{{kInstallerService, kFullControl},
                                {kSystem, kModify},
                                {kAdministrators, kModify},
                                {kUsers, kReadAndRun},
                                {kCreatorOwner, 0x10000000, true, true},
                                {kUsers, 0xa0000000, true, true}},
       true},
      // The administrator running the program is an administrator too: its own folder is safe.
      {"owned by the running administrator", kAdministrator,
       std::vector<AccessEntry>{{kSystem, kFullControl}, {kAdministrator, kFullControl}, {kEveryone, kReadAndRun}},
       true},
      {"owned by another user", kOtherUser, installed, false},
      {"no access list at all", kAdministrators, std::nullopt, false},
      {"a folder under C:\\ that users may change", kAdministrators,
       std::vector<AccessEntry>{{kSystem, kFullControl}, {kAdministrators, kFullControl},
                                {kAuthenticatedUsers, kModify}},
       false},
      {"everyone may add files", kAdministrators,
       std::vector<AccessEntry>{{kSystem, kFullControl}, {kEveryone, 0x2}}, false},
      {"users may delete what it holds", kAdministrators,
       std::vector<AccessEntry>{{kSystem, kFullControl}, {kUsers, kReadAndRun | 0x40}}, false},
      {"users may change the list", kAdministrators,
       std::vector<AccessEntry>{{kSystem, kFullControl}, {kUsers, 0x40000}}, false},
      {"users may write by the generic right", kAdministrators,
       std::vector<AccessEntry>{{kSystem, kFullControl}, {kUsers, 0x40000000}}, false},
      // Passed on to the files inside, the entry reaches the program itself.
      {"users may change the files inside", kAdministrators,
       std::vector<AccessEntry>{{kSystem, kFullControl}, {kUsers, kFullControl, true, true}}, false},
      {"an entry that names no account plainly", kAdministrators,
       std::vector<AccessEntry>{{kSystem, kFullControl}, {"", kFullControl}}, false},
      // A denying entry takes rights away; it never makes a folder unsafe.
      {"users denied writing", kAdministrators,
       std::vector<AccessEntry>{{kUsers, kFullControl, false}, {kSystem, kFullControl}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The third AccessRights field is kAdministrator in every case. That is why the folder owned
    // by kAdministrator passes, while the same entries owned by kOtherUser fail.
    EXPECT_EQ(settings::OnlyAdministratorsMayChange(AccessRights{c.owner, c.entries, kAdministrator}), c.expected);
  }
}

// OnlyAdministratorsMayChangeProgram looks at both the executable and its folder. The folder is
// named with its final separator, so a drive root is C:\. An open or unreadable path at either
// place gives false, and so does a bare file name with no folder.
TEST(OnlyAdministratorsMayChangeProgram, TheFolderAndTheProgramBothCount) {
  // Everyone with full control: the rights given to whichever path a case marks as open.
  const AccessRights open{kAdministrators, std::vector<AccessEntry>{{kEveryone, kFullControl}}, kAdministrator};
  struct Case {
    const char* name;
    std::string executable;
    std::optional<std::string> openPath;        // the path others may change
    std::optional<std::string> unreadablePath;  // the path whose rights cannot be read
    bool expected;
  };
  const Case cases[] = {
      {"both protected", "C:\\Apps\\Quillox\\Quillox.exe", std::nullopt, std::nullopt, true},
      {"the folder open", "C:\\Apps\\Quillox\\Quillox.exe", "C:\\Apps\\Quillox\\", std::nullopt, false},
      {"the program open", "C:\\Apps\\Quillox\\Quillox.exe", "C:\\Apps\\Quillox\\Quillox.exe", std::nullopt, false},
      {"the folder unreadable", "C:\\Apps\\Quillox\\Quillox.exe", std::nullopt, "C:\\Apps\\Quillox\\", false},
      // The drive's root is looked at as "C:\", never as "C:", the drive's current folder; a folder
      // is named with its final separator.
      {"a drive's root open", "C:\\Quillox.exe", "C:\\", std::nullopt, false},
      {"no folder in the path", "Quillox.exe", std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh memory file system for each case. Paths it holds no rights for pass, as the
    // both-protected case expects.
    StorageMemoryFileSystem files;
    if (c.openPath) files.accessRights[*c.openPath] = open;
    // Rights that cannot be read count against the program, just as open rights do.
    if (c.unreadablePath) files.unreadableRights.insert(*c.unreadablePath);
    EXPECT_EQ(settings::OnlyAdministratorsMayChangeProgram(files, c.executable), c.expected);
  }
}

}  // namespace
}  // namespace qlx::testing
