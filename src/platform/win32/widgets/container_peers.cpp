/*
 * Implements the container peers on top of WindowPeer; each constructor creates its window and
 * then calls ApplyAll to push the model's state into it. Group boxes draw their own etched frame
 * and caption in Paint. Scroll boxes keep the native scroll bar and the model's ScrollTop in step,
 * and reposition their children after every change. The page control rebuilds its tabs from the
 * model's pages and reports back the area the pages may fill.
 */
#include "platform/win32/widgets/container_peers.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/widgets/win32_backend.h"

namespace qlx::widgets::win32 {

// --- GroupBox, Panel, TabSheet -----------------------------------------------------------------------

ContainerPeer::ContainerPeer(Win32Backend& backend, Control& container) : WindowPeer(backend, container) {
  CreateOwn(Win32Backend::PanelClass(), Styles(), WS_EX_CONTROLPARENT);
  ApplyAll();
}

DWORD ContainerPeer::Styles() const {
  DWORD style = WS_CLIPCHILDREN;
  // Only Panel models have a border setting, so group boxes and tab sheets never get WS_BORDER.
  if (const auto* panel = dynamic_cast<const Panel*>(&Model()); panel && panel->Border()) style |= WS_BORDER;
  return style;
}

bool ContainerPeer::Apply(Aspect aspect, int index) {
  if (aspect == Aspect::Style) {
    const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    // WS_BORDER is cleared before the current Styles are ORed in, so switching a panel's border
    // off really removes it; all other style bits are kept.
    SetWindowLongPtrW(Handle(), GWL_STYLE, (style & ~static_cast<LONG_PTR>(WS_BORDER)) | static_cast<LONG_PTR>(Styles()));
    // SWP_FRAMECHANGED makes the system recompute and redraw the non-client frame after the style
    // change.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return true;
  }
  return WindowPeer::Apply(aspect, index);
}

void ContainerPeer::Paint(HDC dc, const RECT& client) {
  const auto* group = dynamic_cast<const GroupBox*>(&Model());
  if (!group) return;
  platform::win32::SelectedObject font(dc, Backend().FontFor(Model().GetFont()));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  RECT frame = client;
  // The frame starts half a text line down, so the opaque caption drawn over its top edge sits
  // across the line; a tmHeight of 16 puts the edge 8 pixels down.
  frame.top += metrics.tmHeight / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (group->Caption().empty()) return;
  std::wstring caption = DisplayText(group->Caption());
  SetBkColor(dc, BackgroundColor());
  SetBkMode(dc, OPAQUE);
  SetTextColor(dc, TextColor());
  // The caption box begins 8 pixels in from each side and is one text line tall, starting at the
  // top of the client area.
  RECT text{8, 0, client.right - 8, metrics.tmHeight};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT);
}

// --- ScrollBox ---------------------------------------------------------------------------------------

ScrollBoxPeer::ScrollBoxPeer(Win32Backend& backend, ScrollBox& box) : WindowPeer(backend, box), box_(box) {
  CreateOwn(Win32Backend::PanelClass(), WS_CLIPCHILDREN | WS_VSCROLL, WS_EX_CONTROLPARENT);
  ApplyAll();
}

void ScrollBoxPeer::ApplySpecific() { Refresh(); }

void ScrollBoxPeer::Refresh() {
  // The content may have shrunk below the place scrolled to.
  if (box_.ScrollTop() > box_.MaxScrollTop()) box_.NotifyScrolled(box_.MaxScrollTop());
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  // nMax is inclusive. Content 600 tall gives a range of 0 to 599, and with a 200 page the thumb
  // reaches position 400; empty content gives a range of 0 to 0.
  info.nMax = std::max(box_.ContentHeight() - 1, 0);
  info.nPage = static_cast<UINT>(std::max(box_.Height(), 0));
  info.nPos = box_.ScrollTop();
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
  // The children's bounds are applied again after every refresh, so they follow the current scroll
  // position.
  for (Control* child : box_.Children()) {
    if (auto* peer = dynamic_cast<WindowPeer*>(child->GetPeer())) peer->ApplyBounds();
  }
}

