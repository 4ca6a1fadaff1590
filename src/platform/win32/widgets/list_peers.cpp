/*
 * Three peers turn model widgets into native common controls. Each constructor creates the native
 * window and then calls ApplyAll. Apply(aspect, index) then pushes one changed part of the model
 * into the control. User actions come back through OnCommand, OnNotify and OnEvent, which call the
 * model's Notify methods. ListViewPeer reads the HIMAGELIST owned by an ImageListPeer. It also
 * counts the columns it has created, because rows can fill only columns that already exist.
 */
#include "platform/win32/widgets/list_peers.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "platform/win32/widgets/win32_backend.h"
#include "widgets/popup_menu.h"

namespace qlx::widgets::win32 {
namespace {

// How far an opened drop-down list reaches below its field.
constexpr int kDropDownListHeight = 200;

// Any value outside the three cases falls through to left alignment.
int ColumnFormat(Alignment alignment) {
  switch (alignment) {
    case Alignment::Left: return LVCFMT_LEFT;
    case Alignment::Center: return LVCFMT_CENTER;
    case Alignment::Right: return LVCFMT_RIGHT;
  }
  return LVCFMT_LEFT;
}

}  // namespace

// --- ComboBox ----------------------------------------------------------------------------------------

ComboBoxPeer::ComboBoxPeer(Win32Backend& backend, ComboBox& combo) : WindowPeer(backend, combo), combo_(combo) {
  // CBS_DROPDOWNLIST makes the field a pick-only list with no typing, so the selection index is
  // the control's whole state.
  CreateNative(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | (combo.TabStop() ? WS_TABSTOP : 0), 0, L"");
  ApplyAll();
}

// Example: if the base rectangle ends at y = 31, the window is given a bottom of 231, which leaves
// room for the list when it opens.
RECT ComboBoxPeer::PlacementRect() const {
  RECT rect = WindowPeer::PlacementRect();
  rect.bottom += kDropDownListHeight;  // a combo box's window height includes its opened list
  return rect;
}

// Items goes first: it refills the list and then reapplies ItemIndex, so the selection is set only
// once the entries exist.
void ComboBoxPeer::ApplySpecific() {
  Apply(Aspect::Items, -1);
  Apply(Aspect::DropDownWidth, -1);
}

bool ComboBoxPeer::Apply(Aspect aspect, int index) {
  switch (aspect) {
    case Aspect::Items:
      // CB_RESETCONTENT also drops the current selection. Each Widen temporary lives until the end
      // of its SendMessageW statement, so the pointer the control copies from stays valid.
      SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
      for (const auto& item : combo_.Items()) {
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::win32::Widen(item).c_str()));
      }
      return Apply(Aspect::ItemIndex, -1);
    // An ItemIndex of -1 becomes an all-ones WPARAM, which CB_SETCURSEL takes as "no selection".
    case Aspect::ItemIndex: SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(combo_.ItemIndex()), 0); return true;
    case Aspect::DropDownWidth:
      // A negative model width is sent as 0.
      SendMessageW(Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(std::max(combo_.DropDownWidth(), 0)), 0);
      return true;
    case Aspect::DropDown: SendMessageW(Handle(), CB_SHOWDROPDOWN, TRUE, 0); return true;
    // The base class applies the font first; ApplyBounds then places the window again for that
    // font.
    case Aspect::Font:
      WindowPeer::Apply(aspect, index);
      ApplyBounds();
      return true;
    default: return WindowPeer::Apply(aspect, index);
  }
}

// Other notification codes return false so the caller treats them as unhandled. CB_GETCURSEL gives
// -1 when nothing is selected, and that value reaches the model unchanged.
bool ComboBoxPeer::OnCommand(UINT code) {
  if (code != CBN_SELCHANGE) return false;
  combo_.NotifySelected(static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)));
  return true;
}

// The model's colour falls back to the system window colour. Text and background colour are set on
// the DC, and the returned brush paints the rest of the field.
HBRUSH ComboBoxPeer::OnColor(HDC dc) {
  const COLORREF background = Backend().Resolve(combo_.GetColor(), SystemColor::Window);
  SetTextColor(dc, TextColor());
  SetBkColor(dc, background);
  return Backend().BrushFor(background);
}

