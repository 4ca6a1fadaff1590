/*
 * A Form treats its client size as the stored value and derives its outer bounds from it plus the
 * backend's frame insets, so any change to the client size, border or tool-window style recomputes
 * the outer size. Setters store and forward to the peer. Showing runs onShow, closing runs
 * onCloseQuery and then onClose before it hides or ends the modal loop, and focus notifications
 * fire onExit and onEnter. Default and cancel buttons are found by a depth-first search of the
 * children.
 */
#include "widgets/form.h"

#include <algorithm>

#include "widgets/button.h"
#include "widgets/component.h"
#include "widgets/tray_icon.h"

namespace qlx::widgets {

Form::Form(Backend& backend, std::string name) : Control(backend, std::move(name)) {
  // The form is its own owner form and stays hidden until shown. Its default font is its own, so
  // children that follow their parent take it.
  SetOwnerForm(this);
  StoreVisible(false);
  SetFont(Font{});
  UpdateOuterSize();
}

Form::~Form() {
  ReleasePeer();
  // After this, MainForm no longer returns the destroyed form.
  if (GetBackend().MainForm() == this) GetBackend().SetMainForm(nullptr);
}

void Form::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Forward(Aspect::Caption);
}

void Form::UpdateOuterSize() {
  const Insets frame = GetBackend().FormFrame(*this);
  Rect bounds = Bounds();
  // With client 300x200 and frame insets 8, 31, 8, 8 the outer size is 316x239; the position stays
  // as it was.
  bounds.width = client_.width + frame.left + frame.right;
  bounds.height = client_.height + frame.top + frame.bottom;
  StoreBounds(bounds);
}

void Form::SetBounds(const Rect& bounds) {
  const Insets frame = GetBackend().FormFrame(*this);
  // The client size comes from the requested outer size, clamped at zero, and the outer size is
  // then rebuilt from it. With the insets above, 316x239 gives 300x200 again.
  const Size client{std::max(0, bounds.width - frame.left - frame.right),
                    std::max(0, bounds.height - frame.top - frame.bottom)};
  const bool resized = client != client_;
  if (!resized && bounds.left == Left() && bounds.top == Top()) return;
  client_ = client;
  StoreBounds({bounds.left, bounds.top, 0, 0});
  UpdateOuterSize();
  Forward(Aspect::Bounds);
  // A pure move fires no onResize.
  if (resized && onResize) onResize();
}

void Form::SetClientWidth(int width) { SetClientSize({width, client_.height}); }
void Form::SetClientHeight(int height) { SetClientSize({client_.width, height}); }

void Form::SetClientSize(Size size) {
  size.width = std::max(size.width, 0);
  size.height = std::max(size.height, 0);
  if (size == client_) return;
  client_ = size;
  UpdateOuterSize();
  Forward(Aspect::ClientSize);
  if (onResize) onResize();
}

void Form::SetBorderStyle(BorderStyle style) {
  if (borderStyle_ == style) return;
  borderStyle_ = style;
  // Border changes alter the frame insets: the client size stays and the outer size follows.
  UpdateOuterSize();
  Forward(Aspect::Border);
}

void Form::SetBorderIcons(BorderIcons icons) {
  if (borderIcons_ == icons) return;
  borderIcons_ = icons;
  UpdateOuterSize();
  Forward(Aspect::Border);
}

void Form::CenterOnScreen() {
  const Size screen = GetBackend().Screen().primary;
  // For a 1920x1080 screen and a 316x239 form the result is (802, 420); a form larger than the
  // screen gets negative coordinates.
  SetBounds({(screen.width - Width()) / 2, (screen.height - Height()) / 2, Width(), Height()});
}

void Form::SetShowInTaskbar(bool show) {
  if (showInTaskbar_ == show) return;
  showInTaskbar_ = show;
  Forward(Aspect::TaskbarButton);
}

void Form::SetToolWindow(bool tool) {
  if (toolWindow_ == tool) return;
  toolWindow_ = tool;
  UpdateOuterSize();
  Forward(Aspect::Border);
}

void Form::SetTopmost(bool topmost) {
  if (topmost_ == topmost) return;
  topmost_ = topmost;
  Forward(Aspect::Topmost);
}

void Form::SetWindowState(WindowState state) {
  if (windowState_ == state) return;
  windowState_ = state;
  Forward(Aspect::WindowState);
}

