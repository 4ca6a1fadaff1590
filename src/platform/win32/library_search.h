#pragma once
// Where the program's process looks for the system libraries it loads after its start (those linked
// for loading at their first call, and the ones the system itself loads on the program's behalf).

namespace qlx::platform::win32 {

// From now on a library named without a folder is looked for in the system folder alone: not beside
// the program, not in the working directory, not along PATH, where a standard user may have put a
// library of the same name for an elevated program to load. Call it first thing in the process.
// Returns false where the system lacks the call (Windows 7 without its update KB2533623); the
// working directory is then taken out of the search at least.
bool SearchSystemFolderOnlyForLibraries();

}  // namespace qlx::platform::win32
