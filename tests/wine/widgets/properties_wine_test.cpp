// Properties set on the control objects reach the real windows.
#include <windows.h>
#include <commctrl.h>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "screenshot.h"
#include "test_fixture.h"

namespace qlx::widgets::wine_test {
namespace {

TEST_F(RealWindowsTest, FormHasItsCaptionSizeAndPlace) {
  HWND window = WindowOf(*form);
  ASSERT_TRUE(IsWindow(window));
  // The initial caption and the 640 by 430 client area come from the test form the fixture builds.
  EXPECT_EQ(TextOf(window), "Quillox widgets");
  EXPECT_TRUE(IsWindowVisible(window));
  RECT client = ClientRectOf(window);
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 430);

  form->SetClientWidth(569);
  form->SetCaption("Quillox");
  EXPECT_EQ(ClientRectOf(window).right, 569);
  EXPECT_EQ(TextOf(window), "Quillox");
  RECT outer{};
  GetWindowRect(window, &outer);
  // The outer width includes the frame, so it is larger than the 569-pixel client width; the
  // model's Width must match the outer size, not the client size.
  EXPECT_EQ(outer.right - outer.left, form->Width()) << "the model's outer size is the window's";
  EXPECT_EQ(outer.left, form->Left());

  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  // The form has a minimize box but neither a maximize box nor a sizing frame.
  EXPECT_FALSE(style & WS_THICKFRAME) << "a single border cannot be resized";

  form->SetTopmost(true);
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  form->SetTopmost(false);
  EXPECT_FALSE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);

  form->Hide();
  EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(RealWindowsTest, TextControlsShowTheirTexts) {
  EXPECT_EQ(TextOf(WindowOf(form->btn4)), "Start");
  EXPECT_EQ(TextOf(WindowOf(form->lbl3)), "Internet: yes");
  EXPECT_EQ(TextOf(WindowOf(form->edt1)), "Name");
  // chk2's text keeps its leading spaces and its CR LF line break exactly as set.
  EXPECT_EQ(TextOf(WindowOf(form->chk2)), "  Show connected devices\r\n  (two lines)");

  form->btn4.SetCaption("Stop");
  form->lbl3.SetCaption("Internet: no\rsecond line");
  form->edt1.SetText("Мой роутер");
  EXPECT_EQ(TextOf(WindowOf(form->btn4)), "Stop");
  // Cyrillic text must survive the round trip to the window's UTF-16 text and back through TextOf.
  EXPECT_EQ(TextOf(WindowOf(form->lbl3)), "Internet: no\r\nsecond line") << "a lone CR breaks the line";
  EXPECT_EQ(TextOf(WindowOf(form->edt1)), "Мой роутер");
}

TEST_F(RealWindowsTest, ButtonsAreOfTheClassAnotherInstanceLooksFor) {
  // The class name is what another instance searches for, so the button's window class must be
  // registered under exactly "TButton".
  EXPECT_EQ(ClassOf(WindowOf(form->btnRun2)), L"TButton");
  form->btnRun2.Hide();
  form->Hide();
  // What a second start of the program does to find the button of the first.
  HWND top = FindWindowW(nullptr, L"Quillox widgets");
  ASSERT_EQ(top, WindowOf(*form));
  // FindWindowW and FindWindowExW find hidden windows too, so the lookup works while the button
  // and form are both hidden.
  EXPECT_EQ(FindWindowExW(top, nullptr, L"TButton", L"btnRun2"), WindowOf(form->btnRun2));
}

TEST_F(RealWindowsTest, AutoSizedLabelMatchesItsWindow) {
  HWND label = WindowOf(form->lbl3);
  RECT rect = ClientRectOf(label);
  EXPECT_EQ(rect.right, form->lbl3.Width());
  EXPECT_EQ(rect.bottom, form->lbl3.Height());
  EXPECT_GT(form->lbl3.Width(), 40);
  const int oneLine = form->lbl3.Height();
  form->lbl3.SetCaption("Internet: no\rsecond line");
  // A second line must roughly double the height, allowing 2 pixels of slack: for a 15-pixel line
  // the height must be at least 28.
  EXPECT_GE(form->lbl3.Height(), 2 * oneLine - 2);
  EXPECT_EQ(ClientRectOf(label).bottom, form->lbl3.Height());

  const int wrappedWidth = form->lbl9.Width();
  EXPECT_EQ(wrappedWidth, 200) << "a word-wrapped label keeps its width";
}

TEST_F(RealWindowsTest, VisibleAndEnabledReachTheWindows) {
  HWND button = WindowOf(form->btn4);
  form->btn4.Hide();
  EXPECT_FALSE(IsWindowVisible(button));
  form->btn4.Show();
  EXPECT_TRUE(IsWindowVisible(button));
  form->btn4.SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(button));
  form->grp1.Hide();
  // Hiding the group box must also hide lbl9 inside it, without setting each child separately.
  EXPECT_FALSE(IsWindowVisible(WindowOf(form->lbl9))) << "children go with their container";
  // The bounds are x, y, width, height: the button lands at (10, 20) within its parent and is 90
  // pixels wide.
  form->btn4.SetBounds({10, 20, 90, 30});
  const POINT at = PlaceInParent(button);
  EXPECT_EQ(at.x, 10);
  EXPECT_EQ(at.y, 20);
  EXPECT_EQ(ClientRectOf(button).right, 90);
}

