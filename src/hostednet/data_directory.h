#pragma once
// Where the program keeps its files: the folder "Data" beside the executable, with the settings file,
// the clips and the scratch files that commands write their output into.
#include <string>
#include <string_view>

namespace qlx::platform {
class FileSystem;
}

namespace qlx::hostednet {

inline constexpr std::string_view kDataFolderName = "Data";
inline constexpr std::string_view kSettingsFileName = "Settings.ini";

// Scratch files: each command that produces output overwrites one of them completely.
inline constexpr std::string_view kScratchQlx = "QLX";
inline constexpr std::string_view kScratchQlx2 = "QLX2";
inline constexpr std::string_view kScratchQlx3 = "QLX3";
inline constexpr std::string_view kScratchQlx4 = "QLX4";

// The folder part of the executable's full path, ending in its separator ('\\' or '/'); empty when
// the path names no folder.
std::string ExecutableFolderOf(std::string_view executablePath);

// The executable folder followed by "Data", without a trailing separator.
std::string DataDirectoryOf(std::string_view executableFolder);

// A file of the data directory. The name may come with or without a leading separator ("\\QLX",
// "/QLX" and "QLX" name the same file).
std::string DataFilePath(const platform::FileSystem& files, std::string_view dataDirectory,
                         std::string_view name);

// Creates the data directory when it does not exist, and keeps it from other users of the PC (see
// FileSystem::KeepFromOtherUsers); true when it exists afterwards.
bool EnsureDataDirectory(platform::FileSystem& files, const std::string& dataDirectory);

}  // namespace qlx::hostednet
