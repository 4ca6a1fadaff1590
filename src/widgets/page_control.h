#pragma once
// Tabbed pages. Each TabSheet is a container made with the page control as its parent; only the active
// page is shown.
#include <string>
#include <vector>

#include "widgets/control.h"

namespace qlx::widgets {

class PageControl;

class TabSheet : public Control {
 public:
  TabSheet(PageControl& parent, std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  PageControl& Pages() const;

 private:
  std::string caption_;
};

class PageControl : public Control {
 public:
  PageControl(Control& parent, std::string name);

  int PageCount() const { return static_cast<int>(Pages().size()); }
  std::vector<TabSheet*> Pages() const;
  int ActivePageIndex() const { return activePage_; }
  // Shows that page and hides the others; an index with no page is ignored.
  void SetActivePageIndex(int index);

  std::function<void()> onChange;

  bool CanFocus() const override { return true; }
  void SetBounds(const Rect& bounds) override;

  // User action: clicks the page's tab (fires onChange).
  bool SelectPage(int index);
  void NotifyPageSelected(int index);

  // The pages' area inside the control (headless: a fixed tab strip; the backend may report the real one).
  Rect PageArea() const { return pageArea_; }
  void NotifyPageArea(const Rect& area);
  void PageAdded(TabSheet& page);
  void PageCaptionChanged() { Forward(Aspect::Pages); }

 private:
  void LayOutPages();

  int activePage_ = -1;
  Rect pageArea_;
};

}  // namespace qlx::widgets
