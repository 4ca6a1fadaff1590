// screenshot: a window's picture, or the whole desktop's, as a BMP file.
#include "bmp_file.h"
#include "command.h"
#include "driver_error.h"
#include "host_path.h"
#include "platform/win32/scoped_handles.h"
#include "screen_capture.h"
#include "window_facts.h"
#include "window_target.h"

namespace qlx::uidriver {
namespace {

RECT AreaToCapture(const ParsedArgs& args) {
  if (args.Has("--desktop")) {
    // A desktop capture names no window, so a window handle or --client alongside --desktop is
    // refused.
    if (ReadTarget(args).top.handle || args.Has("--client")) throw UsageError("--desktop takes no window");
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // The virtual screen covers all monitors, and its origin can be negative: a monitor 1920 wide
    // placed left of the primary gives left -1920, and with a total width of 3840, right is 1920.
    return RECT{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  }
  HWND window = ResolveTarget(ReadTarget(args), TimeoutOf(args));
  // A hidden window is refused, since only what the screen shows is captured.
  if (!IsWindowVisible(window)) throw Failure("window " + FormatHandle(window) + " is hidden; nothing to see");
  Box box = args.Has("--client") ? ClientBoxOnScreen(window) : WindowBox(window);
  // The box is turned into screen edges: x 10, width 300 gives left 10, right 310.
  return RECT{box.x, box.y, box.x + box.width, box.y + box.height};
}

void WriteWholeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  platform::win32::ScopedHandle file(
      CreateFileW(HostPath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw Failure("cannot create \"" + name + "\" (error " + std::to_string(GetLastError()) + ")");
  DWORD written = 0;
  // A short write counts as a failure as well as a failed call, so a partly written file is never
  // reported as saved.
  if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size()) {
    throw Failure("cannot write \"" + name + "\"");
  }
}

void TakeScreenshot(const ParsedArgs& args, std::string& out) {
  auto file = args.Value("--file");
  // The file name is demanded before anything is captured, so a missing --file fails without
  // resolving a window.
  if (!file) throw UsageError("screenshot needs --file NAME.bmp");
  Picture picture = CaptureScreen(AreaToCapture(args));
  WriteWholeFile(*file, EncodeBmp(picture));
  // The printed size is the captured picture's own, so a caller can check it against the box it
  // expected.
  out += std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n";
}

}  // namespace

void AddScreenshotCommand(std::vector<Command>& commands) {
  commands.push_back({"screenshot",
                      "WINDOW --file NAME.bmp [--client] | --desktop --file NAME.bmp",
                      "saves what the screen shows of the window (or its client area, or the whole desktop) as a "
                      "24-bit BMP and prints WIDTH HEIGHT; Unix paths work under Wine",
                      false,
                      true,
                      0,
                      {{"--timeout", true}, {"--file", true}, {"--client", false}, {"--desktop", false}},
                      TakeScreenshot});
}

}  // namespace qlx::uidriver