// --- ImageList ---------------------------------------------------------------------------------------

ImageListPeer::ImageListPeer(Win32Backend& backend, ImageList& images) : backend_(backend), images_(images) {
  const Size size = images.ImageSize();
  // The initial capacity is at least 1, even for an empty set; the list then grows by 4 at a time.
  list_.Reset(ImageList_Create(size.width, size.height, ILC_COLOR32 | ILC_MASK, std::max(images.Count(), 1), 4));
  Fill();
}

// The list is rebuilt from empty in the model's order, so native image indexes match the model's.
// If creation failed, the list stays empty.
void ImageListPeer::Fill() {
  if (!list_) return;
  ImageList_RemoveAll(list_.get());
  for (const auto& image : images_.Images()) {
    platform::win32::ScopedIcon icon = backend_.MakeIcon(image);
    // A picture that cannot be made keeps its place, so the indexes stay right.
    if (!icon) icon = backend_.MakeIcon(Icon::Filled(images_.ImageSize(), 0));
    ImageList_AddIcon(list_.get(), icon.get());
  }
}

// Returns false whenever the native list does not exist, whatever the aspect.
bool ImageListPeer::Update(Aspect aspect, int) {
  if (aspect == Aspect::Images) Fill();
  return static_cast<bool>(list_);
}

// --- ListView ----------------------------------------------------------------------------------------

ListViewPeer::ListViewPeer(Win32Backend& backend, ListView& list) : WindowPeer(backend, list), list_(list) {
  CreateNative(WC_LISTVIEWW, Styles(), WS_EX_CLIENTEDGE, L"");
  ApplyAll();
}

// Only these four flags depend on the model. Aspect::Style clears exactly these and ORs the result
// back in.
DWORD ListViewPeer::Styles() const {
  DWORD style = LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS;
  if (!list_.MultiSelect()) style |= LVS_SINGLESEL;
  if (!list_.ColumnClick()) style |= LVS_NOSORTHEADER;
  if (!list_.ShowColumnHeaders()) style |= LVS_NOCOLUMNHEADER;
  if (list_.TabStop()) style |= WS_TABSTOP;
  return style;
}

// Columns come before rows, because ApplyRow fills only columns already in the window. Selection
// comes last, once every row exists.
void ListViewPeer::ApplySpecific() {
  Apply(Aspect::Style, -1);
  Apply(Aspect::ImageList, -1);
  ApplyColors();
  for (int i = 0; i < list_.ColumnCount(); ++i) ApplyColumn(i);
  for (int i = 0; i < list_.RowCount(); ++i) InsertRow(i);
  for (int i = 0; i < list_.RowCount(); ++i) ApplySelection(i);
}

void ListViewPeer::ApplyColors() {
  const COLORREF background = Backend().Resolve(list_.GetColor(), SystemColor::Window);
  ListView_SetBkColor(Handle(), background);
  ListView_SetTextBkColor(Handle(), background);
  ListView_SetTextColor(Handle(), TextColor());
  InvalidateRect(Handle(), nullptr, TRUE);
}

// Columns are inserted in order. Example: with columnsInWindow_ = 1 and index 3, columns 1 and 2
// are applied first, then 3 is inserted and the count becomes 4. If an insert fails the count
// stays put, so a later call tries again.
void ListViewPeer::ApplyColumn(int index) {
  const ListColumn& model = list_.Column(index);
  std::wstring caption = platform::win32::Widen(model.caption);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  // The first column always aligns left in the system's list.
  column.fmt = index == 0 ? LVCFMT_LEFT : ColumnFormat(model.alignment);
  column.cx = model.width;
  column.pszText = caption.data();
  if (index >= columnsInWindow_) {
    for (int i = columnsInWindow_; i < index; ++i) ApplyColumn(i);
    if (ListView_InsertColumn(Handle(), index, &column) >= 0) columnsInWindow_ = index + 1;
  } else {
    ListView_SetColumn(Handle(), index, &column);
  }
}

