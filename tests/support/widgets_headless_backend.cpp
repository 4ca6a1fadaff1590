/*
 * Implements the window Backend for tests without windows. CreatePeer gives timers a peer that
 * arms and disarms them on the VirtualClock and gives tray icons one that records balloons; it can
 * also wrap them in a peer that logs each forwarded change. Modal windows and message boxes take
 * answers queued by ExpectModal and ExpectMessage, in order, and each mismatch goes through Fail.
 * Posted tasks wait in a FIFO queue that RunPostedTasks, ProcessMessages and Run drain, while
 * timer ticks reach their handlers through Deliver. Text sizes, frames and the screen come from
 * fixed rules so that layouts repeat.
 */
#include "support/widgets_headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "widgets/component.h"
#include "widgets/font_face.h"
#include "widgets/form.h"
#include "widgets/text_cut.h"
#include "widgets/timer.h"

namespace qlx::testing {
namespace {

using widgets::Aspect;

class TimerPeer final : public widgets::Peer {
 public:
  // Calling Update at construction arms a timer that is already enabled with a positive interval;
  // Update ignores the index.
  TimerPeer(widgets::Timer& timer, VirtualClock& clock) : timer_(timer), clock_(clock) { Update(Aspect::Timer, -1); }
  // Disarming here leaves the clock with no entry for a timer whose peer is gone.
  ~TimerPeer() override { clock_.Disarm(timer_); }
  bool Update(Aspect aspect, int) override {
    if (aspect != Aspect::Timer) return true;
    // A zero or negative interval disarms; Arm re-arms from the clock's present time, so each
    // enabled Timer update restarts the countdown.
    if (timer_.Enabled() && timer_.Interval() > 0) {
      clock_.Arm(timer_);
    } else {
      clock_.Disarm(timer_);
    }
    return true;
  }

 private:
  widgets::Timer& timer_;
  VirtualClock& clock_;
};

class TrayPeer final : public widgets::Peer {
 public:
  TrayPeer(widgets::TrayIcon& tray, HeadlessBackend& backend) : tray_(tray), backend_(backend) {}
  bool Update(Aspect aspect, int) override {
    // Other aspects, and a Balloon update with no current balloon, succeed without recording
    // anything.
    if (aspect != Aspect::Balloon || !tray_.CurrentBalloon()) return true;
    backend_.RecordBalloon(*tray_.CurrentBalloon());
    // A refused balloon is recorded before false is returned.
    return backend_.BalloonsAccepted();
  }

 private:
  widgets::TrayIcon& tray_;
  HeadlessBackend& backend_;
};

// Logs each forwarded change, then lets the peer that does the work (if any) apply it.
class RecordingPeer final : public widgets::Peer {
 public:
  RecordingPeer(std::string name, std::unique_ptr<widgets::Peer> inner, HeadlessBackend& backend)
      : name_(std::move(name)), inner_(std::move(inner)), backend_(backend) {}
  bool Update(Aspect aspect, int index) override {
    backend_.NoteForwarded({name_, aspect, index});
    // Components with no working peer (neither timer nor tray icon) treat every update as a
    // success.
    return inner_ ? inner_->Update(aspect, index) : true;
  }

 private:
  std::string name_;
  std::unique_ptr<widgets::Peer> inner_;
  HeadlessBackend& backend_;
};

// CR, LF and CRLF each end a line, and CRLF counts once; text ending in a break yields a trailing
// empty line, so "a\r\nb\n" gives "a", "b", "".
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line.push_back(text[i]);
    }
  }
  lines.push_back(line);
  return lines;
}

int CharacterWidth(const widgets::Font& font) { return (font.pixelHeight + 1) / 2 + (font.bold ? 1 : 0); }
int LineHeight(const widgets::Font& font) { return font.pixelHeight + (font.pixelHeight + 2) / 3; }

}  // namespace

HeadlessBackend::HeadlessBackend(platform::Trace& trace)
    : trace_(trace), screen_(DesktopOf(1366, 768)), installedFaces_{"Segoe UI", "Tahoma", "Calibri", "Arial"} {
  // Ticks go through Deliver with the timer as target and "onTimer" as event, so an exception from
  // the timer's handler is reported rather than passed on.
  clock_.SetTickDelivery([this](widgets::Timer& timer) {
    Deliver(timer, "onTimer", [&timer] {
      timer.NotifyElapsed();
      return true;
    });
  });
}

