#pragma once
// The Win32 window backend: real windows for the control objects. Create one on the user-interface
// thread, after which forms realized with it show on screen; Run() is the program's message loop.
#include <windows.h>
#include <shobjidl.h>

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/trace.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/widgets/posted_tasks.h"
#include "platform/win32/widgets/window_messages.h"
#include "platform/win32/widgets/window_procedure.h"
#include "widgets/backend.h"
#include "widgets/color.h"
#include "widgets/icon.h"

namespace qlx::widgets::win32 {

class WindowPeer;
class TimerPeer;

class Win32Backend final : public Backend {
 public:
  // Failures that a window procedure stops are reported to `trace`, which must outlive the backend.
  explicit Win32Backend(platform::Trace& trace);
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  std::unique_ptr<Peer> CreatePeer(Component& component) override;
  ModalResult RunModal(Form& form) override;
  ModalResult ShowMessage(const MessageRequest& request) override;
  void ProcessMessages() override;
  void AnswerSentMessages() override;
  void Run() override;
  void Post(std::function<void()> task) override;
  void Terminate() override;
  void SetCursor(CursorKind cursor) override;
  ScreenMetrics Screen() override;
  Size MeasureText(const Font& font, std::string_view text, int wrapWidth) override;
  int ComboBoxHeight(const Font& font) override;
  Insets FormFrame(const Form& form) override;
  std::optional<ClipInfo> ReadClip(const std::string& path) override;
  std::string ResolveFontFace(const std::string& face) override;

  // Shared by the peers.
  HINSTANCE Instance() const { return instance_; }
  platform::Trace& Trace() const { return trace_; }
  HFONT FontFor(const Font& font);
  COLORREF Resolve(Color color, SystemColor fallback) const;
  HBRUSH BrushFor(COLORREF color);
  platform::win32::ScopedIcon MakeIcon(const Icon& icon) const;
  // The chosen cell of a 32-bit bitmap resource as pixels; nothing when the resource is no such bitmap.
  std::optional<Icon> BitmapResourceCell(const Icon& icon) const;
  bool Busy() const { return cursor_ == CursorKind::Busy; }
  const RegisteredMessages& Registered() const { return registered_; }
  ITaskbarList3* TaskbarList();

  void Register(HWND window, WindowPeer* peer);
  void Unregister(HWND window);
  WindowPeer* PeerOf(HWND window) const;

  // Window timers run on one hidden window of the backend.
  UINT_PTR StartTimer(TimerPeer* peer, UINT intervalMs);
  void StopTimer(UINT_PTR id);
  void DeliverTimer(UINT_PTR id);
  // The name of the timer behind an id, for reports; empty for an id no timer has.
  std::string TimerName(UINT_PTR id) const;

  // Creates a window of one of the backend's own classes, routed through the common window procedure.
  HWND CreateOwnWindow(const wchar_t* className, DWORD exStyle, const std::wstring& text, DWORD style, RECT rect,
                       HWND parent, WindowPeer* peer);
  static const wchar_t* FormClass();
  static const wchar_t* PanelClass();
  static const wchar_t* HiddenClass();
  static const wchar_t* ButtonClass();

 private:
  void RegisterClasses();
  void Dispatch(MSG& message);

  platform::Trace& trace_;
  HINSTANCE instance_;
  bool comInitialized_ = false;
  CursorKind cursor_ = CursorKind::Default;
  RegisteredMessages registered_;
  std::unique_ptr<MessageTarget> timerSink_;
  platform::win32::ScopedWindow timerWindow_;
  platform::win32::ScopedWindow scratchParent_;
  std::unique_ptr<PostedTasks> postedTasks_;
  std::unordered_map<HWND, WindowPeer*> peers_;
  std::unordered_map<UINT_PTR, TimerPeer*> timers_;
  UINT_PTR nextTimerId_ = 1;
  using FontKey = std::tuple<std::string, int, bool, bool, bool>;
  FontKey KeyOf(const Font& font);
  std::map<FontKey, platform::win32::ScopedFont> fonts_;
  std::map<COLORREF, platform::win32::ScopedBrush> brushes_;
  // One list box answers every font's height: made at the first question, resized by each font.
  platform::win32::ScopedWindow scratchCombo_;
  std::map<FontKey, int> comboHeights_;
  // Labels ask for the same texts again as their captions, fonts and places change while a window is
  // laid out; the answers are kept, and dropped all at once when there are many.
  platform::win32::ScopedMemoryDc measuringDc_;
  std::map<std::tuple<FontKey, std::wstring, int>, Size> measuredTexts_;
  std::vector<std::string> installedFaces_;
  std::map<std::string, std::string> resolvedFaces_;
  platform::win32::ScopedCom<ITaskbarList3> taskbarList_;
  bool taskbarListTried_ = false;
};

// The styles of a form's window for its border style, border icons and taskbar choice.
struct FormStyles {
  DWORD style;
  DWORD exStyle;
};
FormStyles StylesOf(const Form& form);

}  // namespace qlx::widgets::win32
