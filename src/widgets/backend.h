#pragma once
// What a window system provides to the control objects: peers that show them, modal loops, message
// boxes, pending-message runs, tasks posted to the message loop, the busy cursor, screen metrics and
// text measurement. The Win32 backend
// makes real windows; the headless backend in the tests shows nothing and scripts the user.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "widgets/avi_header.h"
#include "widgets/font.h"
#include "widgets/geometry.h"
#include "widgets/peer.h"

namespace qlx::widgets {

class Component;
class Form;

// The result of a modal window and of a message box.
enum class ModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No, Close };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageIcon { None, Information, Warning, Error, Question };

struct MessageRequest {
  std::string text;
  std::string caption;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
};

struct ScreenMetrics {
  Rect virtualScreen;             // the rectangle spanning all monitors
  Size primary;                   // the primary monitor
  Rect workArea;                  // the primary monitor without the taskbar
  std::optional<Rect> taskbar;    // the taskbar window, when there is one
  int verticalScrollBarWidth = 17;
};

enum class CursorKind { Default, Busy };

class Backend {
 public:
  virtual ~Backend() = default;

  // The peer that shows a control or component; may be null for things the backend does not show.
  virtual std::unique_ptr<Peer> CreatePeer(Component& component) = 0;

  // Shows the form modally and returns when its modal result is set or it is hidden.
  virtual ModalResult RunModal(Form& form) = 0;
  virtual ModalResult ShowMessage(const MessageRequest& request) = 0;
  // Lets pending window messages (clicks, timers, repaints) run, then returns.
  virtual void ProcessMessages() = 0;
  // Answers what other threads and processes have sent to the program's windows, and nothing else:
  // posted and input messages stay queued, and a handler that a sent message would run is held for
  // later, as during a console command. For long work on the window's thread that must not look hung.
  virtual void AnswerSentMessages() = 0;
  // Runs the message loop until Terminate.
  virtual void Run() = 0;
  // Runs `task` from the message loop (or any modal loop or pending-message run), after the messages
  // already waiting and never inside the caller; tasks run once each, in the order they were posted.
  // What the task uses must live until the loop ends. Throws std::runtime_error when the task cannot
  // be queued.
  virtual void Post(std::function<void()> task) = 0;
  virtual void Terminate() = 0;
  virtual void SetCursor(CursorKind cursor) = 0;

  virtual ScreenMetrics Screen() = 0;
  // Size of the text in the font; lines break at CR, LF and CR LF, and at `wrapWidth` when it is
  // above 0.
  virtual Size MeasureText(const Font& font, std::string_view text, int wrapWidth) = 0;
  // Height of a drop-down list's selection field in the font (the system sizes it, not the program).
  virtual int ComboBoxHeight(const Font& font) = 0;
  // Frame around a form's client area for its border style and border icons.
  virtual Insets FormFrame(const Form& form) = 0;
  virtual std::optional<ClipInfo> ReadClip(const std::string& path) = 0;
  // The installed face that stands in for a named one.
  virtual std::string ResolveFontFace(const std::string& face) = 0;

  // The form that owns the program's taskbar button; the others are owned by it. Closing it ends the
  // message loop.
  Form* MainForm() const { return mainForm_; }
  void SetMainForm(Form* form) { mainForm_ = form; }

 private:
  Form* mainForm_ = nullptr;
};

}  // namespace qlx::widgets
