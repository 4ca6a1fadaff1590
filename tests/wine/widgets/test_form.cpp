/*
 * Sets up the test form's controls with fixed bounds, captions, images and values, and provides
 * helpers that read back the real Win32 windows behind them. The constructor only sets properties.
 * The fixture then realizes and shows the form, WindowOf maps a control to its peer's handle, and
 * the other helpers query that handle through the Win32 API. PumpFor and PumpUntil drain the
 * thread's message queue, so that queued work reaches the windows before a test looks at them.
 */
#include "test_form.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/widgets/window_peer.h"

namespace qlx::widgets::wine_test {

// Every image the form uses is a solid square of this kind: the speed-button glyphs, the
// image-list entries, the picture and the tray icon.
Icon Square(int size, std::uint32_t argb) { return Icon::Filled({size, size}, argb); }

TestForm::TestForm(Backend& backend) : Form(backend, "TestForm") {
  SetCaption("Quillox widgets");
  SetBorderStyle(BorderStyle::Single);
  SetBorderIcons({true, true, false});
  Font font;
  font.face = "Segoe UI";
  font.pixelHeight = 15;
  SetFont(font);
  SetClientSize({640, 430});
  // Width() and Height() already reflect the client size set just above, so this only moves the
  // form to 40,30.
  SetBounds({40, 30, Width(), Height()});
  SetKeyPreview(true);
  SetShowInTaskbar(true);

  btnchk.SetBounds({6, 6, 36, 36});
  btnchk.SetGlyph(Square(24, 0xFF2E7D32));
  btnchk.SetGroupIndex(1);
  btnchk.SetAllowAllUp(true);
  btnchk.SetHint("Sleep mode");

  ani1.SetBounds({50, 1, 130, 105});
  btn4.SetBounds({200, 60, 106, 42});
  btn4.SetCaption("Start");
  btn4.SetFontSizePoints(10);
  btn4.SetHint("Must configure");
  // Spanning x = -100 to -25, this button lies wholly left of the form's client area.
  btnRun2.SetBounds({-100, 0, 75, 25});
  btnRun2.SetCaption("btnRun2");

  lv1.SetBounds({6, 122, 321, 174});
  lv1.SetSmallImages(&il1);
  lv1.SetPopupMenu(&pm1);
  lv1.SetRowSelect(true);
  lv1.SetColumnClick(false);
  lv1.AddColumn({"", 25, 25, 25, Alignment::Left});
  lv1.AddColumn({"IP", 134, 134, 134, Alignment::Center});
  lv1.AddColumn({"MAC adress / Name", 158, 158, 158, Alignment::Center});
  il1.Add(Square(16, 0xFFD32F2F));
  il1.Add(Square(16, 0xFF388E3C));
  il1.Add(Square(16, 0xFFF57C00));
  pm1.AddItem("Editname1", "Properties");

  txt1.SetCaption("No connected device");
  txt1.SetFontStyle(false, true, false);
  txt1.SetFontColor(Color::System(SystemColor::ButtonShadow));
  txt1.SetColor(Color::System(SystemColor::Window));
  txt1.SetBounds({90, 190, 0, 0});

  lbl3.SetBounds({6, 305, 0, 0});
  lbl3.SetCaption("Internet: yes");

  btnset.SetBounds({290, 300, 36, 44});
  btnset.SetGlyph(Square(20, 0xFF1565C0));
  btnset.SetLayout(GlyphLayout::Top);
  btnset.SetCaption("Set");
  btnset.SetGroupIndex(1);
  btnset.SetAllowAllUp(true);

  grp1.SetBounds({340, 6, 290, 120});
  lbl9.SetBounds({10, 20, 200, 0});
  lbl9.SetWordWrap(true);
  lbl9.SetCaption("Restart the wireless adapter:");
  cbbAdapter.SetBounds({340, 135, 200, 0});
  cbbAdapter.SetItems({"Select adapter ...", "Wireless Network Connection", "Wi-Fi 2"});
  cbbAdapter.SetItemIndex(1);

  edt1.SetBounds({340, 175, 130, 23});
  edt1.SetText("Name");
  chk1.SetBounds({480, 175, 150, 19});
  chk1.SetCaption("   Show password");
  rb1.SetBounds({340, 205, 139, 17});
  rb1.SetCaption("No minimize to tray");
  rb1.SetChecked(true);
  rb2.SetBounds({480, 205, 139, 17});
  rb2.SetCaption("Minimize to tray");

  pgc1.SetBounds({340, 230, 290, 100});
  general.SetCaption("General");
  about.SetCaption("About");
  chk2.SetBounds({10, 10, 210, 33});
  // The CR LF pair splits the caption over two lines, and the 33-pixel height leaves room for
  // both.
  chk2.SetCaption("  Show connected devices\r\n  (two lines)");
  lbl10.SetBounds({8, 10, 0, 0});
  lbl10.SetCaption("Quillox. Version 3.3");

  frm.SetBounds({340, 340, 220, 80});
  frm.SetColor(Color::System(SystemColor::Window));
  img1.SetBounds({570, 340, 10, 10});
  img1.SetAutoSize(true);
  img1.SetPicture(Square(48, 0xFF6A1B9A));

  cltrycn1.SetIcon(Square(16, 0xFF0277BD));
  cltrycn1.SetHint("Quillox");
}

HWND WindowOf(const Control& control) {
  // A control whose peer is absent or is not a Win32 window peer gives a null handle.
  auto* peer = dynamic_cast<win32::WindowPeer*>(control.GetPeer());
  return peer ? peer->Handle() : nullptr;
}

std::string TextOf(HWND window) {
  // Text past 511 characters is cut to leave room for the terminator, and a failed call leaves the
  // zeroed buffer, which gives an empty string.
  wchar_t buffer[512] = {};
  GetWindowTextW(window, buffer, 512);
  return platform::win32::Narrow(buffer);
}

std::wstring ClassOf(HWND window) {
  wchar_t buffer[128] = {};
  GetClassNameW(window, buffer, 128);
  return buffer;
}

RECT ClientRectOf(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

// GetWindowRect reports screen coordinates, so the top-left corner is mapped through the parent's
// client area.
POINT PlaceInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  POINT at{rect.left, rect.top};
  ScreenToClient(GetParent(window), &at);
  return at;
}

void PumpFor(unsigned ms) {
  // The drain runs at least once, even for zero milliseconds, because the deadline is checked only
  // after it. Each pass empties the queue and then sleeps 5 ms, so the call can last a few
  // milliseconds past ms.
  const ULONGLONG end = GetTickCount64() + ms;
  do {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(5);
  } while (GetTickCount64() < end);
}

bool PumpUntil(const std::function<bool()>& condition, unsigned limitMs) {
  const ULONGLONG end = GetTickCount64() + limitMs;
  // A condition that already holds returns true before any pumping. Otherwise the limit is checked
  // only between 10 ms slices, so a failing wait can run slightly past limitMs.
  while (!condition()) {
    if (GetTickCount64() >= end) return false;
    PumpFor(10);
  }
  return true;
}

}  // namespace qlx::widgets::wine_test