HeadlessBackend::~HeadlessBackend() = default;

widgets::ScreenMetrics HeadlessBackend::DesktopOf(int width, int height) {
  widgets::ScreenMetrics screen;
  screen.virtualScreen = {0, 0, width, height};
  screen.primary = {width, height};
  // The work area leaves out the 40-pixel taskbar: 1366 x 768 gives a work area 728 high and a
  // taskbar starting at y 728.
  screen.workArea = {0, 0, width, height - 40};
  screen.taskbar = widgets::Rect{0, height - 40, width, 40};
  screen.verticalScrollBarWidth = 17;
  return screen;
}

bool HeadlessBackend::Deliver(const widgets::Component& target, std::string_view event,
                              const std::function<bool()>& action) {
  try {
    return action();
  } catch (...) {
    // The stand-in for the window procedure's boundary, which no exception crosses.
    trace_.Report(platform::WhereHandlerFailed(target.Name(), event), platform::CurrentExceptionText());
    return false;
  }
}

void HeadlessBackend::ExpectModal(std::string formName, std::function<void(widgets::Form&)> act) {
  modalAnswers_.push_back({std::move(formName), std::move(act)});
}

void HeadlessBackend::ExpectMessage(widgets::ModalResult answer) { messageAnswers_.push_back(answer); }

void HeadlessBackend::Fail(const std::string& message) {
  failures_.push_back(message);
  if (reporter_) {
    reporter_(message);
  } else {
    std::fprintf(stderr, "headless window backend: %s\n", message.c_str());
  }
}

std::unique_ptr<widgets::Peer> HeadlessBackend::CreatePeer(widgets::Component& component) {
  std::unique_ptr<widgets::Peer> peer;
  if (auto* timer = dynamic_cast<widgets::Timer*>(&component)) {
    peer = std::make_unique<TimerPeer>(*timer, clock_);
  } else if (auto* tray = dynamic_cast<widgets::TrayIcon*>(&component)) {
    peer = std::make_unique<TrayPeer>(*tray, *this);
  }
  // Wrapping is decided at creation, so RecordForwarding affects only peers created afterwards;
  // the inner peer may be null.
  if (recordForwarding_) return std::make_unique<RecordingPeer>(component.Name(), std::move(peer), *this);
  return peer;
}

widgets::ModalResult HeadlessBackend::RunModal(widgets::Form& form) {
  modalLog_.push_back(form.Name());
  // After a script fault the answer stays empty: no action runs, and the form is still shown and
  // then closed as with its close box.
  ModalAnswer answer;
  if (modalAnswers_.empty()) {
    Fail("form \"" + form.Name() + "\" was shown modally, but the test expected no modal window");
  } else if (modalAnswers_.front().formName != form.Name()) {
    Fail("form \"" + form.Name() + "\" was shown modally, but the test expected \"" +
         modalAnswers_.front().formName + "\"");
  } else {
    // A mismatched answer is not consumed, so it stays queued and PendingAnswers stays above zero.
    answer = std::move(modalAnswers_.front());
    modalAnswers_.pop_front();
  }
  form.Show();
  // The scripted action runs only when the form is still open with no result after Show.
  if (answer.act && form.GetModalResult() == widgets::ModalResult::None && form.Visible()) answer.act(form);
  if (form.GetModalResult() == widgets::ModalResult::None && form.Visible()) form.CloseBox();
  if (form.GetModalResult() == widgets::ModalResult::None && form.Visible()) {
    Fail("modal form \"" + form.Name() + "\" refused to close");
  }
  form.Hide();
  const auto result = form.GetModalResult();
  // A form that closed without a result reports Cancel.
  return result == widgets::ModalResult::None ? widgets::ModalResult::Cancel : result;
}

widgets::ModalResult HeadlessBackend::ShowMessage(const widgets::MessageRequest& request) {
  // With no scripted answer the box returns Cancel, and it is recorded in messages_ either way,
  // with the answer it gave.
  widgets::ModalResult answer = widgets::ModalResult::Cancel;
  if (messageAnswers_.empty()) {
    Fail("message box \"" + request.text + "\" was shown, but the test expected none");
  } else {
    answer = messageAnswers_.front();
    messageAnswers_.pop_front();
  }
  messages_.push_back({request, answer});
  return answer;
}

