// Times full repaints of the welcome screen: the window, its panel and its
// buttons, each painted through its own path, as after an uncovering.
#include <windows.h>

#include <cstdio>

#include "screens/cover.h"
#include "tour/tour.h"
#include "win32/win32_host.h"

namespace {

constexpr int Repaints = 200;

void DispatchPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void RepaintAll(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace

int wmain() {
  win32::Win32Host host("FromDBSetupWiz");
  tour::Tour tour(host);
  tour.Main();
  const HWND window = host.WindowOf(tour.Cover());
  if (!window || !IsWindowVisible(window)) {
    std::fputs("paint_bench: the welcome screen did not open\n", stderr);
    return 1;
  }
  DispatchPending();
  // Once untimed: the back buffers, fonts and pictures are made on first use.
  RepaintAll(window);

  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < Repaints; ++i) RepaintAll(window);
  QueryPerformanceCounter(&end);

  const double ms = double(end.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart) / Repaints;
  std::printf("welcome screen: %d full repaints, %.3f ms per repaint\n", Repaints, ms);
  return 0;
}
