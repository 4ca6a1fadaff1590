// The clips in the common-controls animation control, as the main window uses them: open, take
// the clip's size, show one chosen frame after stopping, and play frames 1 to 20 through.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "win32_pixels.h"

namespace qlx::assetcheck {
namespace {

// A message of the application range, posted to the host so the test's own loop can see that a
// play ended.
constexpr UINT kClipStopped = WM_APP + 1;

// For WM_COMMAND the high word of wparam is the notification code; everything else goes to the
// default procedure.
LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The control tells its parent when a play ends; the test waits for that.
  if (message == WM_COMMAND && HIWORD(wparam) == ACN_STOP) PostMessageW(hwnd, kClipStopped, 0, 0);
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

class AnimationControl : public ::testing::Test {
 protected:
  void SetUp() override {
    // The animate class must be registered before CreateWindowExW can make the control.
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_ANIMATE_CLASS};
    ASSERT_TRUE(InitCommonControlsEx(&init));
    WNDCLASSW wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"QlxAssetCheckHost";
    // The result is ignored: from the second test on the class already exists, and creating the
    // window uses it all the same.
    RegisterClassW(&wc);
    host_.Reset(CreateWindowExW(0, wc.lpszClassName, L"clip check", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                                300, nullptr, nullptr, wc.hInstance, nullptr));
    ASSERT_TRUE(host_);
    // Created 10 × 10. Opening a clip without ACS_CENTER resizes the control to the clip's frame,
    // which the first test checks.
    control_ = CreateWindowExW(0, ANIMATE_CLASSW, L"", WS_CHILD | WS_VISIBLE, 10, 10, 10, 10, host_.get(), nullptr,
                               wc.hInstance, nullptr);
    ASSERT_NE(control_, nullptr);
  }

  bool Open(const qlx::assets::Asset& clip) {
    const std::wstring path = WidePathOf(clip);
    // ACM_OPENW returns nonzero on success. The path buffer only has to live for the length of
    // this synchronous call.
    return SendMessageW(control_, ACM_OPENW, 0, reinterpret_cast<LPARAM>(path.c_str())) != 0;
  }
  bool ShowFrame(int zero_based) {
    // Stopping first ends any play still running. Playing once from frame n to frame n then shows
    // exactly that frame, and a failed play returns 0.
    SendMessageW(control_, ACM_STOP, 0, 0);
    return SendMessageW(control_, ACM_PLAY, 1, MAKELPARAM(zero_based, zero_based)) != 0;
  }
  // How many pixels the control paints differently from the frame as the file holds it.
  int PixelsDifferingFrom(const std::vector<std::vector<Rgba>>& frame) {
    // The frame must have at least one row.
    const int h = static_cast<int>(frame.size()), w = static_cast<int>(frame.front().size());
    // Magenta fill, so any pixel the control leaves unpainted shows up as a difference.
    MemoryCanvas canvas(w, h, RGB(255, 0, 255));
    EXPECT_TRUE(canvas.ok());
    // The control paints into the DC passed in wparam, which is the canvas rather than the screen.
    SendMessageW(control_, WM_PAINT, reinterpret_cast<WPARAM>(canvas.dc()), 0);
    int differing = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (!(canvas.At(x, y) == frame[y][x])) ++differing;
    return differing;
  }

  platform::win32::ScopedWindow host_;
  HWND control_ = nullptr;
};

TEST_F(AnimationControl, OpensTheAccessPointClipAndTakesItsSize) {
  const auto& clip = Named("access_point_clip");
  ASSERT_TRUE(Open(clip));
  RECT rc{};
  GetClientRect(control_, &rc);
  EXPECT_EQ(rc.right - rc.left, clip.width);
  EXPECT_EQ(rc.bottom - rc.top, clip.height);
}

TEST_F(AnimationControl, SeeksEveryFrameOfTheAccessPointClipAndNoFurther) {
  const auto& asset = Named("access_point_clip");
  ASSERT_TRUE(Open(asset));
  const Clip clip = ReadClip(ReadWholeFile(NarrowPathOf(asset)));
  // The first two frames, one in the middle and the last.
  for (int frame : {0, 1, 9, asset.count - 1}) {
    SCOPED_TRACE("frame index " + std::to_string(frame));
    ASSERT_TRUE(ShowFrame(frame));
    EXPECT_EQ(PixelsDifferingFrom(DecodeFrame(clip, static_cast<std::size_t>(frame))), 0);
  }
  // Frame index count is one past the last frame and must be refused.
  EXPECT_FALSE(ShowFrame(asset.count)) << "the control counts more frames than the clip has";
}

TEST_F(AnimationControl, ShowsTheTwoInternetFramesAsTheFileHoldsThem) {
  const auto& asset = Named("internet_clip");
  ASSERT_TRUE(Open(asset));
  const Clip clip = ReadClip(ReadWholeFile(NarrowPathOf(asset)));
  // Going back to frame 0 after frame 1 checks seeking backwards as well.
  for (int frame : {0, 1, 0}) {
    SCOPED_TRACE("frame index " + std::to_string(frame));
    ASSERT_TRUE(ShowFrame(frame));
    EXPECT_EQ(PixelsDifferingFrom(DecodeFrame(clip, static_cast<std::size_t>(frame))), 0);
  }
  EXPECT_FALSE(ShowFrame(2));
}

TEST_F(AnimationControl, PlaysFramesOneToTwentyThroughAndSaysWhenItStops) {
  const auto& asset = Named("access_point_clip");
  ASSERT_TRUE(Open(asset));
  const DWORD started = GetTickCount();
  // Plays every frame once, from index 0 to count − 1.
  ASSERT_TRUE(SendMessageW(control_, ACM_PLAY, 1, MAKELPARAM(0, asset.count - 1)));
  bool stopped = false;
  MSG msg;
  // The unsigned tick difference stays right across a counter wrap. The loop gives up after 10 s.
  while (!stopped && GetTickCount() - started < 10000) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == kClipStopped) stopped = true;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // Sleeps up to 20 ms or until input arrives, instead of spinning on PeekMessageW.
    if (!stopped) MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  ASSERT_TRUE(stopped) << "no ACN_STOP within 10 s";
  // Twenty frames at the clip's rate take about 1.3 s; far less means frames were skipped.
  EXPECT_GE(GetTickCount() - started, 1000u);
}

}  // namespace
}  // namespace qlx::assetcheck
