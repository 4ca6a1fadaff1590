#pragma once
// What can be read about any window, also one of another process, without changing it.
#include <windows.h>

#include <string>

namespace qlx::uidriver {

struct Box {
  long x, y, width, height;
};

std::string FormatHandle(HWND window);
std::string ClassNameOf(HWND window);
// The class a superclassed control was built on ("Button" for a class made from it), or the class itself.
std::string BaseClassOf(HWND window);
// True when the window's class or its base class contains `kind` ("ListView" for "SysListView32"
// and for a toolkit's "TListView"), compared without regard to case.
bool IsKindOf(HWND window, std::string_view kind);
// True for a button of any class: by its name, or by its answer to WM_GETDLGCODE.
bool AnswersAsButton(HWND window, UINT timeoutMs);
// The caption the window manager holds (what FindWindow compares); never sends a message.
std::string CaptionOf(HWND window);
// The text the window itself reports to WM_GETTEXT: the live text of edits and other controls.
// With skipHung a window that is not answering messages fails at once instead of after the time-out.
std::string TextOf(HWND window, UINT timeoutMs, bool skipHung = false);
DWORD ProcessOf(HWND window);
// Base name of the window's program ("Quillox.exe"), empty when the process cannot be opened.
std::string ProgramOf(HWND window);
bool IsTopLevel(HWND window);

Box WindowBox(HWND window);          // the whole window, screen coordinates
Box ClientBoxOnScreen(HWND window);  // the client area, screen coordinates
Box BoxInParent(HWND window);        // the whole window in the parent's client coordinates
std::string FormatBox(const Box& box, char separator);

// One line describing the window: handle, process, control id, class, text, visible, enabled, box.
std::string WindowRecord(HWND window, UINT timeoutMs);

}  // namespace qlx::uidriver
