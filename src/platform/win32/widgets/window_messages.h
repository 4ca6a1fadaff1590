#pragma once
// Window messages decoded into typed events in one place, so that peers never take WPARAM and LPARAM
// apart themselves.
#include <windows.h>

#include <optional>
#include <variant>

#include "widgets/geometry.h"
#include "widgets/input.h"

namespace qlx::widgets::win32 {

// The notification-area icon reports its mouse and balloon events with this message.
inline constexpr UINT kTrayCallbackMessage = WM_APP + 1;
// The window was placed anew while a console command ran; the program reads its new place now
// (held_messages.h).
inline constexpr UINT kPlacementChangedMessage = WM_APP + 2;
// A task posted to the message loop is due (posted_tasks.h).
inline constexpr UINT kPostedTaskMessage = WM_APP + 3;

// The name under which another program registers the message that asks this one to end (the
// uninstaller posts it to the main window). It carries nothing. Window-message filtering lets only
// programs with the same rights or more send it to the elevated program, and none is opened for it.
inline constexpr wchar_t kExitRequestMessageName[] = L"QuilloxExitRequest";

// The numbers the system gave the registered messages the windows hear; 0 where registering failed.
struct RegisteredMessages {
  UINT taskbarCreated = 0;  // the shell's "TaskbarCreated" broadcast
  UINT exitRequest = 0;     // kExitRequestMessageName
};
RegisteredMessages RegisterWindowMessages();

// WM_COMMAND from a child control.
struct ChildCommand {
  HWND child;
  UINT code;
};
// WM_NOTIFY.
struct ChildNotify {
  NMHDR* header;
};
// WM_CTLCOLOR... from a child control asking for its colours.
struct ChildColor {
  HWND child;
  HDC dc;
};

enum class MouseAction { Down, Up, DoubleClick, Move, Leave };
struct MouseInput {
  MouseAction action;
  MouseArgs args;  // client coordinates
};

enum class KeyAction { Down, Up, Character };
struct KeyInput {
  KeyAction action;
  int key = 0;              // Down and Up
  char32_t character = 0;   // Character (a lone UTF-16 unit; surrogate halves are not decoded)
  ShiftState shift;
};

struct FocusInput {
  bool gained;
};
struct CursorQuery {
  HWND target;
  int hitTest;
};
struct PaintRequest {};
struct EraseRequest {
  HDC dc;
};
struct CloseRequest {};
struct SystemCommand {
  UINT command;  // SC_... with the low four bits cleared
};
struct ActivationInput {
  bool active;
};
struct SizeInput {
  UINT kind;  // SIZE_RESTORED, SIZE_MINIMIZED, ...
  Size client;
};
struct PositionChanged {};
struct WheelInput {
  int delta;
};
struct VerticalScroll {
  int code;
};
struct TimerTick {
  UINT_PTR id;
};
struct ContextMenuRequest {
  HWND target;
  Point screen;
  bool fromKeyboard;
};
struct TrayInput {
  UINT event;      // WM_LBUTTONDOWN, WM_CONTEXTMENU, NIN_BALLOONUSERCLICK, ...
  Point anchor;    // screen position of the event (version 4 callbacks)
};
struct TaskbarRecreated {};
struct CaptureLost {};
struct ExitRequest {};

using WindowEvent =
    std::variant<ChildCommand, ChildNotify, ChildColor, MouseInput, KeyInput, FocusInput, CursorQuery, PaintRequest,
                 EraseRequest, CloseRequest, SystemCommand, ActivationInput, SizeInput, PositionChanged, WheelInput,
                 VerticalScroll, TimerTick, ContextMenuRequest, TrayInput, TaskbarRecreated, CaptureLost,
                 ExitRequest>;

// nullopt for messages the layer leaves to the default handling.
std::optional<WindowEvent> DecodeMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                         const RegisteredMessages& registered);

}  // namespace qlx::widgets::win32
