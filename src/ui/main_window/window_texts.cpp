/*
 * Applies one text row to a window. Menu captions go to the named menus; any other row finds its
 * target by a depth-first name search from the root and passes to a setter for its property. Each
 * setter checks the control's concrete type and answers false on a mismatch or an index out of
 * range, so a bad row is skipped rather than stopping the rest.
 */
#include "ui/main_window/window_texts.h"

#include <string>

#include "widgets/button.h"
#include "widgets/check_box.h"
#include "widgets/combo_box.h"
#include "widgets/containers.h"
#include "widgets/form.h"
#include "widgets/label.h"
#include "widgets/list_view.h"
#include "widgets/page_control.h"
#include "widgets/speed_button.h"

namespace qlx::ui {

namespace {

// Tries these widget types in this fixed order and sets the caption on the first one that matches;
// a control of none of them, such as a list view, is left alone and answers false.
bool SetCaptionOf(widgets::Control& control, std::string_view text) {
  std::string caption(text);
  if (auto* form = dynamic_cast<widgets::Form*>(&control)) {
    form->SetCaption(std::move(caption));
  } else if (auto* label = dynamic_cast<widgets::Label*>(&control)) {
    label->SetCaption(std::move(caption));
  } else if (auto* button = dynamic_cast<widgets::Button*>(&control)) {
    button->SetCaption(std::move(caption));
  } else if (auto* speed = dynamic_cast<widgets::SpeedButton*>(&control)) {
    speed->SetCaption(std::move(caption));
  } else if (auto* box = dynamic_cast<widgets::CheckableControl*>(&control)) {
    box->SetCaption(std::move(caption));
  } else if (auto* group = dynamic_cast<widgets::GroupBox*>(&control)) {
    group->SetCaption(std::move(caption));
  } else if (auto* page = dynamic_cast<widgets::TabSheet*>(&control)) {
    page->SetCaption(std::move(caption));
  } else {
    return false;
  }
  return true;
}

bool SetListItem(widgets::Control& control, int index, std::string_view text) {
  auto* list = dynamic_cast<widgets::ComboBox*>(&control);
  if (!list) return false;
  // Position 0 starts the list afresh, so rows for positions 0, 1 and 2 in that order give exactly
  // three items; a row for a later position alone would insert among the items still there.
  if (index == 0) list->ClearItems();
  return list->InsertItem(index, std::string(text));
}

// Replaces item 0 and keeps the others, with the selection on the item it was on.
bool ReplacePlaceholderItem(widgets::Control& control, std::string_view text) {
  auto* list = dynamic_cast<widgets::ComboBox*>(&control);
  if (!list) return false;
  // Inserting first shifts the old item 0 to position 1, which is then deleted: items A, B, C with
  // new text X become X, B, C.
  list->InsertItem(0, std::string(text));
  list->DeleteItem(1);
  return true;
}

bool SetPageCaption(widgets::Control& control, int index, std::string_view text) {
  auto* pages = dynamic_cast<widgets::PageControl*>(&control);
  if (!pages || index < 0 || index >= pages->PageCount()) return false;
  pages->Pages()[static_cast<std::size_t>(index)]->SetCaption(std::string(text));
  return true;
}

bool SetMenuItemCaption(std::span<const NamedMenu> menus, std::string_view name, int index,
                        std::string_view text) {
  for (const NamedMenu& named : menus) {
    // An entry with the matching name but no menu is passed over, so a later entry of the same
    // name can still take the row.
    if (named.name != name || !named.menu) continue;
    if (index < 0 || index >= named.menu->Count()) return false;
    named.menu->Item(index).SetCaption(std::string(text));
    return true;
  }
  return false;
}

}  // namespace

widgets::Control* FindControlByName(widgets::Control& root, std::string_view name) {
  // The node is checked before its children, so with duplicate names the first one met in
  // pre-order wins.
  if (root.Name() == name) return &root;
  for (widgets::Control* child : root.Children()) {
    if (widgets::Control* found = FindControlByName(*child, name)) return found;
  }
  return nullptr;
}

bool ApplyWindowText(widgets::Control& root, std::span<const NamedMenu> menus, std::string_view control,
                     TextProperty property, int index, std::string_view text) {
  // Menu rows match `control` against the menu names only and never search the control tree.
  if (property == TextProperty::MenuItemCaption) return SetMenuItemCaption(menus, control, index, text);
  widgets::Control* target = control == kWindowItself ? &root : FindControlByName(root, control);
  if (!target) return false;
  switch (property) {
    case TextProperty::Caption: return SetCaptionOf(*target, text);
    case TextProperty::Hint: target->SetHint(std::string(text)); return true;
    case TextProperty::ColumnCaption: {
      auto* list = dynamic_cast<widgets::ListView*>(target);
      return list && list->SetColumnCaption(index, std::string(text));
    }
    case TextProperty::PageCaption: return SetPageCaption(*target, index, text);
    case TextProperty::ListItem: return SetListItem(*target, index, text);
    case TextProperty::PlaceholderItem: return ReplacePlaceholderItem(*target, text);
    case TextProperty::MenuItemCaption:
    case TextProperty::Placeholder: break;
  }
  return false;
}

}  // namespace qlx::ui
