// Times what a user waits for, inside the real program: a full repaint of
// each of the eleven screens (window, panel and buttons, each through its
// own paint path, as after an uncovering); a topic switch, from a click on
// a row's label to the new screen painted; and a detail switch, from a
// click on an overview box to the detail view painted, and back. Clicks
// reach the windows as the mouse's messages; "painted" is when every
// window's pending paint has been done. Prints one line a measure: its name
// and the median in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "screens/cover.h"
#include "screens/topic_screen.h"
#include "tour/tour.h"
#include "win32/win32_host.h"

namespace {

constexpr int Repeats = 101;

double Now() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return double(f.QuadPart);
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) * 1000.0 / frequency;
}

void DispatchPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PaintPending(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Report(const std::string& what, const std::vector<double>& times) {
  std::printf("%s %.3f\n", what.c_str(), Median(times));
  std::fflush(stdout);
}

class Bench {
 public:
  // Opens on the welcome screen, so that it can be timed while it is up.
  Bench() : host_("FromDBSetupWiz"), tour_(host_) { tour_.Main(); }

  // A press and a release at a control's centre, sent to the window that
  // holds it, as the mouse would.
  void Click(const ui::Control& control) {
    const ui::Form& form = *control.OwnerForm();
    HWND window = host_.WindowOf(form);
    ui::Rect place = control.PlaceInForm();
    if (control.Parent() != &form) {
      window = FindWindowExW(window, nullptr, L"WandrelPanel", nullptr);
      place = control.Place();
    }
    const ui::Units units = host_.GetUnits();
    const LPARAM at =
        MAKELPARAM(units.ToPixels(place.left + place.width / 2), units.ToPixels(place.top + place.height / 2));
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(window, WM_LBUTTONUP, 0, at);
  }

  HWND Shown() {
    for (const auto& info : screens::Topics) {
      if (tour_.Exists(info.topic) && tour_.Screen(info.topic).Visible())
        return host_.WindowOf(tour_.Screen(info.topic));
    }
    return host_.WindowOf(tour_.Cover());
  }

  // From the screen that is up to the screen of `to`, by its row's label.
  double Switch(screens::Topic to) {
    screens::TopicScreen& from = static_cast<screens::TopicScreen&>(*FormShown());
    const double start = Now();
    Click(*from.RowLabels[size_t(screens::Row(to) - 1)]);
    PaintPending(Shown());
    const double time = Now() - start;
    DispatchPending();
    return time;
  }

  double Detail(const ui::Control& label) {
    const double start = Now();
    Click(label);
    PaintPending(Shown());
    const double time = Now() - start;
    DispatchPending();
    return time;
  }

  double Repaint(HWND window) {
    const double start = Now();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    return Now() - start;
  }

  tour::Tour& Tour() { return tour_; }
  win32::Win32Host& Host() { return host_; }

 private:
  ui::Form* FormShown() {
    for (const auto& info : screens::Topics) {
      if (tour_.Exists(info.topic) && tour_.Screen(info.topic).Visible()) return &tour_.Screen(info.topic);
    }
    return nullptr;
  }

  win32::Win32Host host_;
  tour::Tour tour_;
};

std::vector<double> Times(const std::function<double()>& once) {
  once();  // untimed: back buffers, fonts and pictures are made on first use
  std::vector<double> times;
  for (int i = 0; i < Repeats; ++i) times.push_back(once());
  return times;
}

}  // namespace

int wmain() {
  Bench bench;
  DispatchPending();
  tour::Tour& tour = bench.Tour();
  const HWND cover = bench.Host().WindowOf(tour.Cover());
  Report("repaint Cover", Times([&] { return bench.Repaint(cover); }));
  SendMessageW(FindWindowExW(cover, nullptr, nullptr, L"Next >"), BM_CLICK, 0, 0);
  DispatchPending();

  // Every topic screen once, so that each switch below finds its screen made.
  for (const auto& info : screens::Topics) {
    if (info.topic != screens::Topic::GetContacts) bench.Switch(info.topic);
  }
  bench.Switch(screens::Topic::GetContacts);

  for (const auto& info : screens::Topics) {
    if (info.topic != screens::Topic::GetContacts) bench.Switch(info.topic);
    const HWND window = bench.Host().WindowOf(tour.Screen(info.topic));
    Report(std::string("repaint ") + info.screen, Times([&] { return bench.Repaint(window); }));
  }

  // Back and forth between two screens that are both made: each click is
  // one switch.
  std::vector<double> switches;
  for (int i = 0; i <= Repeats; ++i) {
    const double t = bench.Switch(i % 2 ? screens::Topic::Groups : screens::Topic::Reports);
    if (i > 0) switches.push_back(t);
  }
  Report("topic switch", switches);

  // Into the calendar's daily view and back, by its box and its picture.
  bench.Switch(screens::Topic::Calendar);
  screens::TopicScreen& calendar = tour.Screen(screens::Topic::Calendar);
  std::vector<double> into, back;
  for (int i = 0; i <= Repeats; ++i) {
    const double in = bench.Detail(calendar.Named("CalendarLabel"));
    const double out = bench.Detail(calendar.Named("DailyCalendar"));
    if (i == 0) continue;
    into.push_back(in);
    back.push_back(out);
  }
  Report("detail switch", into);
  Report("back to the overview", back);
  return 0;
}
