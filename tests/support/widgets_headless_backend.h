#pragma once
// The window backend for native tests. It shows nothing: tests read the controls' properties directly
// and act through the controls' user actions (Click, Type, Select, PressKey, ...). Window timers run
// on a virtual clock; modal windows and message boxes take their answers from a script, and an
// unexpected one is reported as a failure (see widgets_gtest.h to report into GoogleTest); balloons,
// message boxes and modal windows are recorded. What the backend delivers itself (timer ticks, and
// user actions a test passes through Deliver) gets the window procedure's treatment: an exception
// that escapes a handler is reported to the trace, as the Win32 backend reports it, and goes no further.
//
// Text is measured with a fixed rule so that layouts are reproducible: every character is
// (pixel height + 1) / 2 pixels wide (one more when bold) and a line is pixel height + (pixel height
// + 2) / 3 pixels high.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/trace.h"
#include "support/widgets_virtual_clock.h"
#include "widgets/backend.h"
#include "widgets/tray_icon.h"

namespace qlx::testing {

class HeadlessBackend final : public widgets::Backend {
 public:
  // `trace` must outlive the backend.
  explicit HeadlessBackend(platform::Trace& trace);
  ~HeadlessBackend() override;

  VirtualClock& Clock() { return clock_; }

  // Runs a user action on `target` as real input reaches it through the window procedure: an exception
  // that escapes the handlers of `event` is reported (platform::WhereHandlerFailed(target's name,
  // event)) and stops here. Returns what the action returned, false after such a failure.
  bool Deliver(const widgets::Component& target, std::string_view event, const std::function<bool()>& action);

  // Script. Each modal window the program shows takes the next answer, which must name that form. The
  // action runs while the form is shown modally, acting as the user would (clicking its buttons); when
  // it leaves the form open, the form is closed as with its close box.
  void ExpectModal(std::string formName, std::function<void(widgets::Form&)> act = {});
  // Each message box takes the next answer.
  void ExpectMessage(widgets::ModalResult answer);
  std::size_t PendingAnswers() const { return modalAnswers_.size() + messageAnswers_.size(); }

  struct ShownMessage {
    widgets::MessageRequest request;
    widgets::ModalResult answer;
  };
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  // Names of the forms shown modally, in order.
  const std::vector<std::string>& ModalLog() const { return modalLog_; }
  // Balloons as the shell received them (after the cuts).
  const std::vector<widgets::Balloon>& Balloons() const { return balloons_; }
  // Whether the shell accepts balloons (a refused one is still recorded).
  void SetBalloonsAccepted(bool accepted) { balloonsAccepted_ = accepted; }
  bool BalloonsAccepted() const { return balloonsAccepted_; }
  void RecordBalloon(const widgets::Balloon& balloon) { balloons_.push_back(balloon); }

  // Script faults (an unexpected modal window or message box, a modal window that would not close) go
  // to the reporter; by default they are kept in Failures() and printed.
  void SetFailureReporter(std::function<void(const std::string&)> reporter) { reporter_ = std::move(reporter); }
  const std::vector<std::string>& Failures() const { return failures_; }

  void SetScreen(const widgets::ScreenMetrics& screen) { screen_ = screen; }
  // A desktop of this size with a 40-pixel taskbar along its bottom edge.
  static widgets::ScreenMetrics DesktopOf(int width, int height);
  void SetInstalledFaces(std::vector<std::string> faces) { installedFaces_ = std::move(faces); }

  // Records every change a control forwards to its peer, for tests of the forwarding itself. Turn it
  // on before realizing the forms.
  struct Forwarded {
    std::string component;
    widgets::Aspect aspect;
    int index;
    bool operator==(const Forwarded&) const = default;
  };
  void RecordForwarding(bool on) { recordForwarding_ = on; }
  const std::vector<Forwarded>& ForwardedChanges() const { return forwarded_; }
  void ClearForwarded() { forwarded_.clear(); }
  void NoteForwarded(Forwarded change) { forwarded_.push_back(std::move(change)); }

  // Runs the posted tasks, those they post included, until none is left; as in the real loop, a task
  // that throws is reported to the trace (platform::WhereHandlerFailed("a posted task", "run")) and
  // the next one runs. Pending-message runs and Run() run them too.
  void RunPostedTasks();
  // Runs the oldest posted task alone (and nothing it posts); false when none was waiting.
  bool RunOldestPostedTask();
  std::size_t PostedTaskCount() const { return postedTasks_.size(); }

  int ProcessMessagesCalls() const { return processMessagesCalls_; }
  bool Terminated() const { return terminated_; }
  widgets::CursorKind CurrentCursor() const { return cursor_; }

  // Backend.
  std::unique_ptr<widgets::Peer> CreatePeer(widgets::Component& component) override;
  widgets::ModalResult RunModal(widgets::Form& form) override;
  widgets::ModalResult ShowMessage(const widgets::MessageRequest& request) override;
  void ProcessMessages() override;
  // No other thread or process sends to the headless windows.
  void AnswerSentMessages() override {}
  void Run() override;
  void Post(std::function<void()> task) override { postedTasks_.push_back(std::move(task)); }
  void Terminate() override { terminated_ = true; }
  void SetCursor(widgets::CursorKind cursor) override { cursor_ = cursor; }
  widgets::ScreenMetrics Screen() override { return screen_; }
  widgets::Size MeasureText(const widgets::Font& font, std::string_view text, int wrapWidth) override;
  int ComboBoxHeight(const widgets::Font& font) override;
  widgets::Insets FormFrame(const widgets::Form& form) override;
  std::optional<widgets::ClipInfo> ReadClip(const std::string& path) override;
  std::string ResolveFontFace(const std::string& face) override;

 private:
  struct ModalAnswer {
    std::string formName;
    std::function<void(widgets::Form&)> act;
  };
  void Fail(const std::string& message);

  platform::Trace& trace_;
  VirtualClock clock_;
  std::deque<ModalAnswer> modalAnswers_;
  std::deque<widgets::ModalResult> messageAnswers_;
  std::deque<std::function<void()>> postedTasks_;
  std::vector<ShownMessage> messages_;
  std::vector<std::string> modalLog_;
  std::vector<widgets::Balloon> balloons_;
  bool balloonsAccepted_ = true;
  std::function<void(const std::string&)> reporter_;
  std::vector<std::string> failures_;
  widgets::ScreenMetrics screen_;
  std::vector<std::string> installedFaces_;
  bool recordForwarding_ = false;
  std::vector<Forwarded> forwarded_;
  int processMessagesCalls_ = 0;
  bool terminated_ = false;
  widgets::CursorKind cursor_ = widgets::CursorKind::Default;
};

}  // namespace qlx::testing
