#pragma once
// The program's icon in the notification area, with a hint, a context menu, balloons and the mouse
// events of the icon. It also offers the operations on the main form the tray needs (show it, hide it
// with its taskbar button) and can take over minimizing: with MinimizeToTray on, minimizing the owner
// form runs onMinimizeToTray and hides the form instead of showing it minimized.
//
// Limits of the shell: the hint keeps its first 127 characters, a balloon title 63 and a balloon text
// 255. The icon is added again when the taskbar is re-created.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "widgets/component.h"
#include "widgets/icon.h"
#include "widgets/input.h"

namespace qlx::widgets {

class PopupMenu;

// Balloon icon kinds, passed to the shell as they are.
namespace balloon_icon {
inline constexpr int None = 0;
inline constexpr int Info = 1;
inline constexpr int Warning = 2;
inline constexpr int Error = 3;
}  // namespace balloon_icon

struct Balloon {
  std::string title;
  std::string text;
  int iconKind = balloon_icon::None;
  int timeoutMs = 0;
  bool operator==(const Balloon&) const = default;
};

class TrayIcon : public FormComponent {
 public:
  static constexpr std::size_t kHintLimit = 127;
  static constexpr std::size_t kBalloonTitleLimit = 63;
  static constexpr std::size_t kBalloonTextLimit = 255;

  TrayIcon(Form& owner, std::string name);
  ~TrayIcon() override;

  const Icon& GetIcon() const { return icon_; }
  void SetIcon(Icon icon);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view hint);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  PopupMenu* GetPopupMenu() const { return popupMenu_; }
  void SetPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }
  bool MinimizeToTray() const { return minimizeToTray_; }
  void SetMinimizeToTray(bool on);

  // Replaces any balloon on screen with a new one; answers whether the shell accepted it. Title and
  // text are cut to their limits; an empty text becomes one blank (the shell would take an empty one
  // as "remove the balloon"); the time-out is given in seconds. `onClick` is what a click on this
  // balloon does (after onBalloonClick); it ends with the balloon, so a later balloon never inherits it.
  bool ShowBalloon(std::string_view title, std::string_view text, int iconKind, int timeoutSeconds,
                   std::function<void()> onClick = {});
  // The balloon shown last, until it is clicked, times out, is hidden by the shell or replaced.
  const std::optional<Balloon>& CurrentBalloon() const { return balloon_; }

  // Operations on the program's main form (the backend's, or the owner form when none is set).
  void HideTaskbarButton();
  void ShowTaskbarButton();
  // Restores the main form from minimized, shows it and brings it to the front.
  void ShowMainForm();
  // Hides the main form and its taskbar button.
  void HideMainForm();

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(const MouseArgs& screen)> onMouseDown;
  std::function<void()> onBalloonClick;
  std::function<void()> onBalloonTimeout;
  std::function<void()> onMinimizeToTray;

  // User actions, with the events the shell produces for each: a click is a press (onMouseDown) and a
  // click; a double click is press, click, press and double click; a right click is a press and the
  // context menu at that point.
  void Click(Point screen = {});
  void DoubleClick(Point screen = {});
  void RightClick(Point screen = {});
  void ClickBalloon() { NotifyBalloonClicked(); }
  void TimeOutBalloon() { NotifyBalloonTimedOut(); }

  // Backend notifications.
  void NotifyMouseDown(const MouseArgs& screen);
  void NotifyClicked();
  void NotifyDoubleClicked();
  void NotifyContextMenu(Point screen);
  void NotifyBalloonClicked();
  void NotifyBalloonTimedOut();
  // The shell put a balloon on screen, or took one away (closed, replaced, the icon removed).
  void NotifyBalloonShown();
  void NotifyBalloonHidden();

  // The owner form is being minimized and this icon takes it to the tray.
  void TakeMinimizedForm();

 private:
  Form& MainForm() const;
  void EndBalloon();

  Icon icon_;
  std::string hint_;
  bool visible_ = false;
  PopupMenu* popupMenu_ = nullptr;
  bool minimizeToTray_ = false;
  std::optional<Balloon> balloon_;
  std::function<void()> balloonClick_;
  // The shell reports a replaced balloon as hidden only after its successor was asked for, so a
  // hide counts only once every balloon handed over has been reported on screen.
  int balloonsHandedOver_ = 0;
  int balloonsReportedShown_ = 0;
};

}  // namespace qlx::widgets
