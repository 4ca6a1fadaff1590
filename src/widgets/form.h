#pragma once
// A top-level window. A window class derives from Form and holds its controls as fields, built in the
// constructor with the form (or a container) as their parent; the program realizes the form once,
// which creates the real windows.
#include <functional>
#include <string>
#include <vector>

#include "widgets/control.h"

namespace qlx::widgets {

class Button;
class FormComponent;
class TrayIcon;

enum class BorderStyle {
  None,             // no frame, no caption
  Single,           // caption, thin frame, not resizable
  Sizeable,
  Dialog,           // caption, dialog frame, not resizable
  ThickFramePopup,  // no caption, a thick frame (a pop-up panel)
};

struct BorderIcons {
  bool systemMenu = true;
  bool minimize = true;
  bool maximize = true;
  bool operator==(const BorderIcons&) const = default;
};

enum class FormPosition { Designed, ScreenCenter };
enum class WindowState { Normal, Minimized };
enum class CloseAction { None, Hide };

class Form : public Control {
 public:
  Form(Backend& backend, std::string name);
  ~Form() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  // A form's bounds are its outer frame on the desktop; the client size is the inner area.
  void SetBounds(const Rect& bounds) override;
  int ClientWidth() const { return client_.width; }
  int ClientHeight() const { return client_.height; }
  Size ClientSize() const { return client_; }
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  void SetClientSize(Size size);

  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle style);
  const BorderIcons& GetBorderIcons() const { return borderIcons_; }
  void SetBorderIcons(BorderIcons icons);

  FormPosition Position() const { return position_; }
  // ScreenCenter centres the form on the primary screen every time it is shown.
  void SetPosition(FormPosition position) { position_ = position; }
  void CenterOnScreen();

  // The form sees key events before the focused control.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool preview) { keyPreview_ = preview; }

  // Whether the form has a button on the taskbar while it is shown.
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void SetShowInTaskbar(bool show);
  // A tool window never gets a taskbar button and stays out of the window switcher (a pop-up beside
  // the notification area).
  bool ToolWindow() const { return toolWindow_; }
  void SetToolWindow(bool tool);

  WindowState GetWindowState() const { return windowState_; }
  void SetWindowState(WindowState state);

  // A topmost form stays above the other programs' windows.
  bool Topmost() const { return topmost_; }
  void SetTopmost(bool topmost);

  // Shows (firing onShow first) or hides (firing onHide after) the form.
  void SetVisible(bool visible) override;
  // Brings the form to the front and gives it the input.
  void BringToFront();

  // Shows the form modally; returns its modal result once it is set or the form is closed.
  ModalResult ShowModal();
  bool IsModal() const { return modal_; }
  ModalResult GetModalResult() const { return modalResult_; }
  void SetModalResult(ModalResult result);

  // The close procedure: onCloseQuery may refuse, onClose may change the action; then a modal form
  // ends its loop with Cancel, another form hides, and the main form also ends the message loop.
  void Close();

  Control* ActiveControl() const { return focused_; }
  Button* DefaultButton() const;
  Button* CancelButton() const;

  std::function<void()> onShow;
  std::function<void()> onHide;
  std::function<void(bool& canClose)> onCloseQuery;
  std::function<void(CloseAction& action)> onClose;
  std::function<void()> onActivate;
  std::function<void()> onDeactivate;
  std::function<void()> onResize;
  std::function<void(int delta)> onMouseWheel;
  // Another program asks this one to end (its uninstaller, before it removes the files).
  std::function<void()> onExitRequest;

  // User actions.
  void CloseBox() { Close(); }  // the close button, Alt+F4, the system menu's Close
  void Minimize();              // the minimize button or the system menu's Minimize
  void TurnMouseWheel(int delta) { NotifyMouseWheel(delta); }
  void Activate() { NotifyActivated(true); }
  void Deactivate() { NotifyActivated(false); }

  // Backend notifications.
  void NotifyActivated(bool active);
  void NotifyMouseWheel(int delta);
  void NotifyClientSizeChanged(Size client);
  void NotifyFocusChanged(Control* control);
  // The system minimized the form (minimize all, another program) or restored it. A form that a tray
  // icon takes to the tray goes there, as with the minimize button.
  void NotifyMinimized(bool minimized);
  void NotifyExitRequested();

  void Realize() override;

  // Components register themselves; a tray icon that minimizes to the tray registers for Minimize.
  void AddComponent(FormComponent& component);
  void RemoveComponent(FormComponent& component);
  void SetTrayMinimizer(TrayIcon* tray) { trayMinimizer_ = tray; }
  void ForgetControl(Control* control);

 private:
  void UpdateOuterSize();
  // Hands the form to its tray icon when that icon minimizes to the tray; false when none takes it.
  bool MinimizeToTrayIcon();

  std::string caption_;
  Size client_{300, 200};
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  BorderIcons borderIcons_;
  FormPosition position_ = FormPosition::Designed;
  bool keyPreview_ = false;
  bool showInTaskbar_ = false;
  bool toolWindow_ = false;
  bool topmost_ = false;
  WindowState windowState_ = WindowState::Normal;
  bool modal_ = false;
  bool inShowHandler_ = false;
  ModalResult modalResult_ = ModalResult::None;
  Control* focused_ = nullptr;
  TrayIcon* trayMinimizer_ = nullptr;
  std::vector<FormComponent*> components_;
};

}  // namespace qlx::widgets