void HeadlessBackend::RunPostedTasks() {
  // Tasks posted by running tasks join the same queue, so a task that posts itself on each run
  // keeps this loop going.
  while (RunOldestPostedTask()) {
  }
}

bool HeadlessBackend::RunOldestPostedTask() {
  if (postedTasks_.empty()) return false;
  // Taken off the queue first: the task may post more, or run messages itself.
  std::function<void()> task = std::move(postedTasks_.front());
  postedTasks_.pop_front();
  try {
    task();
  } catch (...) {
    trace_.Report(platform::WhereHandlerFailed("a posted task", "run"), platform::CurrentExceptionText());
  }
  // True even when the task threw, so RunPostedTasks goes on to the next one.
  return true;
}

void HeadlessBackend::ProcessMessages() {
  ++processMessagesCalls_;
  RunPostedTasks();
  // Posted tasks run before timers; FireDueTimers fires only what is due at the clock's present
  // time and does not move the clock.
  clock_.FireDueTimers();
}

void HeadlessBackend::Run() {
  // Nothing waits for input headless: the loop runs posted tasks and due timers until the program ends
  // or goes idle.
  while (!terminated_) {
    RunPostedTasks();
    const auto before = clock_.TicksFired();
    clock_.FireDueTimers();
    // The loop stops after a pass that fires no tick and leaves no task; Run does not advance the
    // clock, so timers due later stay pending.
    if (clock_.TicksFired() == before && postedTasks_.empty()) break;
  }
}

widgets::Size HeadlessBackend::MeasureText(const widgets::Font& font, std::string_view text, int wrapWidth) {
  const int charWidth = CharacterWidth(font);
  int lineCount = 0;
  int widest = 0;
  for (const auto& line : SplitLines(text)) {
    const int length = static_cast<int>(widgets::CountCharacters(line));
    // No wrap width, or a line that fits, counts as one line of its full width.
    if (wrapWidth <= 0 || length * charWidth <= wrapWidth) {
      ++lineCount;
      widest = std::max(widest, length * charWidth);
      continue;
    }
    // Greedy word wrap at blanks; a word wider than the line stands alone.
    int current = 0;
    bool lineOpen = false;
    std::size_t start = 0;
    // `<=` lets the word after the last blank be measured, even when it is empty; start = end + 1
    // then passes the end.
    while (start <= line.size()) {
      std::size_t end = line.find(' ', start);
      if (end == std::string::npos) end = line.size();
      const int word = static_cast<int>(widgets::CountCharacters(std::string_view(line).substr(start, end - start)));
      // The needed width is counted in characters, with one blank between words.
      const int needed = lineOpen ? current + 1 + word : word;
      // With charWidth 8 and wrapWidth 40, "ab cd ef" fits "ab cd" (5 chars = 40) and breaks
      // before "ef" (8 chars = 64), giving width 40 and 2 lines.
      if (lineOpen && needed * charWidth > wrapWidth) {
        widest = std::max(widest, current * charWidth);
        ++lineCount;
        current = word;
      } else {
        current = needed;
      }
      lineOpen = true;
      start = end + 1;
    }
    widest = std::max(widest, current * charWidth);
    ++lineCount;
  }
  return {widest, lineCount * LineHeight(font)};
}

int HeadlessBackend::ComboBoxHeight(const widgets::Font& font) { return LineHeight(font) + 8; }

widgets::Insets HeadlessBackend::FormFrame(const widgets::Form& form) {
  switch (form.GetBorderStyle()) {
    case widgets::BorderStyle::None: return {0, 0, 0, 0};
    case widgets::BorderStyle::Single:
    case widgets::BorderStyle::Dialog: return {3, 26, 3, 3};
    case widgets::BorderStyle::Sizeable: return {8, 31, 8, 8};
    case widgets::BorderStyle::ThickFramePopup: return {4, 4, 4, 4};
  }
  // Reached only for a border style outside the listed cases; it yields an empty frame.
  return {};
}

std::optional<widgets::ClipInfo> HeadlessBackend::ReadClip(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives nullopt; the parsing and its result belong to
  // widgets::ReadClipInfo.
  if (!file) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return widgets::ReadClipInfo(bytes);
}

std::string HeadlessBackend::ResolveFontFace(const std::string& face) {
  // The choice is made among installedFaces_, which by default holds four faces and can be
  // replaced through SetInstalledFaces.
  return widgets::ChooseFontFace(face, installedFaces_);
}

}  // namespace qlx::testing
