/*
 * Lays out tab pages: every TabSheet child gets the same page area, and only the active one is
 * visible. A TabSheet registers itself with its parent when constructed. The area is recomputed
 * when bounds are set, or taken from the backend. User and backend page selection fire onChange;
 * SetActivePageIndex alone does not.
 */
#include "widgets/page_control.h"

#include <algorithm>

namespace qlx::widgets {
namespace {

constexpr int kTabStripHeight = 24;
constexpr int kPageBorder = 4;

}  // namespace

TabSheet::TabSheet(PageControl& parent, std::string name) : Control(parent, std::move(name)) {
  SetTabStop(false);
  parent.PageAdded(*this);
}

void TabSheet::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Forward(Aspect::Caption);
  Pages().PageCaptionChanged();
}

PageControl& TabSheet::Pages() const { return static_cast<PageControl&>(*Parent()); }

PageControl::PageControl(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetBounds({0, 0, 289, 193});
}

std::vector<TabSheet*> PageControl::Pages() const {
  std::vector<TabSheet*> pages;
  for (Control* child : Children()) {
    if (auto* page = dynamic_cast<TabSheet*>(child)) pages.push_back(page);
  }
  return pages;
}

void PageControl::SetBounds(const Rect& bounds) {
  Control::SetBounds(bounds);
  // With bounds 289 by 193 the area is {4, 28, 281, 161}: a 24-pixel tab strip and a 4-pixel
  // border on each side, clamped at 0.
  pageArea_ = {kPageBorder, kTabStripHeight + kPageBorder, std::max(0, bounds.width - 2 * kPageBorder),
               std::max(0, bounds.height - kTabStripHeight - 2 * kPageBorder)};
  LayOutPages();
}

void PageControl::NotifyPageArea(const Rect& area) {
  pageArea_ = area;
  LayOutPages();
}

void PageControl::LayOutPages() {
  for (TabSheet* page : Pages()) page->SetBounds(pageArea_);
}

void PageControl::PageAdded(TabSheet& page) {
  page.SetBounds(pageArea_);
  if (activePage_ < 0) activePage_ = 0;
  const auto pages = Pages();
  // A page is shown only when the page count equals activePage_ + 1. The first page gives 1 == 0 +
  // 1 and shows; later pages stay hidden.
  page.SetVisible(pages.size() == static_cast<std::size_t>(activePage_ + 1));
  Forward(Aspect::Pages);
}

void PageControl::SetActivePageIndex(int index) {
  const auto pages = Pages();
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  activePage_ = index;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) pages[static_cast<std::size_t>(i)]->SetVisible(i == index);
  Forward(Aspect::ActivePage);
}

bool PageControl::SelectPage(int index) {
  // Unlike NotifyPageSelected, this refuses a control that is not Operable or an index with no
  // page.
  if (!Operable() || index < 0 || index >= PageCount()) return false;
  SetActivePageIndex(index);
  if (onChange) onChange();
  return true;
}

void PageControl::NotifyPageSelected(int index) {
  SetActivePageIndex(index);
  if (onChange) onChange();
}

}  // namespace qlx::widgets