TEST_F(RealWindowsTest, FontsAreCreatedByPixelHeightWithTheNearestFace) {
  LOGFONTW font{};
  HFONT handle = reinterpret_cast<HFONT>(SendMessageW(WindowOf(form->txt1), WM_GETFONT, 0, 0));
  ASSERT_TRUE(handle);
  ASSERT_TRUE(GetObjectW(handle, sizeof(font), &font));
  // A negative lfHeight gives the character height in pixels, so a 15-pixel font is stored as -15.
  EXPECT_EQ(font.lfHeight, -15);
  EXPECT_TRUE(font.lfItalic);
  // The expected face is asked of the backend, so the test holds on machines without Segoe UI.
  EXPECT_EQ(platform::win32::Narrow(font.lfFaceName), backend.ResolveFontFace("Segoe UI"));

  handle = reinterpret_cast<HFONT>(SendMessageW(WindowOf(form->btn4), WM_GETFONT, 0, 0));
  ASSERT_TRUE(GetObjectW(handle, sizeof(font), &font));
  // At 96 dots per inch, 10 pt is 10 × 96 / 72 ≈ 13.3 pixels, stored as -13.
  EXPECT_EQ(font.lfHeight, -13) << "10 pt";

  // A face the machine lacks is replaced by an installed one.
  const std::string stand = backend.ResolveFontFace("No Such Face 9000");
  EXPECT_NE(stand, "No Such Face 9000");
  EXPECT_FALSE(stand.empty());
}

TEST_F(RealWindowsTest, CheckRadioAndDropDownShowTheirState) {
  EXPECT_EQ(SendMessageW(WindowOf(form->rb1), BM_GETCHECK, 0, 0), BST_CHECKED);
  form->rb2.SetChecked(true);
  EXPECT_EQ(SendMessageW(WindowOf(form->rb1), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(WindowOf(form->rb2), BM_GETCHECK, 0, 0), BST_CHECKED);
  form->chk1.SetChecked(true);
  EXPECT_EQ(SendMessageW(WindowOf(form->chk1), BM_GETCHECK, 0, 0), BST_CHECKED);

  HWND combo = WindowOf(form->cbbAdapter);
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  // Trace: items a, b, c with b selected at index 1; inserting at 0 moves b to index 2, and
  // deleting index 1, the old a, brings b back to index 1.
  form->cbbAdapter.InsertItem(0, "Выберите адаптер ...");
  form->cbbAdapter.DeleteItem(1);
  wchar_t item[64] = {};
  SendMessageW(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
  EXPECT_EQ(platform::win32::Narrow(item), "Выберите адаптер ...");
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1) << "the adapter stays selected";
  RECT field{};
  GetWindowRect(combo, &field);
  EXPECT_EQ(field.bottom - field.top, form->cbbAdapter.Height()) << "the model knows the field's height";
}

TEST_F(RealWindowsTest, EditPropertiesReachTheField) {
  HWND edit = WindowOf(form->edt1);
  form->edt1.SetPasswordChar(U'*');
  EXPECT_EQ(SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0), L'*');
  form->edt1.SetPasswordChar(0);
  EXPECT_EQ(SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0), 0);
  form->edt1.SetReadOnly(true);
  EXPECT_TRUE(GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY);
  form->edt1.SetText("Пароль12");
  // The arguments are a start and a length: a start of 2 and a length of 3 end the selection at 5.
  form->edt1.SetSelection(2, 3);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 5u);
}

