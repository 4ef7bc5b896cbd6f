/* The yardstick of the switch benchmark: two top-level windows of a topic
   screen's size, each painted with a flat colour, and what a switch between
   them costs at the least: show one, hide the other, paint what is pending.
   Prints "switch MS", the median of many switches, like paint_bench.exe. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

enum { Repeats = 101 };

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

int wmain(void) {
  HINSTANCE instance = GetModuleHandleW(NULL);
  WNDCLASSW windowClass = {0};
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer = {0, 0, 632, 395};
  HWND windows[2];
  double times[Repeats];
  int i;
  windowClass.lpfnWndProc = MinimalProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(RGB(192, 192, 192));
  windowClass.lpszClassName = L"WandrelMinimalSwitch";
  if (!RegisterClassW(&windowClass)) return 1;
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  for (i = 0; i < 2; ++i) {
    windows[i] = CreateWindowExW(0, windowClass.lpszClassName, L"Minimal", style, 100, 100, outer.right - outer.left,
                                 outer.bottom - outer.top, NULL, NULL, instance, NULL);
    if (!windows[i]) return 1;
  }
  ShowWindow(windows[0], SW_SHOW);
  UpdateWindow(windows[0]);
  DispatchPending();
  for (i = -1; i < Repeats; ++i) {
    HWND next = windows[(i + 2) % 2 == 0 ? 1 : 0], last = windows[(i + 2) % 2 == 0 ? 0 : 1];
    const double start = Now();
    ShowWindow(next, SW_SHOW);
    ShowWindow(last, SW_HIDE);
    RedrawWindow(next, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    if (i >= 0) times[i] = Now() - start;
    DispatchPending();
  }
  qsort(times, Repeats, sizeof times[0], Compare);
  printf("switch %.3f\n", times[Repeats / 2]);
  return 0;
}
