#pragma once
// Where the program's process, and the interpreter it runs commands in, look for what they load and
// start: the program runs elevated, so nothing a standard user may write to is searched.

namespace qlx::platform::win32 {

// From now on a library named without a folder is looked for in the system folder alone: not beside
// the program, not in the working directory, not along PATH, where a standard user may have put a
// library of the same name for an elevated program to load. Call it first thing in the process.
// Returns false where the system lacks the call (Windows 7 without its update KB2533623); the
// working directory is then taken out of the search at least.
bool SearchSystemFolderOnlyForLibraries();

// The interpreter the commands run in, and the programs it starts, inherit this: a program named
// without a folder is not looked for in the working directory (the data folder), only along PATH.
// The commands name their tools by full path anyway; this covers what those tools start in turn.
void SearchNoWorkingDirectoryForPrograms();

}  // namespace qlx::platform::win32