void ListViewPeer::InsertRow(int index) {
  // An empty row at its place; ApplyRow gives it its caption, picture and sub-items.
  LVITEMW item{};
  item.iItem = index;
  ListView_InsertItem(Handle(), &item);
  ApplyRow(index);
}

// Column 0 shows the row's caption and column c shows subItems[c - 1]. Example: with 3 columns and
// subItems {"a"}, column 1 shows "a" and column 2 is cleared to empty.
void ListViewPeer::ApplyRow(int index) {
  const ListRow& row = list_.Row(index);
  std::wstring caption = platform::win32::Widen(row.caption);
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = index;
  item.pszText = caption.data();
  item.iImage = row.imageIndex;
  ListView_SetItem(Handle(), &item);
  for (int column = 1; column < columnsInWindow_; ++column) {
    const std::size_t sub = static_cast<std::size_t>(column - 1);
    std::wstring text = sub < row.subItems.size() ? platform::win32::Widen(row.subItems[sub]) : std::wstring();
    ListView_SetItemText(Handle(), index, column, text.data());
  }
}

// Outside the row range, only -1 has an effect: it removes the focus mark from whichever row holds
// it. Any other index is ignored.
void ListViewPeer::ApplySelection(int index) {
  if (index < 0 || index >= list_.RowCount()) {
    if (index == -1) {
      const int focused = ListView_GetNextItem(Handle(), -1, LVNI_FOCUSED);
      if (focused >= 0) ListView_SetItemState(Handle(), focused, 0, LVIS_FOCUSED);
    }
    return;
  }
  UINT state = list_.Row(index).selected ? LVIS_SELECTED : 0;
  if (list_.FocusedRow() == index) state |= LVIS_FOCUSED;
  // The mask covers both bits, so a row that is not selected or not focused loses that mark.
  ListView_SetItemState(Handle(), index, state, LVIS_SELECTED | LVIS_FOCUSED);
}

bool ListViewPeer::Apply(Aspect aspect, int index) {
  switch (aspect) {
    // A negative index changes nothing. After one column changes, every row is refilled so that
    // new columns receive their sub-item text.
    case Aspect::Columns:
      if (index >= 0) {
        ApplyColumn(index);
        for (int i = 0; i < list_.RowCount(); ++i) ApplyRow(i);
      }
      return true;
    case Aspect::RowAdded:
      InsertRow(index);
      return true;
    case Aspect::RowChanged: ApplyRow(index); return true;
    // These rely on native row indexes matching the model's.
    case Aspect::RowDeleted: ListView_DeleteItem(Handle(), index); return true;
    case Aspect::RowsCleared: ListView_DeleteAllItems(Handle()); return true;
    case Aspect::RowSelection: ApplySelection(index); return true;
    case Aspect::ImageList: {
      // No image list, or a peer that is not an ImageListPeer, gives null, which detaches the
      // small images. LVS_SHAREIMAGELISTS keeps the list view from destroying the list it is
      // given.
      auto* images = list_.SmallImages() ? dynamic_cast<ImageListPeer*>(list_.SmallImages()->GetPeer()) : nullptr;
      ListView_SetImageList(Handle(), images ? images->Handle() : nullptr, LVSIL_SMALL);
      return true;
    }
    case Aspect::Color:
    case Aspect::Font:
      WindowPeer::Apply(aspect, index);
      ApplyColors();
      return true;
    // Style bits outside the four model flags are kept. The extended mask names both flags, so
    // full-row select is cleared when RowSelect is off, while double buffering always stays on.
    case Aspect::Style: {
      const LONG_PTR keep = GetWindowLongPtrW(Handle(), GWL_STYLE) &
                            ~static_cast<LONG_PTR>(LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_NOCOLUMNHEADER | WS_TABSTOP);
      SetWindowLongPtrW(Handle(), GWL_STYLE, keep | static_cast<LONG_PTR>(Styles()));
      const DWORD extended = LVS_EX_DOUBLEBUFFER | (list_.RowSelect() ? LVS_EX_FULLROWSELECT : 0);
      ListView_SetExtendedListViewStyleEx(Handle(), LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT, extended);
      return true;
    }
    default: return WindowPeer::Apply(aspect, index);
  }
}

