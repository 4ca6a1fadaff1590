/*
 * Reads a list view in another process through one shared RemoteBuffer. Each request structure is
 * written at offset 0 and any text space starts at kTextOffset. The message receives the remote
 * address, and the control's reply is read back from the same block. The constructor rejects
 * windows that are not list views. Every message goes through SendOrFail with the reader's
 * time-out. Because the block is shared, each method writes its request afresh before sending and
 * reads the reply back before returning.
 */
#include "list_view_reader.h"

#include <commctrl.h>

#include <algorithm>

#include "driver_error.h"
#include "message_send.h"
#include "platform/win32/wide_text.h"
#include "window_facts.h"

namespace qlx::uidriver {
namespace {

// The remote block: one request structure, then room for the text it asks for.
constexpr std::size_t kTextOffset = 256;
// The block holds kTextOffset bytes plus 32768 wide characters. Item text may use all of it, but
// column captions are limited to 1024 characters.
constexpr std::size_t kMaxTextChars = 32768;
constexpr std::size_t kMaxCaptionChars = 1024;
// Guarantees that a request structure never overlaps the text area.
static_assert(sizeof(LVITEMW) <= kTextOffset && sizeof(LVCOLUMNW) <= kTextOffset);

HWND RequireListView(HWND window) {
  if (!IsKindOf(window, "ListView")) {
    throw Failure("window " + FormatHandle(window) + " is a " + ClassNameOf(window) + ", not a list view");
  }
  return window;
}

}  // namespace

// Members are initialised in declaration order, so the class check on window_ throws before
// remote_ is created for a window that is not a list view.
ListViewReader::ListViewReader(HWND listView, UINT timeoutMs)
    : window_(RequireListView(listView)),
      timeoutMs_(timeoutMs),
      remote_(listView, kTextOffset + kMaxTextChars * sizeof(wchar_t)) {}

LRESULT ListViewReader::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return SendOrFail(window_, message, wParam, lParam, timeoutMs_);
}

int ListViewReader::RowCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT, 0, 0)); }

int ListViewReader::ColumnCount() const {
  auto header = reinterpret_cast<HWND>(Send(LVM_GETHEADER, 0, 0));
  // Without a header the list counts as one column. std::max turns a zero or negative count into
  // 1.
  if (!header) return 1;
  return std::max(1, static_cast<int>(SendOrFail(header, HDM_GETITEMCOUNT, 0, 0, timeoutMs_)));
}

ListColumn ListViewReader::Column(int index) {
  LVCOLUMNW request{};
  request.mask = LVCF_WIDTH | LVCF_FMT | LVCF_TEXT;
  request.pszText = static_cast<wchar_t*>(remote_.At(kTextOffset));
  request.cchTextMax = static_cast<int>(kMaxCaptionChars);
  // An empty string is written first, so a caption the control does not write reads back as empty
  // instead of old text.
  wchar_t nothing = 0;
  remote_.Write(kTextOffset, &nothing, sizeof nothing);
  remote_.Write(0, &request, sizeof request);
  if (!Send(LVM_GETCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote_.At(0)))) {
    throw Failure("list view " + FormatHandle(window_) + " has no column " + std::to_string(index));
  }
  LVCOLUMNW answer{};
  remote_.Read(0, &answer, sizeof answer);
  std::wstring caption(kMaxCaptionChars, L'\0');
  // The control may point pszText at its own copy; read our buffer only when it used it.
  if (answer.pszText == request.pszText) {
    remote_.Read(kTextOffset, caption.data(), caption.size() * sizeof(wchar_t));
    // The caption is cut at its first L'\0'. If none is found, find returns npos and min keeps the
    // full 1024 characters.
    caption.resize(std::min(caption.find(L'\0'), caption.size()));
  } else {
    caption.clear();
  }
  return ListColumn{answer.cx, answer.fmt, platform::win32::Narrow(caption)};
}

std::string ListViewReader::ItemText(int row, int column) {
  LVITEMW request{};
  request.iSubItem = column;
  request.pszText = static_cast<wchar_t*>(remote_.At(kTextOffset));
  request.cchTextMax = static_cast<int>(kMaxTextChars);
  remote_.Write(0, &request, sizeof request);
  // The result is the number of characters copied. It is capped at kMaxTextChars - 1 so the read
  // below stays inside the block.
  auto length = static_cast<std::size_t>(
      Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote_.At(0))));
  length = std::min(length, kMaxTextChars - 1);
  std::wstring text(length, L'\0');
  if (length > 0) remote_.Read(kTextOffset, text.data(), length * sizeof(wchar_t));
  return platform::win32::Narrow(text);
}

int ListViewReader::ItemImage(int row) {
  LVITEMW request{};
  request.mask = LVIF_IMAGE;
  request.iItem = row;
  remote_.Write(0, &request, sizeof request);
  if (!Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote_.At(0)))) {
    throw Failure("list view " + FormatHandle(window_) + " has no row " + std::to_string(row));
  }
  LVITEMW answer{};
  remote_.Read(0, &answer, sizeof answer);
  return answer.iImage;
}

RECT ListViewReader::RowBox(int row) {
  RECT request{};
  // On input, LVM_GETITEMRECT reads the portion code from left, then overwrites the whole RECT
  // with the box.
  request.left = LVIR_BOUNDS;
  remote_.Write(0, &request, sizeof request);
  if (!Send(LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote_.At(0)))) {
    throw Failure("list view " + FormatHandle(window_) + " has no row " + std::to_string(row));
  }
  RECT answer{};
  remote_.Read(0, &answer, sizeof answer);
  return answer;
}

std::vector<int> ListViewReader::SelectedRows() const {
  std::vector<int> rows;
  // A start of -1 searches from the first row. Each row found becomes the start of the next
  // search.
  int row = -1;
  int count = RowCount();
  // The loop stops after count rows even if the control keeps answering.
  while (static_cast<int>(rows.size()) < count) {
    row = static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED));
    if (row < 0) break;
    rows.push_back(row);
  }
  return rows;
}

COLORREF ListViewReader::BackgroundColour() const { return static_cast<COLORREF>(Send(LVM_GETBKCOLOR, 0, 0)); }

}  // namespace qlx::uidriver
