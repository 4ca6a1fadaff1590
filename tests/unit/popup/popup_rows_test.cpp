/*
 * Tests how the connections pop-up builds its device rows. Each ShowRows call on the frame
 * replaces the group's rows with three controls per device (picture, name and address), stacked
 * down the 180-pixel list, and moves the refresh button left when a scroll bar appears. Rows come
 * either from a list handed in or, through UpDataList, from the main window's device list. Showing
 * the pop-up or pressing refresh can first run a discovery pass against the simulated access
 * point. Pictures are chosen by the type stored for each hardware address in the settings, from
 * the system icon library or else from the program's own resources.
 */
#include <string>
#include <vector>

#include "ui/main_window/device_list_rows.h"
#include "ui/resources/resource_ids.h"
#include "popup_fixture.h"

namespace qlx::testing {
namespace {

using widgets::Rect;

// Controls on the frame besides the rows: heading, two notices, refresh button, hidden button.
constexpr std::size_t kFixedFrameControls = 5;

TEST_F(PopupTest, RowsStack35PixelsApartAndTheRefreshButtonMakesRoomForTheScrollBar) {
  struct Case {
    int devices;
    bool emptyNotice;
    bool scrollBar;
    int refreshLeft;
  };
  // Four rows still fit into the 180-pixel list; the fifth brings the scroll bar (17 pixels here).
  const Case cases[] = {{0, true, false, 195}, {1, false, false, 195}, {4, false, false, 195}, {5, false, true, 178}};
  Start();
  ui::TFrame10& frame = popup().frm;
  // The same frame is reused across the cases, so each ShowRows must also remove the rows left by
  // the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.devices);
    frame.ShowRows(Devices(c.devices));
    ASSERT_EQ(popup().Group.RowCount(), c.devices);
    for (int i = 0; i < c.devices; ++i) {
      SCOPED_TRACE(i);
      const ui::DeviceRowControls& row = *popup().Group.Row(i);
      ASSERT_TRUE(row.picture && row.name && row.address);
      // Row i's top is 35 * (i + 1) - 5, so the first row sits at 30 and the fifth at 170. The
      // name is one pixel lower and the address 16 pixels lower; for example, i = 3 gives 135, 136
      // and 151.
      const int top = 35 * (i + 1) - 5;
      EXPECT_EQ(row.picture->Bounds(), (Rect{13, top, 32, 32}));
      EXPECT_EQ(row.name->Bounds(), (Rect{52, top + 1, 168, 15}));
      EXPECT_EQ(row.address->Bounds(), (Rect{52, top + 16, 168, 15}));
      EXPECT_EQ(row.name->Caption(), Device(i).DisplayName);
      EXPECT_EQ(row.address->Caption(), Device(i).Address);
      EXPECT_TRUE(row.name->GetFont().bold);
      EXPECT_FALSE(row.address->GetFont().bold);
      EXPECT_EQ(row.address->GetFont().face, "Segoe UI");
      EXPECT_EQ(row.name->Parent(), &frame);
    }
    EXPECT_EQ(frame.lbl2.Visible(), c.emptyNotice);
    EXPECT_EQ(frame.VerticalScrollBarShown(), c.scrollBar);
    // 195 is the button's place without a scroll bar. With one it moves left by the bar's 17
    // pixels, to 178.
    EXPECT_EQ(frame.btnRefr.Left(), c.refreshLeft);
  }
}

TEST_F(PopupTest, EveryRefreshReplacesTheRowControlsAndDropsRowsThatWentAway) {
  Start();
  ui::TFrame10& frame = popup().frm;
  frame.ShowRows(Devices(5));
  // Five fixed controls plus three per row gives 20 children for five devices.
  ASSERT_EQ(frame.Children().size(), kFixedFrameControls + 3 * 5);

  std::vector<devices::DeviceRow> two = {Device(7), Device(8)};
  // A shorter list must take the surplus rows' controls off the frame, not merely leave them
  // behind.
  frame.ShowRows(two);
  EXPECT_EQ(popup().Group.RowCount(), 2);
  EXPECT_EQ(frame.Children().size(), kFixedFrameControls + 3 * 2);
  EXPECT_EQ(popup().Group.Row(0)->name->Caption(), "Device 7");
  EXPECT_EQ(popup().Group.Row(1)->address->Caption(), Device(8).Address);
  // Two rows need no scroll bar, so the button goes back to 195.
  EXPECT_EQ(frame.btnRefr.Left(), 195);

  frame.ShowRows({});
  EXPECT_EQ(popup().Group.RowCount(), 0);
  EXPECT_EQ(frame.Children().size(), kFixedFrameControls);
  EXPECT_TRUE(frame.lbl2.Visible());
}

TEST_F(PopupTest, RefreshKeepsTheReadersScrollPlaceWhileTheListIsLongEnough) {
  Start();
  ui::TFrame10& frame = popup().frm;
  frame.ShowRows(Devices(8));
  // Eight rows at 35 pixels overflow the 180-pixel list, so an offset of 30 is possible and
  // survives a refresh of the same length. A single row leaves nothing to scroll, and the offset
  // returns to 0.
  frame.SetScrollTop(30);
  frame.ShowRows(Devices(8));
  EXPECT_EQ(frame.ScrollTop(), 30);
  frame.ShowRows(Devices(1));
  EXPECT_EQ(frame.ScrollTop(), 0);
}

TEST_F(PopupTest, ClearRowsFreesEveryRowAndOutOfRangeIndexesDoNothing) {
  Start();
  ui::TGroup& group = popup().Group;
  popup().frm.ShowRows(Devices(3));
  // Indexes -1 and 3 lie outside the three rows, so freeing or putting at them changes neither the
  // count nor the frame's children.
  group.FreeRow(-1);
  group.FreeRow(3);
  group.PutRow(3, {});
  EXPECT_EQ(group.RowCount(), 3);
  EXPECT_EQ(group.Row(3), nullptr);

  // A freed row keeps its place but no longer reaches any control.
  group.FreeRow(1);
  // FreeRow keeps the slot, so later indexes do not shift; only that row's three controls leave
  // the frame, hence 3 * 2.
  EXPECT_TRUE(group.Row(1)->Empty());
  EXPECT_EQ(popup().frm.Children().size(), kFixedFrameControls + 3 * 2);

  group.ClearRows();
  EXPECT_EQ(group.RowCount(), 0);
  EXPECT_EQ(popup().frm.Children().size(), kFixedFrameControls);
}

TEST_F(PopupTest, UpDataListShowsTheMainWindowsDeviceListInItsOrder) {
  Start();
  form().lv1.ClearRows();
  // Rows go in as 3, 1, 2, and the pop-up must keep that order rather than sort them.
  for (int n : {3, 1, 2}) form().lv1.AddRow(ui::ToListRow(Device(n)));
  popup().frm.UpDataList();
  ASSERT_EQ(popup().Group.RowCount(), 3);
  EXPECT_EQ(popup().Group.Row(0)->name->Caption(), "Device 3");
  EXPECT_EQ(popup().Group.Row(1)->name->Caption(), "Device 1");
  EXPECT_EQ(popup().Group.Row(2)->address->Caption(), Device(2).Address);
}

// Stored types for Device(0) .. Device(8): none, computer, the five others, then two unknown values.
constexpr const char* kTypesSettings =
    "[Types]\r\n"
    "aa:bb:cc:dd:ee:01=1\r\n"
    "aa:bb:cc:dd:ee:02=2\r\n"
    "aa:bb:cc:dd:ee:03=3\r\n"
    "aa:bb:cc:dd:ee:04=4\r\n"
    "aa:bb:cc:dd:ee:05=5\r\n"
    "aa:bb:cc:dd:ee:06=6\r\n"
    "aa:bb:cc:dd:ee:07=9\r\n"
    "aa:bb:cc:dd:ee:08=-1\r\n";

// Pairs a device index with the system-library icon index and the own resource id its picture
// should have. Device 0 has no entry in kTypesSettings, and devices 7 and 8 hold values outside
// the known types.
struct PictureCase {
  int device;
  int systemIcon;
  int ownIcon;
};
// A computer, a device without a type and an unknown type share one picture.
constexpr PictureCase kPictureCases[] = {
    {0, 104, QLX_RES_DEVICE_COMPUTER}, {1, 104, QLX_RES_DEVICE_COMPUTER}, {2, 42, QLX_RES_DEVICE_PHONE},
    {3, 46, QLX_RES_DEVICE_PRINTER},   {4, 61, QLX_RES_DEVICE_PLAYER},    {5, 52, QLX_RES_DEVICE_CAMERA},
    {6, 87, QLX_RES_DEVICE_TABLET},    {7, 104, QLX_RES_DEVICE_COMPUTER}, {8, 104, QLX_RES_DEVICE_COMPUTER},
};

TEST_F(PopupTest, PicturesComeFromTheSystemIconLibraryByStoredType) {
  const std::string library = "/Windows/system32/imageres.dll";
  // configure runs before the windows are created, so the library exists and the Windows folder is
  // known when the rows are built.
  configure = [&](AppHarness& harness) {
    harness.files.MakeDirectory("/Windows");
    harness.files.MakeDirectory("/Windows/system32");
    harness.files.Put(library, "MZ");
    // Only the Windows folder is given; the library is expected in its system32 subfolder.
    harness.app->Services().windowsFolder = "/Windows";
  };
  Start(WithSettings(kTypesSettings));
  popup().frm.ShowRows(Devices(9));
  for (const PictureCase& c : kPictureCases) {
    SCOPED_TRACE(c.device);
    const widgets::Icon& picture = popup().Group.Row(c.device)->picture->GetPicture();
    // Each picture must be the library file's icon at the case's index, at 32 x 32.
    EXPECT_EQ(picture, widgets::Icon::FromFile(library, c.systemIcon, {32, 32}));
  }
}

TEST_F(PopupTest, WithoutTheSystemIconLibraryTheProgramsOwnPicturesStandIn) {
  struct Setup {
    const char* what;
    const char* windowsFolder;
  };
  // The library is lost in two ways: an empty Windows folder setting, or a folder whose system32
  // holds no imageres.dll.
  for (const Setup& setup : {Setup{"Windows folder unknown", ""}, Setup{"library missing", "/Windows"}}) {
    SCOPED_TRACE(setup.what);
    // setup is captured by reference, which holds because Start runs configure within the same
    // loop iteration.
    configure = [&](AppHarness& harness) {
      harness.files.MakeDirectory("/Windows");
      harness.app->Services().windowsFolder = setup.windowsFolder;
    };
    // Start runs once per setup, so the windows are created after that setup's configure.
    Start(WithSettings(kTypesSettings));
    popup().frm.ShowRows(Devices(9));
    for (const PictureCase& c : kPictureCases) {
      SCOPED_TRACE(c.device);
      const ui::DeviceRowControls& row = *popup().Group.Row(c.device);
      EXPECT_EQ(row.picture->GetPicture(), widgets::Icon::FromResource(c.ownIcon, {32, 32}));
      // The labels keep an icon's height.
      EXPECT_EQ(row.name->Height(), 15);
    }
  }
}

TEST_F(PopupTest, ShowingRefreshesTheRowsOnlyWhileTheMonitorIsNotPolling) {
  struct Case {
    const char* what;
    bool hiddenInTray;
    bool sleepMode;
    bool refreshed;
  };
  const Case cases[] = {
      {"main window in use: the monitor's last pass stands", false, false, false},
      {"closed into the tray", true, false, true},
      {"sleep mode", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The simulated access point is started and has two clients, so a discovery pass would give
    // two rows.
    configure = [](AppHarness& harness) {
      harness.host.started = true;
      harness.host.clients = {
          {"aa:bb:cc:dd:ee:01", "192.168.137.11", "phone"},
          {"aa:bb:cc:dd:ee:02", "192.168.137.12", "tablet"},
      };
    };
    Start();
    // Both lists are emptied, so any rows seen afterwards can only come from a pass made on
    // showing.
    form().lv1.ClearRows();
    popup().Group.ClearRows();
    if (c.hiddenInTray) form().CloseBox();
    ASSERT_EQ(form().HiddenInTray(), c.hiddenInTray);
    if (c.sleepMode) {
      // The button gets a group index and is allowed to be all up before SetDown; SetDown's result
      // is asserted so a case that failed to enter sleep mode stops here.
      form().btnchk.SetGroupIndex(1);
      form().btnchk.SetAllowAllUp(true);
      ASSERT_TRUE(form().btnchk.SetDown(true));
    }
    // A pass is detected by new entries in the command runner's record, counted from here.
    const std::size_t commandsBefore = h().runner.runs().size();
    popup().SetVisible(true);
    EXPECT_EQ(h().runner.runs().size() > commandsBefore, c.refreshed);
    EXPECT_EQ(popup().Group.RowCount(), c.refreshed ? 2 : 0);
  }
}

TEST_F(PopupTest, RefreshButtonRunsADiscoveryPassAndRebuildsTheRows) {
  configure = [](AppHarness& harness) {
    harness.host.started = true;
    harness.host.clients = {{"aa:bb:cc:dd:ee:01", "192.168.137.11", "phone"}};
  };
  Start();
  form().lv1.ClearRows();
  const std::size_t commandsBefore = h().runner.runs().size();
  popup().frm.btnRefr.Click();
  EXPECT_GT(h().runner.runs().size(), commandsBefore);
  ASSERT_EQ(popup().Group.RowCount(), 1);
  ASSERT_EQ(form().lv1.RowCount(), 1);
  // The pop-up row matches what the pass put into the main window's list, so the pop-up was
  // rebuilt from that list.
  EXPECT_EQ(popup().Group.Row(0)->address->Caption(), ui::ReadDeviceRow(form().lv1, 0).Address);
  // The name caption is the hardware address here, not the client's third field.
  EXPECT_EQ(popup().Group.Row(0)->name->Caption(), "aa:bb:cc:dd:ee:01");
  // After the pass, the pop-up has left its refreshing state and the button is back up.
  EXPECT_FALSE(popup().Refreshing());
  EXPECT_FALSE(popup().frm.btnRefr.Down());
}

}  // namespace
}  // namespace qlx::testing
