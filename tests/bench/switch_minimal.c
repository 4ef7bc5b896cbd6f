/* The yardsticks of the switch benchmark: what a switch between two
   top-level windows of a topic screen's size costs at the least (show one,
   hide the other, paint what is pending), once for two bare windows and
   once for two windows that hold what a topic screen holds as windows of
   its own (eleven push buttons and one child for the picture panel), and
   what a full repaint of such a window costs. Prints one line a measure,
   its name and the median in milliseconds, like paint_bench.exe. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

enum { Repeats = 101, Buttons = 11 };

static LRESULT CALLBACK MinimalProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

static double Now(void) {
  static LARGE_INTEGER frequency;
  LARGE_INTEGER t;
  if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&t);
  return (double)t.QuadPart * 1000.0 / (double)frequency.QuadPart;
}

static void DispatchPending(void) {
  MSG message;
  while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

static int Compare(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static void Report(const char* what, double* times) {
  qsort(times, Repeats, sizeof times[0], Compare);
  printf("%s %.3f\n", what, times[Repeats / 2]);
  fflush(stdout);
}

static HWND MakeWindow(HINSTANCE instance, int withChildren) {
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer = {0, 0, 632, 395};
  HWND window;
  int k;
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  window = CreateWindowExW(0, L"WandrelMinimalSwitch", L"Minimal", style | WS_CLIPCHILDREN, 100, 100,
                           outer.right - outer.left, outer.bottom - outer.top, NULL, NULL, instance, NULL);
  if (!window || !withChildren) return window;
  for (k = 0; k < Buttons; ++k) {
    CreateWindowExW(0, L"BUTTON", k < Buttons - 1 ? L" " : L"Close", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 14,
                    62 + 24 * k, k < Buttons - 1 ? 14 : 66, k < Buttons - 1 ? 14 : 24, window, NULL, instance, NULL);
  }
  CreateWindowExW(0, L"WandrelMinimalSwitch", L"", WS_CHILD | WS_VISIBLE, 223, 0, 439, 404, window, NULL, instance,
                  NULL);
  return window;
}

static void Switches(HINSTANCE instance, int withChildren, const char* what) {
  HWND windows[2];
  double times[Repeats];
  int i;
  windows[0] = MakeWindow(instance, withChildren);
  windows[1] = MakeWindow(instance, withChildren);
  ShowWindow(windows[0], SW_SHOW);
  UpdateWindow(windows[0]);
  DispatchPending();
  for (i = -1; i < Repeats; ++i) {
    HWND next = windows[(i + 2) % 2 == 0 ? 1 : 0], last = windows[(i + 2) % 2 == 0 ? 0 : 1];
    const double start = Now();
    ShowWindow(next, SW_SHOW);
    ShowWindow(last, SW_HIDE);
    RedrawWindow(next, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (i >= 0) times[i] = Now() - start;
    DispatchPending();
  }
  Report(what, times);
  if (withChildren) {
    HWND shown = IsWindowVisible(windows[0]) ? windows[0] : windows[1];
    for (i = 0; i < Repeats; ++i) {
      const double start = Now();
      RedrawWindow(shown, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      times[i] = Now() - start;
    }
    Report("minimal repaint, a screen's windows", times);
  }
  DestroyWindow(windows[0]);
  DestroyWindow(windows[1]);
  DispatchPending();
}

int wmain(void) {
  HINSTANCE instance = GetModuleHandleW(NULL);
  WNDCLASSW windowClass = {0};
  windowClass.lpfnWndProc = MinimalProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(RGB(192, 192, 192));
  windowClass.lpszClassName = L"WandrelMinimalSwitch";
  if (!RegisterClassW(&windowClass)) return 1;
  Switches(instance, 0, "minimal switch");
  Switches(instance, 1, "minimal switch, a screen's windows");
  return 0;
}
