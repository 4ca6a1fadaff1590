/*
 * The combo box and list view peers derive from WindowPeer, and each overrides Apply and
 * ApplySpecific to push model changes into its window. ImageListPeer derives from Peer, owns only
 * a native image list and makes no window. Each peer holds a reference to its model widget.
 */
#pragma once
// Peers of the list controls: drop-down lists (COMBOBOX), report lists (the common controls' list view)
// and image lists.
#include <windows.h>
#include <commctrl.h>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/widgets/window_peer.h"
#include "widgets/combo_box.h"
#include "widgets/image_list.h"
#include "widgets/list_view.h"

namespace qlx::widgets::win32 {

class ComboBoxPeer final : public WindowPeer {
 public:
  ComboBoxPeer(Win32Backend& backend, ComboBox& combo);
  bool OnCommand(UINT code) override;
  HBRUSH OnColor(HDC dc) override;

 protected:
  bool Apply(Aspect aspect, int index) override;
  void ApplySpecific() override;
  RECT PlacementRect() const override;

 private:
  ComboBox& combo_;
};

class ImageListPeer final : public Peer {
 public:
  ImageListPeer(Win32Backend& backend, ImageList& images);
  bool Update(Aspect aspect, int index) override;
  HIMAGELIST Handle() const { return list_.get(); }

 private:
  void Fill();
  Win32Backend& backend_;
  ImageList& images_;
  // Null when ImageList_Create fails; Fill then does nothing and Update returns false.
  platform::win32::ScopedImageList list_;
};

class ListViewPeer final : public WindowPeer {
 public:
  ListViewPeer(Win32Backend& backend, ListView& list);
  bool OnNotify(NMHDR& header, LRESULT& result) override;

 protected:
  bool Apply(Aspect aspect, int index) override;
  bool OnEvent(const WindowEvent& event, LRESULT& result) override;
  void ApplySpecific() override;

 private:
  DWORD Styles() const;
  void ApplyColumn(int index);
  void InsertRow(int index);
  void ApplyRow(int index);
  void ApplySelection(int index);
  void ApplyColors();
  bool ColumnIsFixed(int index) const;

  ListView& list_;
  // Columns created in the native list so far. ApplyRow writes sub-items only below this count.
  int columnsInWindow_ = 0;
};

}  // namespace qlx::widgets::win32