// A column counts as fixed only when both limits are set and equal. Example: minWidth 80 and
// maxWidth 80 is fixed; 0 and 0 is not.
bool ListViewPeer::ColumnIsFixed(int index) const {
  if (index < 0 || index >= list_.ColumnCount()) return false;
  const ListColumn& column = list_.Column(index);
  return column.minWidth > 0 && column.minWidth == column.maxWidth;
}

bool ListViewPeer::OnNotify(NMHDR& header, LRESULT& result) {
  switch (header.code) {
    case LVN_ITEMCHANGED: {
      const auto& change = reinterpret_cast<NMLISTVIEW&>(header);
      // Only state changes on a real row are reported; an iItem of -1 is skipped.
      if (!(change.uChanged & LVIF_STATE) || change.iItem < 0) return false;
      // XOR picks out the bits that changed. Focus is reported only when a row gains it, while
      // selection is reported both ways. Example: old SELECTED, new 0 gives
      // NotifySelectionChanged(item, false).
      if ((change.uOldState ^ change.uNewState) & LVIS_FOCUSED) {
        if (change.uNewState & LVIS_FOCUSED) list_.NotifyFocusedRow(change.iItem);
      }
      if ((change.uOldState ^ change.uNewState) & LVIS_SELECTED) {
        list_.NotifySelectionChanged(change.iItem, (change.uNewState & LVIS_SELECTED) != 0);
      }
      return true;
    }
    case NM_CLICK: list_.NotifyClicked(); return true;
    case NM_DBLCLK: list_.NotifyDoubleClicked(); return true;
    case LVN_BEGINLABELEDITW:
      result = list_.ReadOnly() ? TRUE : FALSE;  // TRUE refuses the edit
      return true;
    default: return false;
  }
}

// Header notifications reach the list as ChildNotify. Returning TRUE in result refuses a drag or a
// divider double-click.
bool ListViewPeer::OnEvent(const WindowEvent& event, LRESULT& result) {
  if (const auto* notify = std::get_if<ChildNotify>(&event)) {
    // The header of the list: a fixed column cannot be dragged or fitted to its content.
    const NMHDR& header = *notify->header;
    if (header.code == HDN_BEGINTRACKW || header.code == HDN_BEGINTRACKA || header.code == HDN_DIVIDERDBLCLICKW ||
        header.code == HDN_DIVIDERDBLCLICKA) {
      const auto& track = reinterpret_cast<const NMHEADERW&>(header);
      if (ColumnIsFixed(track.iItem)) {
        result = TRUE;
        return true;
      }
    }
    // The requested width is clamped in place, and false is returned so default handling goes on
    // with it. Example: minWidth 50 and a drag to 30 gives 50.
    if (header.code == HDN_ITEMCHANGINGW || header.code == HDN_ITEMCHANGINGA) {
      const auto& change = reinterpret_cast<const NMHEADERW&>(header);
      if (change.pitem && (change.pitem->mask & HDI_WIDTH) && change.iItem < list_.ColumnCount()) {
        const ListColumn& column = list_.Column(change.iItem);
        if (column.minWidth > 0 && change.pitem->cxy < column.minWidth) change.pitem->cxy = column.minWidth;
        if (column.maxWidth > 0 && change.pitem->cxy > column.maxWidth) change.pitem->cxy = column.maxWidth;
      }
    }
    return false;
  }
  // The menu opens only if one is set and the list is operable. A keyboard request uses the mouse
  // cursor's position instead of the point carried by the event.
  if (const auto* menu = std::get_if<ContextMenuRequest>(&event)) {
    PopupMenu* popup = list_.GetPopupMenu();
    if (!popup || !list_.Operable()) return false;
    Point at = menu->screen;
    if (menu->fromKeyboard) {
      POINT cursor;
      GetCursorPos(&cursor);
      at = {cursor.x, cursor.y};
    }
    popup->Popup(at);
    result = 0;
    return true;
  }
  return false;
}

}  // namespace qlx::widgets::win32
