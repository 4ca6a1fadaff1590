// The yardstick of the start-up benchmark: the least a Win32 window program does to put a painted
// window on the screen.
#include <windows.h>

namespace {

// Draws one fixed text at each WM_PAINT and ends the message loop when the window is destroyed;
// every other message gets the default handling.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      TextOutW(dc, 10, 10, L"Minimal", 7);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = L"MinimalWindow";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"MinimalWindow", L"Minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                339, 362, nullptr, nullptr, instance, nullptr);
  // Shows the window as the starter asked, and UpdateWindow sends the first WM_PAINT at once.
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  // GetMessageW gives 0 for the WM_QUIT that WM_DESTROY posts and -1 on failure, and the > 0 test
  // ends the loop on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
