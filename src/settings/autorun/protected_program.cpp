#include "settings/autorun/protected_program.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "hostednet/data_directory.h"

namespace qlx::settings {
namespace {

constexpr std::string_view kSystem = "S-1-5-18";
constexpr std::string_view kAdministrators = "S-1-5-32-544";
constexpr std::string_view kInstallerService = "S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";
// Stands for whoever creates a file inside; that account needed the right to create it already.
constexpr std::string_view kCreatorOwner = "S-1-3-0";

// Writing or adding files and folders (the same bits), deleting what the folder holds, deleting the
// object, changing its access list or owner, and the generic and maximum rights that include them.
constexpr std::uint32_t kWriteData = 0x0002;
constexpr std::uint32_t kAppendData = 0x0004;
constexpr std::uint32_t kDeleteChild = 0x0040;
constexpr std::uint32_t kDelete = 0x0001'0000;
constexpr std::uint32_t kWriteAccessList = 0x0004'0000;
constexpr std::uint32_t kWriteOwner = 0x0008'0000;
constexpr std::uint32_t kMaximumAllowed = 0x0200'0000;
constexpr std::uint32_t kGenericAll = 0x1000'0000;
constexpr std::uint32_t kGenericWrite = 0x4000'0000;
constexpr std::uint32_t kChangingRights = kWriteData | kAppendData | kDeleteChild | kDelete | kWriteAccessList |
                                          kWriteOwner | kMaximumAllowed | kGenericAll | kGenericWrite;

bool IsAdministrative(std::string_view account, const platform::AccessRights& rights) {
  return account == kSystem || account == kAdministrators || account == kInstallerService ||
         (!rights.runningAccount.empty() && account == rights.runningAccount);
}

}  // namespace

bool OnlyAdministratorsMayChange(const platform::AccessRights& rights) {
  // An owner may always change the access list.
  if (!IsAdministrative(rights.owner, rights)) return false;
  if (!rights.entries) return false;
  return std::none_of(rights.entries->begin(), rights.entries->end(), [&](const platform::AccessEntry& entry) {
    return entry.allows && (entry.rights & kChangingRights) != 0 && !IsAdministrative(entry.account, rights) &&
           entry.account != kCreatorOwner;
  });
}

bool OnlyAdministratorsMayChangeProgram(platform::FileSystem& files, const std::string& executablePath) {
  // With its final separator, so a drive's root is "C:\\", never "C:" (that drive's current folder).
  const std::string folder = hostednet::ExecutableFolderOf(executablePath);
  if (folder.empty()) return false;
  for (const std::string& path : {folder, executablePath}) {
    const std::optional<platform::AccessRights> rights = files.ReadAccessRights(path);
    if (!rights || !OnlyAdministratorsMayChange(*rights)) return false;
  }
  return true;
}

}  // namespace qlx::settings
