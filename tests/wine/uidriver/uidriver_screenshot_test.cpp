// Screenshots: the file must be a BMP any viewer reads, of the window's size, showing the window.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "driver_test_fixture.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "support/temp_dir.h"

namespace qlx::testing {
namespace {

// A 24-bit BMP read from disk. bytes holds the whole file, and width, height and pixelOffset come
// from its headers. valid is set only when every header check in ReadBmp passes.
struct Bmp {
  bool valid = false;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
  std::uint32_t pixelOffset = 0;

  // Red, green, blue of the pixel at (x, y) counted from the top left.
  COLORREF At(int x, int y) const {
    // Each row of 3-byte pixels is padded to a multiple of 4 bytes. For example, a width of 101
    // gives 303 bytes, rounded up to 304.
    std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    // Rows are stored bottom up, so y counted from the top is row height - 1 - y of the file.
    std::size_t at =
        pixelOffset + static_cast<std::size_t>(height - 1 - y) * rowBytes + static_cast<std::size_t>(x) * 3;
    // The stored byte order is blue, green, red, so the bytes are swapped into RGB order.
    return RGB(bytes[at + 2], bytes[at + 1], bytes[at]);
  }
};

// Reads size bytes at offset at as a little-endian unsigned number. The last byte is shifted in
// first, so the bytes 36 00 00 00 give 54.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | b[at + static_cast<std::size_t>(i)];
  return value;
}

Bmp ReadBmp(const std::string& path) {
  std::ifstream file(std::filesystem::path(platform::win32::Widen(path)), std::ios::binary);
  Bmp bmp;
  bmp.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  const auto& b = bmp.bytes;
  // 54 bytes is the 14-byte file header plus the 40-byte info header. A shorter file, or one not
  // starting with "BM", stays invalid with zero sizes.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return bmp;
  bmp.width = static_cast<int>(Le(b, 18, 4));
  bmp.height = static_cast<int>(Le(b, 22, 4));
  bmp.pixelOffset = Le(b, 10, 4);
  std::size_t rowBytes = (static_cast<std::size_t>(bmp.width) * 3 + 3) & ~std::size_t{3};
  // The file must be exactly what its headers promise: the size field matches the real size, a
  // 40-byte info header, one plane, 24 bits per pixel, no compression, and positive sizes, which
  // means bottom-up rows. Its length must equal the pixel offset plus the padded rows.
  bmp.valid = Le(b, 2, 4) == b.size() && Le(b, 14, 4) == 40 && Le(b, 26, 2) == 1 && Le(b, 28, 2) == 24 &&
              Le(b, 30, 4) == 0 && bmp.width > 0 && bmp.height > 0 &&
              b.size() == bmp.pixelOffset + rowBytes * static_cast<std::size_t>(bmp.height);
  return bmp;
}

class ScreenshotTest : public DriverTest {
 protected:
  // The top window is brought to the front and repainted with all its children, and messages are
  // pumped for 200 ms, so that the pixels exist on screen before any capture.
  void SetUp() override {
    SetForegroundWindow(windows.top());
    RedrawWindow(windows.top(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessagesFor(200);
  }

  // Where the pad's middle is, relative to the top left of `window`'s rectangle or client area.
  POINT PadMiddleFrom(bool client) const {
    RECT pad;
    GetWindowRect(windows.control(kPadId), &pad);
    POINT origin{};
    // For the client area the origin is the client area's (0,0) mapped to the screen; otherwise it
    // is the top left of the window's rectangle, frame included.
    if (client) {
      ClientToScreen(windows.top(), &origin);
    } else {
      RECT top;
      GetWindowRect(windows.top(), &top);
      origin = {top.left, top.top};
    }
    return {(pad.left + pad.right) / 2 - origin.x, (pad.top + pad.bottom) / 2 - origin.y};
  }

  // The screenshot files of each test are written in this temporary folder.
  TempDir dir;
};

TEST_F(ScreenshotTest, SavesTheWindowAsItIsSeen) {
  std::string file = dir.File("window.bmp");
  DriverRun run = OnTop("screenshot", {"--file", file});
  RECT r;
  GetWindowRect(windows.top(), &r);
  EXPECT_EQ(run.exitCode, 0) << run;
  // The driver reports the saved image's width and height on one line.
  EXPECT_EQ(run.out, std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top) + "\n");
  Bmp bmp = ReadBmp(file);
  ASSERT_TRUE(bmp.valid);
  EXPECT_EQ(bmp.width, r.right - r.left);
  EXPECT_EQ(bmp.height, r.bottom - r.top);
  POINT middle = PadMiddleFrom(false);
  EXPECT_EQ(bmp.At(middle.x, middle.y), kPadColour);
}

TEST_F(ScreenshotTest, SavesTheClientAreaOrTheDesktop) {
  std::string client = dir.File("client.bmp");
  DriverRun run = OnTop("screenshot", {"--file", client, "--client"});
  EXPECT_EQ(run.exitCode, 0) << run;
  RECT area;
  GetClientRect(windows.top(), &area);
  Bmp bmp = ReadBmp(client);
  ASSERT_TRUE(bmp.valid);
  // GetClientRect's left and top are always 0, so right and bottom are the client area's width and
  // height.
  EXPECT_EQ(bmp.width, area.right);
  EXPECT_EQ(bmp.height, area.bottom);
  POINT middle = PadMiddleFrom(true);
  EXPECT_EQ(bmp.At(middle.x, middle.y), kPadColour);
  // The pad's top left corner, 400,300 in the client area, is the first pad pixel in both directions.
  EXPECT_EQ(bmp.At(400, 300), kPadColour);
  EXPECT_NE(bmp.At(399, 300), kPadColour);
  EXPECT_NE(bmp.At(400, 299), kPadColour);

  std::string desktop = dir.File("desktop.bmp");
  EXPECT_EQ(Drive({"screenshot", "--desktop", "--file", desktop}).exitCode, 0);
  Bmp whole = ReadBmp(desktop);
  ASSERT_TRUE(whole.valid);
  // A desktop shot covers the whole virtual screen, every monitor together.
  EXPECT_EQ(whole.width, GetSystemMetrics(SM_CXVIRTUALSCREEN));
  EXPECT_EQ(whole.height, GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TEST_F(ScreenshotTest, RefusesHiddenWindowsAndUnwritableFiles) {
  ExpectFailure(Drive({"screenshot", "--caption", kHiddenCaption, "--file", dir.File("hidden.bmp")}));
  // A refused screenshot must not leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.File("hidden.bmp")));
  ExpectFailure(OnTop("screenshot", {"--file", dir.File("no such folder\\shot.bmp")}));
}

// Scripts running the driver under Wine name files by their Unix paths.
TEST_F(ScreenshotTest, TakesUnixPathsUnderWine) {
  using UnixName = char*(__cdecl*)(const wchar_t*);
  // Only Wine's kernel32 exports this function, so its absence means the test runs on Windows and
  // is skipped. The returned name is held in ScopedHeapMemory for the rest of the test. The file
  // is then checked at its Windows path, which names the same file as the Unix path.
  FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
  if (!found) GTEST_SKIP() << "not running under Wine";
  std::string file = dir.File("unix.bmp");
  const platform::win32::ScopedHeapMemory<char> unix(
      reinterpret_cast<UnixName>(reinterpret_cast<void*>(found))(platform::win32::Widen(file).c_str()));
  ASSERT_TRUE(unix);
  const std::string unixPath(unix.get());
  ASSERT_EQ(unixPath.front(), '/');
  DriverRun run = OnTop("screenshot", {"--file", unixPath});
  EXPECT_EQ(run.exitCode, 0) << run;
  EXPECT_TRUE(ReadBmp(file).valid);
}

}  // namespace
}  // namespace qlx::testing