TEST_F(RealWindowsTest, ListViewShowsColumnsRowsAndColours) {
  HWND list = WindowOf(form->lv1);
  form->lv1.AddRow({"", 1, {"192.168.137.45   ", "Phone", "aa:bb:cc:dd:ee:01"}, false});
  form->lv1.AddRow({"", 0, {"it is expected ...", "aa:bb:cc:dd:ee:02", "aa:bb:cc:dd:ee:02"}, false});
  ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);

  // Reads one cell's text; column 0 holds the row's first field, which is empty here, so the three
  // strings sit in columns 1 to 3.
  auto cell = [&](int row, int column) {
    wchar_t text[128] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 128;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return platform::win32::Narrow(text);
  };
  EXPECT_EQ(cell(0, 1), "192.168.137.45   ");
  EXPECT_EQ(cell(0, 2), "Phone");
  EXPECT_EQ(cell(1, 1), "it is expected ...");

  form->lv1.SetSubItem(0, 1, "My phone");
  // Sub-item 1 of the model is column 2 of the list, one to the right of its index.
  EXPECT_EQ(cell(0, 2), "My phone");

  LVITEMW image{};
  image.mask = LVIF_IMAGE;
  image.iItem = 1;
  SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&image));
  // The second row was added with image 0, and the small image list must be attached for icons to
  // show.
  EXPECT_EQ(image.iImage, 0);
  EXPECT_TRUE(SendMessageW(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));

  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0), 134);
  form->lv1.SetFixedColumnWidth(1, 188);
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0), 188);
  form->lv1.SetColumnCaption(2, "MAC адрес / Имя");
  wchar_t header[64] = {};
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_FMT;
  column.pszText = header;
  column.cchTextMax = 64;
  SendMessageW(list, LVM_GETCOLUMNW, 2, reinterpret_cast<LPARAM>(&column));
  EXPECT_EQ(platform::win32::Narrow(header), "MAC адрес / Имя");
  EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_CENTER);

  form->lv1.SetEnabled(false);
  form->lv1.SetColor(Color::Rgb(238, 238, 238));
  EXPECT_EQ(SendMessageW(list, LVM_GETBKCOLOR, 0, 0), RGB(238, 238, 238));
  // The background and the text background are set together, so rows and the empty area below them
  // share the colour even while the list is disabled.
  EXPECT_EQ(SendMessageW(list, LVM_GETTEXTBKCOLOR, 0, 0), RGB(238, 238, 238));
  EXPECT_FALSE(IsWindowEnabled(list));

  form->lv1.SetSelected(1, true);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 1, LVIS_SELECTED), LVIS_SELECTED);
  form->lv1.DeleteRow(0);
  // Deleting row 0 moves the old row 1 up into its place.
  EXPECT_EQ(cell(0, 2), "aa:bb:cc:dd:ee:02");
  form->lv1.ClearRows();
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(RealWindowsTest, OnlyTheActivePageShowsAndHintsReachTheTooltip) {
  EXPECT_EQ(SendMessageW(WindowOf(form->pgc1), TCM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_TRUE(IsWindowVisible(WindowOf(form->chk2)));
  EXPECT_FALSE(IsWindowVisible(WindowOf(form->lbl10)));
  // Switching the page hides chk2 on the first page and shows lbl10 on the second.
  form->pgc1.SetActivePageIndex(1);
  EXPECT_EQ(SendMessageW(WindowOf(form->pgc1), TCM_GETCURSEL, 0, 0), 1);
  EXPECT_FALSE(IsWindowVisible(WindowOf(form->chk2)));
  EXPECT_TRUE(IsWindowVisible(WindowOf(form->lbl10)));

  // The tooltip window the form owns holds a tool for each control with a hint shown.
  struct Search {
    HWND owner;
    HWND tooltip;
  } search{WindowOf(*form), nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        if (ClassOf(window) == L"tooltips_class32" && GetWindow(window, GW_OWNER) == s->owner) s->tooltip = window;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  ASSERT_TRUE(search.tooltip);
  // Two controls start with hints; turning off ShowHint on btn4 and emptying btnchk's hint each
  // remove one tool.
  EXPECT_EQ(SendMessageW(search.tooltip, TTM_GETTOOLCOUNT, 0, 0), 2);
  form->btn4.SetShowHint(false);
  EXPECT_EQ(SendMessageW(search.tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
  form->btnchk.SetHint("");
  EXPECT_EQ(SendMessageW(search.tooltip, TTM_GETTOOLCOUNT, 0, 0), 0);
}

TEST_F(RealWindowsTest, PictureAndScrollBoxPlaceTheirWindows) {
  EXPECT_EQ(ClientRectOf(WindowOf(form->img1)).right, 48) << "the picture takes its size";

  std::vector<std::unique_ptr<Label>> rows;
  for (int i = 0; i < 4; ++i) {
    auto row = std::make_unique<Label>(form->frm, "row");
    row->SetAutoSize(false);
    // The rows lie at y = 30, 65, 100 and 135, each 20 pixels high, so the content reaches beyond
    // what the frame shows and needs a scroll bar.
    row->SetBounds({10, 35 * (i + 1) - 5, 150, 20});
    row->SetCaption("device " + std::to_string(i));
    row->Realize();
    rows.push_back(std::move(row));
  }
  HWND frame = WindowOf(form->frm);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(frame, SB_VERT, &info);
  // The scroll range is inclusive, so its maximum is the content height minus one.
  EXPECT_EQ(info.nMax, form->frm.ContentHeight() - 1);
  EXPECT_EQ(static_cast<int>(info.nPage), 80);

  form->frm.SetScrollTop(40);
  // Row 1 sits at 65; scrolled by 40 it shows at 25 within the frame.
  EXPECT_EQ(PlaceInParent(WindowOf(*rows[1])).y, 65 - 40);
  SendMessageW(frame, WM_VSCROLL, SB_LINEDOWN, 0);
  // One line down scrolls 20 pixels here, from 40 to 60.
  EXPECT_EQ(form->frm.ScrollTop(), 60);
  EXPECT_EQ(PlaceInParent(WindowOf(*rows[1])).y, 65 - 60);

  rows.clear();
  // Destroying the rows shrinks the content, so the scroll position goes back to 0.
  EXPECT_EQ(form->frm.ScrollTop(), 0) << "the content is gone, so is the scrolled distance";
}

TEST_F(RealWindowsTest, FormIsPaintedOnScreen) {
  form->lv1.AddRow({"", 1, {"192.168.137.45   ", "Phone", "aa:bb:cc:dd:ee:01"}, false});
  form->lv1.AddRow({"", 2, {"192.168.137.46   ", "Laptop", "aa:bb:cc:dd:ee:02"}, false});
  form->lv1.AddRow({"", 0, {"it is expected ...", "aa:bb:cc:dd:ee:03", "aa:bb:cc:dd:ee:03"}, false});
  form->lv1.SetColor(Color::Rgb(250, 250, 240));
  form->btnset.SetDown(true);
  form->txt1.BringToFront();
  // Pixels are read from the screen, not from the window, so the form must be on top and painted
  // before anything is sampled.
  form->BringToFront();
  RedrawWindow(WindowOf(*form), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // RDW_UPDATENOW paints at once; the pumping handles whatever painting arrives through the queue
  // afterwards.
  PumpFor(300);

  auto screenPixel = [](HWND window, int x, int y) {
    POINT at{x, y};
    ClientToScreen(window, &at);
    platform::win32::WindowDc screen;
    return GetPixel(screen.get(), at.x, at.y);
  };
  EXPECT_EQ(screenPixel(WindowOf(form->img1), 24, 24), RGB(0x6A, 0x1B, 0x9A)) << "the picture's own pixels";
  const RECT list = ClientRectOf(WindowOf(form->lv1));
  EXPECT_EQ(screenPixel(WindowOf(form->lv1), list.right - 5, list.bottom - 5), RGB(250, 250, 240))
      << "the list's background colour below its rows";
  // A point near the form's top right that no control covers, so it shows the form's own
  // background.
  EXPECT_EQ(screenPixel(WindowOf(*form), 600, 5), GetSysColor(COLOR_BTNFACE)) << "the form's background";

  // A picture of the form for a person to look at, when one is asked for.
  wchar_t path[MAX_PATH] = {};
  // The picture is written only when the environment variable names a path.
  if (GetEnvironmentVariableW(L"QLX_WIDGETS_SCREENSHOT", path, MAX_PATH) > 0) {
    EXPECT_TRUE(SaveWindowPicture(WindowOf(*form), path));
  }
}

}  // namespace
}  // namespace qlx::widgets::wine_test
