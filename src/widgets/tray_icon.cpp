/*
 * Holds the tray icon's state and reports each real change of icon, hint or visibility through
 * Forward with its aspect. ShowBalloon cuts a balloon to the shell's limits and hands it over;
 * EndBalloon drops it on a click, a time-out or a counted hide, and two counters decide which hide
 * notifications belong to the newest balloon. User actions call the Notify methods, which run the
 * on-handlers. The main-form operations act on the backend's main form, or on the owner form when
 * the backend has none.
 */
#include "widgets/tray_icon.h"

#include <algorithm>

#include "widgets/form.h"
#include "widgets/popup_menu.h"
#include "widgets/text_cut.h"

namespace qlx::widgets {

TrayIcon::TrayIcon(Form& owner, std::string name) : FormComponent(owner, std::move(name)) {}

TrayIcon::~TrayIcon() {
  // Unregisters only when the last SetMinimizeToTray call turned it on, so the form is not left
  // pointing at this icon.
  if (minimizeToTray_) OwnerForm().SetTrayMinimizer(nullptr);
}

void TrayIcon::SetIcon(Icon icon) {
  if (icon_ == icon) return;
  icon_ = std::move(icon);
  Forward(Aspect::Picture);
}

void TrayIcon::SetHint(std::string_view hint) {
  // Cut first, then compare the cut, so a longer hint with the same first 127 characters changes
  // nothing.
  std::string cut = CutToCharacters(hint, kHintLimit);
  if (hint_ == cut) return;
  hint_ = std::move(cut);
  Forward(Aspect::TrayHint);
}

void TrayIcon::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Forward(Aspect::TrayIconShown);
}

void TrayIcon::SetMinimizeToTray(bool on) {
  minimizeToTray_ = on;
  OwnerForm().SetTrayMinimizer(on ? this : nullptr);
}

bool TrayIcon::ShowBalloon(std::string_view title, std::string_view text, int iconKind, int timeoutSeconds,
                           std::function<void()> onClick) {
  Balloon balloon;
  balloon.title = CutToCharacters(title, kBalloonTitleLimit);
  balloon.text = text.empty() ? std::string(" ") : CutToCharacters(text, kBalloonTextLimit);
  balloon.iconKind = iconKind;
  // Seconds become milliseconds, with negatives clamped: -3 gives 0 and 5 gives 5000.
  balloon.timeoutMs = std::max(timeoutSeconds, 0) * 1000;
  balloon_ = std::move(balloon);
  balloonClick_ = std::move(onClick);
  const bool accepted = Forward(Aspect::Balloon);
  if (accepted) ++balloonsHandedOver_;
  return accepted;
}

Form& TrayIcon::MainForm() const {
  Form* main = GetBackend().MainForm();
  return main ? *main : OwnerForm();
}

void TrayIcon::HideTaskbarButton() { MainForm().SetShowInTaskbar(false); }
void TrayIcon::ShowTaskbarButton() { MainForm().SetShowInTaskbar(true); }

void TrayIcon::ShowMainForm() {
  Form& form = MainForm();
  if (form.GetWindowState() == WindowState::Minimized) form.SetWindowState(WindowState::Normal);
  form.Show();
  form.BringToFront();
}

void TrayIcon::HideMainForm() {
  Form& form = MainForm();
  form.Hide();
  form.SetShowInTaskbar(false);
}

void TrayIcon::TakeMinimizedForm() {
  // The handler runs before the form is hidden; the icon is then made visible so the program stays
  // reachable from the tray.
  if (onMinimizeToTray) onMinimizeToTray();
  HideMainForm();
  SetVisible(true);
}

void TrayIcon::Click(Point screen) {
  NotifyMouseDown({MouseButton::Left, screen.x, screen.y, {}, false});
  NotifyClicked();
}

void TrayIcon::DoubleClick(Point screen) {
  Click(screen);
  NotifyMouseDown({MouseButton::Left, screen.x, screen.y, {}, true});
  NotifyDoubleClicked();
}

void TrayIcon::RightClick(Point screen) {
  NotifyMouseDown({MouseButton::Right, screen.x, screen.y, {}, false});
  NotifyContextMenu(screen);
}

void TrayIcon::NotifyMouseDown(const MouseArgs& screen) {
  if (onMouseDown) onMouseDown(screen);
}

void TrayIcon::NotifyClicked() {
  if (onClick) onClick();
}

void TrayIcon::NotifyDoubleClicked() {
  if (onDblClick) onDblClick();
}

void TrayIcon::NotifyContextMenu(Point screen) {
  if (popupMenu_) popupMenu_->Popup(screen);
}

void TrayIcon::EndBalloon() {
  balloon_.reset();
  balloonClick_ = nullptr;
  // Clicks and time-outs come from the balloon on screen, which is the newest one.
  balloonsReportedShown_ = balloonsHandedOver_;
}

void TrayIcon::NotifyBalloonClicked() {
  // The action is taken out before EndBalloon clears balloonClick_, and both handlers run after
  // it, so a balloon shown from a handler is not ended at once.
  const std::function<void()> action = std::move(balloonClick_);
  EndBalloon();
  if (onBalloonClick) onBalloonClick();
  if (action) action();
}

void TrayIcon::NotifyBalloonTimedOut() {
  EndBalloon();
  if (onBalloonTimeout) onBalloonTimeout();
}

void TrayIcon::NotifyBalloonShown() {
  if (balloonsReportedShown_ < balloonsHandedOver_) ++balloonsReportedShown_;
}

void TrayIcon::NotifyBalloonHidden() {
  // Until the newest balloon is reported on screen, the hidden one is a balloon it replaced.
  if (balloonsReportedShown_ < balloonsHandedOver_) return;
  EndBalloon();
}

}  // namespace qlx::widgets
