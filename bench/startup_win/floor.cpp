// The Win32 floor for the Windows start-up benchmark: a bare Win32 program with Brisol's two
// menus and a 192x192 painted client area, and nothing else.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      // The system owns this brush, so it is not deleted here.
      FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_DESTROY:
      // Puts WM_QUIT in the queue, which ends the loop in main.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// Each popup belongs to the bar once appended, and the bar to the window it is given to, so
// destroying the window frees all three.
HMENU Menus() {
  HMENU game = CreatePopupMenu();
  AppendMenuW(game, MF_STRING, 1, L"&New");
  AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(game, MF_STRING, 2, L"&Beginner");
  AppendMenuW(game, MF_STRING, 3, L"&Intermediate");
  AppendMenuW(game, MF_STRING, 4, L"&Expert");
  AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(game, MF_STRING, 5, L"&Statistics...");
  AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(game, MF_STRING, 6, L"E&xit");
  HMENU help = CreatePopupMenu();
  AppendMenuW(help, MF_STRING, 7, L"&How To Play");
  AppendMenuW(help, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(help, MF_STRING, 8, L"&About...");
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), L"&Game");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Help");
  return bar;
}

}  // namespace

int main() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  windowClass.lpszClassName = L"Floor";
  // Must come before CreateWindowExW, which finds the class by the same name.
  RegisterClassW(&windowClass);
  const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, 192, 192};
  // Grows the client rectangle to the outer one, with TRUE making room for the menu bar. Left and
  // top turn negative, hence the subtractions below: with 3-pixel side borders, -3 to 195 gives a
  // width of 198.
  AdjustWindowRect(&frame, style, TRUE);
  HWND hwnd = CreateWindowExW(0, L"Floor", L"Floor", style, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, Menus(),
                              windowClass.hInstance, nullptr);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  // Sends the pending WM_PAINT straight to Procedure, so the first paint does not wait for the
  // loop.
  UpdateWindow(hwnd);
  MSG message;
  // GetMessageW returns 0 for WM_QUIT and -1 on an error, and either ends the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
