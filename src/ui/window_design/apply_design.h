#pragma once
// Gives a window and its controls the look the design fixes (client size, fonts, places, the fixed
// texts that read the same in both languages) and centres windows on the desktop. The numbers and
// texts themselves live in ui/layout/designed_windows and texts/neutral_texts; the window classes
// call these from their constructors so that no window repeats them.
#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/layout/designed_windows.h"
#include "ui/layout/placement.h"
#include "texts/neutral_texts.h"
#include "widgets/backend.h"
#include "widgets/form.h"

namespace qlx::ui {

// The window's designed client size (where the design fixes one) and font.
inline void ApplyDesignedWindow(widgets::Form& form, WindowName window) {
  const DesignedWindow& design = DesignedWindowOf(window);
  if (design.client) form.SetClientSize(*design.client);
  if (design.font) form.SetFont(design.font->ApplyTo(form.GetFont()));
}

// The control's designed place, size and font, looked up by its field name. The font is put over the
// parent's, so apply the window's font first. An auto-sized label keeps the place and takes the size
// of its text, as it always does.
inline void ApplyDesignedControl(widgets::Control& control, WindowName window) {
  const DesignedControl* design = FindDesignedControl(window, control.Name());
  if (!design) return;
  if (design->font) {
    const widgets::Control* parent = control.Parent();
    control.SetFont(design->font->ApplyTo(parent ? parent->GetFont() : control.GetFont()));
  }
  control.SetBounds(design->bounds.ApplyTo(control.Bounds()));
}

// The same for several controls of one window.
inline void ApplyDesignedControls(WindowName window, std::initializer_list<widgets::Control*> controls) {
  for (widgets::Control* control : controls) ApplyDesignedControl(*control, window);
}

// The fixed caption of a control (kWindowItself: of the window) that reads the same in both
// languages; empty when the design gives it none.
inline std::string NeutralCaption(WindowName window, std::string_view control) {
  const NeutralTextRow* row = FindNeutralText(window, control, TextProperty::Caption);
  return row ? std::string(row->text) : std::string();
}

// A small fixed window with the close button only: its border, the caption the design gives it (none
// when its caption is set at show time), and its designed client size and font.
inline void ApplyDesignedFrame(widgets::Form& form, WindowName window, widgets::BorderStyle border) {
  form.SetCaption(NeutralCaption(window, kWindowItself));
  form.SetBorderStyle(border);
  form.SetBorderIcons({true, false, false});
  ApplyDesignedWindow(form, window);
}

// Puts the window, frame included, in the middle of the desktop (all monitors together).
inline void CentreOnDesktop(widgets::Form& form) {
  const Point corner = CentredOnDesktop(form.GetBackend().Screen().virtualScreen, {form.Width(), form.Height()});
  form.SetBounds({corner.x, corner.y, form.Width(), form.Height()});
}

}  // namespace qlx::ui