void Form::SetVisible(bool visible) {
  if (Visible() == visible) return;
  if (visible) {
    if (position_ == FormPosition::ScreenCenter) CenterOnScreen();
    // The flag stops recursion: a handler that calls Show again reaches here with the flag set and
    // is shown without a second onShow. Leave clears the flag even when the handler throws.
    if (onShow && !inShowHandler_) {
      inShowHandler_ = true;
      struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
      } leave{inShowHandler_};
      onShow();
      // The handler may have shown the form itself already.
      if (Visible()) return;
    }
    StoreVisible(true);
    Forward(Aspect::Visible);
  } else {
    StoreVisible(false);
    Forward(Aspect::Visible);
    // onHide runs after the peer has been told to hide.
    if (onHide) onHide();
  }
}

void Form::BringToFront() { Forward(Aspect::Foreground); }

ModalResult Form::ShowModal() {
  // EndModal clears modal_ when RunModal returns or throws.
  modalResult_ = ModalResult::None;
  modal_ = true;
  struct EndModal {
    bool& modal;
    ~EndModal() { modal = false; }
  } end{modal_};
  const ModalResult result = GetBackend().RunModal(*this);
  return result;
}

void Form::SetModalResult(ModalResult result) { modalResult_ = result; }

void Form::Close() {
  bool canClose = true;
  if (onCloseQuery) onCloseQuery(canClose);
  if (!canClose) return;
  CloseAction action = CloseAction::Hide;
  if (onClose) onClose(action);
  if (action == CloseAction::None) return;
  if (modal_) {
    // A modal form is not hidden here; an earlier result is kept, otherwise the result becomes
    // Cancel.
    if (modalResult_ == ModalResult::None) modalResult_ = ModalResult::Cancel;
    return;
  }
  Hide();
  // Closing the main form also ends the backend's message loop.
  if (GetBackend().MainForm() == this) GetBackend().Terminate();
}

namespace {

template <typename Predicate>
Button* FindButton(const Control& control, Predicate wanted) {
  for (Control* child : control.Children()) {
    if (auto* button = dynamic_cast<Button*>(child); button && wanted(*button) && button->Showing()) return button;
    if (Button* inner = FindButton(*child, wanted)) return inner;
  }
  return nullptr;
}

}  // namespace

Button* Form::DefaultButton() const {
  return FindButton(*this, [](const Button& b) { return b.Default(); });
}

Button* Form::CancelButton() const {
  return FindButton(*this, [](const Button& b) { return b.Cancel(); });
}

bool Form::MinimizeToTrayIcon() {
  if (!trayMinimizer_ || !trayMinimizer_->MinimizeToTray()) return false;
  trayMinimizer_->TakeMinimizedForm();
  return true;
}

void Form::Minimize() {
  // A tray icon that takes the form wins over an ordinary minimize.
  if (MinimizeToTrayIcon()) return;
  SetWindowState(WindowState::Minimized);
}

void Form::NotifyActivated(bool active) {
  if (active) {
    if (onActivate) onActivate();
  } else {
    if (onDeactivate) onDeactivate();
  }
}

void Form::NotifyExitRequested() {
  if (onExitRequest) onExitRequest();
}

void Form::NotifyMouseWheel(int delta) {
  if (onMouseWheel) onMouseWheel(delta);
}

void Form::NotifyClientSizeChanged(Size client) {
  // The size comes from the window itself, so it is not forwarded back.
  if (client == client_) return;
  client_ = client;
  UpdateOuterSize();
  if (onResize) onResize();
}

void Form::NotifyFocusChanged(Control* control) {
  if (focused_ == control) return;
  Control* previous = focused_;
  focused_ = control;
  if (previous && previous->onExit) previous->onExit();
  // The re-check skips onEnter when the previous control's onExit has already moved the focus
  // elsewhere.
  if (control && focused_ == control && control->onEnter) control->onEnter();
}

void Form::NotifyMinimized(bool minimized) {
  // Every way of minimizing ends like the minimize button: a form already in the tray stays there,
  // and one the tray takes is hidden there rather than left minimized on the taskbar.
  if (minimized && (!Visible() || MinimizeToTrayIcon())) return;
  // This is reached on a restore, or when the form is shown and no tray icon takes it.
  windowState_ = minimized ? WindowState::Minimized : WindowState::Normal;
}

void Form::Realize() {
  // A second call returns at once and creates nothing.
  if (IsRealized()) return;
  CreateOwnPeer();
  // Components first: lists need their image lists, and timers may already be running.
  for (FormComponent* component : components_) component->Realize();
  for (Control* child : Children()) child->Realize();
}

void Form::AddComponent(FormComponent& component) { components_.push_back(&component); }

void Form::RemoveComponent(FormComponent& component) {
  // Removes every registration of the component; one that was never added changes nothing.
  components_.erase(std::remove(components_.begin(), components_.end(), &component), components_.end());
}

void Form::ForgetControl(Control* control) {
  // The focused control is dropped without onExit, so ActiveControl no longer returns it.
  if (focused_ == control) focused_ = nullptr;
}

}  // namespace qlx::widgets
