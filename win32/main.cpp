/*
 * Turns the command line's argument text into the host, hands the host to the tour, runs the
 * tour's main step, then runs the host until it finishes.
 */
#include <windows.h>

#include "tour/tour.h"
#include "win32/text.h"
#include "win32/win32_host.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  win32::Win32Host host(win32::Narrow(win32::ArgumentText(GetCommandLineW())), instance);
  tour::Tour tour(host);
  tour.Main();
  // Whatever the host's run returns becomes the process's exit code.
  return host.Run();
}