bool ScrollBoxPeer::Apply(Aspect aspect, int index) {
  if (aspect == Aspect::ScrollPosition) {
    Refresh();
    return true;
  }
  if (aspect == Aspect::Bounds) {
    // The base class moves and resizes the window first; the refresh then takes the new height as
    // the page size.
    WindowPeer::Apply(aspect, index);
    Refresh();
    return true;
  }
  return WindowPeer::Apply(aspect, index);
}

bool ScrollBoxPeer::OnEvent(const WindowEvent& event, LRESULT& result) {
  const auto* scroll = std::get_if<VerticalScroll>(&event);
  if (!scroll) return false;
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(Handle(), SB_VERT, &info);
  int top = box_.ScrollTop();
  const int page = static_cast<int>(info.nPage);
  switch (scroll->code) {
    // Arrow clicks scroll a fixed 20 pixels; page clicks scroll by the bar's page, which Refresh
    // set to the box's height.
    case SB_LINEUP: top -= 20; break;
    case SB_LINEDOWN: top += 20; break;
    case SB_PAGEUP: top -= page; break;
    case SB_PAGEDOWN: top += page; break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = box_.MaxScrollTop(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: top = info.nTrackPos; break;  // the content follows the thumb while it is dragged
    default: break;
  }
  // The model takes the new position first, so Refresh can read it back, clamp it at the bottom
  // and move the children.
  box_.NotifyScrolled(top);
  Refresh();
  result = 0;
  return true;
}

// --- PageControl -------------------------------------------------------------------------------------

PageControlPeer::PageControlPeer(Win32Backend& backend, PageControl& pages) : WindowPeer(backend, pages), pages_(pages) {
  // The common controls' tab control is this peer's own window, and the pages are its children;
  // WS_EX_CONTROLPARENT lets keyboard navigation go into them.
  CreateNative(WC_TABCONTROLW, WS_CLIPCHILDREN | (pages.TabStop() ? WS_TABSTOP : 0), WS_EX_CONTROLPARENT, L"");
  ApplyAll();
}

void PageControlPeer::ApplySpecific() {
  Apply(Aspect::Pages, -1);
  ReportPageArea();
}

void PageControlPeer::ReportPageArea() {
  RECT area;
  GetClientRect(Handle(), &area);
  // With FALSE, TabCtrl_AdjustRect shrinks the client rectangle to the display area below the
  // tabs; that area becomes the model's page area as left, top, width and height.
  TabCtrl_AdjustRect(Handle(), FALSE, &area);
  pages_.NotifyPageArea({area.left, area.top, area.right - area.left, area.bottom - area.top});
}

bool PageControlPeer::Apply(Aspect aspect, int index) {
  switch (aspect) {
    case Aspect::Pages: {
      // Every tab is rebuilt from scratch, so additions, removals and renamed captions need no
      // separate handling; the selection is restored afterwards.
      TabCtrl_DeleteAllItems(Handle());
      int position = 0;
      for (TabSheet* page : pages_.Pages()) {
        std::wstring caption = platform::win32::Widen(page->Caption());
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        // pszText is not const, so the wide caption is kept in a local string that lives until the
        // insert message returns.
        item.pszText = caption.data();
        SendMessageW(Handle(), TCM_INSERTITEMW, static_cast<WPARAM>(position++), reinterpret_cast<LPARAM>(&item));
      }
      TabCtrl_SetCurSel(Handle(), pages_.ActivePageIndex());
      // Changing the number of tabs can change the tab rows, and with them the page area.
      ReportPageArea();
      return true;
    }
    case Aspect::ActivePage: TabCtrl_SetCurSel(Handle(), pages_.ActivePageIndex()); return true;
    case Aspect::Bounds:
    case Aspect::Font:
      WindowPeer::Apply(aspect, index);
      // A new size or font changes the height of the tab strip, so the page area is reported
      // again.
      ReportPageArea();
      return true;
    default: return WindowPeer::Apply(aspect, index);
  }
}

bool PageControlPeer::OnNotify(NMHDR& header, LRESULT&) {
  // Only a tab change made by the user is handled here. TabCtrl_SetCurSel, called from Apply, does
  // not send TCN_SELCHANGE, so the model is not told about its own change.
  if (header.code != static_cast<UINT>(TCN_SELCHANGE)) return false;
  pages_.NotifyPageSelected(TabCtrl_GetCurSel(Handle()));
  return true;
}

}  // namespace qlx::widgets::win32
