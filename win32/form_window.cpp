#include "win32/form_window.h"

#include <windowsx.h>

#include "win32/text.h"

namespace win32 {

namespace {

RECT ToRect(const ui::Rect& r) { return {r.left, r.top, r.Right(), r.Bottom()}; }

// A window's restored place is kept in workspace coordinates: screen
// coordinates less whatever a taskbar at the top or left of the monitor
// takes.
RECT ToWorkspace(RECT onScreen) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoW(MonitorFromRect(&onScreen, MONITOR_DEFAULTTONEAREST), &monitor)) {
    OffsetRect(&onScreen, monitor.rcMonitor.left - monitor.rcWork.left, monitor.rcMonitor.top - monitor.rcWork.top);
  }
  return onScreen;
}

// Space is the runtime's, so the button never sees it: it is told to look
// pushed in while the key holds it, as it does by itself under the mouse.
void ShowPushed(HWND window, const ui::Button& button) {
  const bool drawnPushed = (SendMessageW(window, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  if (drawnPushed != button.Pushed()) SendMessageW(window, BM_SETSTATE, button.Pushed(), 0);
}

bool AsksForHelpPointer(const ui::Control* control) {
  if (!control || control->GetKind() != ui::Control::Kind::Label) return false;
  return static_cast<const ui::Label*>(control)->GetStyle().pointer == ui::MousePointer::ArrowQuestion;
}

}  // namespace

// ---- ContainerWindow ----

LRESULT ContainerWindow::HandleContainerMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return OnPaint(window);
    case WM_PRINTCLIENT: return OnPrintClient(window, reinterpret_cast<HDC>(wParam));
    case WM_LBUTTONDOWN: return OnLButtonDown(window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_LBUTTONUP: return OnLButtonUp(window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_SETCURSOR: return OnSetCursor(window, reinterpret_cast<HWND>(wParam), LOWORD(lParam), wParam, lParam);
    case WM_COMMAND: return OnCommand(window, reinterpret_cast<HWND>(lParam), HIWORD(wParam), wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool ContainerWindow::AdoptBuffer(HWND window, std::unique_ptr<BackBuffer>& buffer) {
  if (buffer_ || !IsWindowVisible(window)) return false;
  RECT client;
  GetClientRect(window, &client);
  if (!buffer->Fits(client.right, client.bottom)) return false;
  buffer_ = std::move(buffer);
  return true;
}

void ContainerWindow::Paint(HWND window, HDC target, const RECT& area) {
  RECT client;
  GetClientRect(window, &client);
  const SIZE size{client.right, client.bottom};
  if (!buffer_) buffer_ = std::make_unique<BackBuffer>();
  HDC back = buffer_->Prepare(size.cx, size.cy);
  if (!back) return;
  if (stale_ || size.cx != drawnSize_.cx || size.cy != drawnSize_.cy) {
    Painter painter(back, *context_.gdi, context_.units);
    PaintBackground(painter, size);
    painter.DrawControls(model_);
    stale_ = false;
    drawnSize_ = size;
  }
  BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, back, area.left, area.top,
         SRCCOPY);
}

LRESULT ContainerWindow::OnPaint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  if (dc) Paint(window, dc, ps.rcPaint);
  EndPaint(window, &ps);
  return 0;
}

LRESULT ContainerWindow::OnPrintClient(HWND window, HDC target) {
  RECT client;
  GetClientRect(window, &client);
  Paint(window, target, client);
  return 0;
}

ui::Point ContainerWindow::ToTwips(POINT p) const {
  // A pixel stands for the twips it covers; its centre keeps a click inside a
  // control whose edge falls within the pixel.
  const float tpp = context_.units.TwipsPerPixel();
  return {int(float(p.x) * tpp + tpp / 2), int(float(p.y) * tpp + tpp / 2)};
}

LRESULT ContainerWindow::OnLButtonDown(HWND window, POINT p) {
  SetCapture(window);
  model_.MouseDown(ToTwips(p));
  return 0;
}

LRESULT ContainerWindow::OnLButtonDblClk(HWND window, POINT p) {
  // Comes in place of the second WM_LBUTTONDOWN; its release still follows.
  SetCapture(window);
  model_.MouseDoubleClick(ToTwips(p));
  return 0;
}

LRESULT ContainerWindow::OnLButtonUp(HWND window, POINT p) {
  ReleaseCapture();
  // With the capture a release anywhere arrives here; one over another window,
  // or over a part of this one that its parent clips away, is no click.
  POINT onScreen = p;
  ClientToScreen(window, &onScreen);
  if (WindowFromPoint(onScreen) != window) {
    model_.CancelPress();
    return 0;
  }
  // The handler may show a message box or end the program; nothing of this
  // window is touched after it.
  model_.MouseUp(ToTwips(p));
  return 0;
}

LRESULT ContainerWindow::OnSetCursor(HWND window, HWND under, UINT hitTest, WPARAM wParam, LPARAM lParam) {
  // A child window (a push button) asks its parent first; it keeps its own arrow.
  if (under != window || hitTest != HTCLIENT) return DefWindowProcW(window, WM_SETCURSOR, wParam, lParam);
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(window, &p);
  const bool help = AsksForHelpPointer(model_.HitTest(ToTwips(p)));
  SetCursor(LoadCursorW(nullptr, help ? IDC_HELP : IDC_ARROW));
  return TRUE;
}

LRESULT ContainerWindow::OnCommand(HWND window, HWND control, UINT code, WPARAM wParam, LPARAM lParam) {
  const auto it = buttons_.find(control);
  if (it == buttons_.end()) return DefWindowProcW(window, WM_COMMAND, wParam, lParam);
  ui::Button& button = *it->second;
  // The mouse gives a button the focus as soon as it is pressed on it, before
  // any click; the runtime hears of it so that its focus stays the one seen.
  if (code == BN_SETFOCUS) button.SetFocus();
  // Focus taken by another program, or by a window of the system, lets go of
  // a press that Space began.
  if (code == BN_KILLFOCUS) button.OwnerForm()->CancelKeyPress();
  if (code == BN_CLICKED) button.Click();
  return 0;
}

// ---- PanelWindow ----

bool PanelWindow::RegisterPanelClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  // The second press of a double-click then comes as WM_LBUTTONDBLCLK, which
  // the runtime takes as a double-click on what lies there, not as a click.
  windowClass.style = CS_DBLCLKS;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  return Register(windowClass);
}

bool PanelWindow::Create(HWND parent) {
  // WS_CLIPSIBLINGS: the push buttons that lie over the panel stay in front.
  DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (panel_.Visible()) style |= WS_VISIBLE;
  return BaseWindow::Create(Context().instance, style, L"", ToRect(Context().units.ToPixels(panel_.Place())), parent);
}

LRESULT PanelWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleContainerMessage(Window(), message, wParam, lParam);
}

void PanelWindow::PaintBackground(Painter& painter, SIZE size) {
  painter.Fill({0, 0, size.cx, size.cy}, panel_.BackColor());
  // A one-pixel raised bevel: light from the top left.
  painter.Fill({0, 0, size.cx, 1}, ui::colors::White);
  painter.Fill({0, 0, 1, size.cy}, ui::colors::White);
  painter.Fill({size.cx - 1, 1, size.cx, size.cy}, ui::colors::MidGrey);
  painter.Fill({1, size.cy - 1, size.cx, size.cy}, ui::colors::MidGrey);
}

// ---- FormWindow ----

bool FormWindow::RegisterFormClass(HINSTANCE instance, HICON bigIcon, HICON smallIcon) {
  WNDCLASSEXW windowClass{};
  // As on a panel: a double-click on a label or picture is one click.
  windowClass.style = CS_DBLCLKS;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hIcon = bigIcon;
  windowClass.hIconSm = smallIcon;
  return Register(windowClass);
}

bool FormWindow::RegisterButtonClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (!GetClassInfoExW(nullptr, L"BUTTON", &windowClass)) return false;
  // A BS_NOTIFY button (see CreateButton) turns the second press of a
  // double-click into BN_DOUBLECLICKED and no click. Without CS_DBLCLKS that
  // press is a press like the first, and a click once released on the button,
  // as on a button that does not notify.
  windowClass.style &= ~UINT(CS_DBLCLKS);
  windowClass.hInstance = instance;
  windowClass.lpszClassName = ButtonClassName;
  return RegisterClassExW(&windowClass) != 0;
}

FormWindow::FormWindow(ui::Form& form, const WindowContext& context) : ContainerWindow(form, context), form_(form) {}

bool FormWindow::Create() {
  if (!BaseWindow::Create(Context().instance, FormFrameStyle | WS_CLIPCHILDREN, Widen(form_.Caption()).c_str(),
                          {0, 0, 0, 0}, nullptr)) {
    return false;
  }
  ApplyPlace();
  containerWindows_[&form_] = {Window(), this};
  CreateChildren(form_, *this, Window());
  return true;
}

void FormWindow::CreateChildren(ui::Container& container, ContainerWindow& owner, HWND parent) {
  // A new child window goes into the z-order wherever the system puts it; the
  // order is set explicitly so that the earlier control in the layout lies in
  // front, as it does for the windowless ones.
  HWND previous = HWND_TOP;
  for (const auto& child : container.Children()) {
    HWND window = nullptr;
    if (child->GetKind() == ui::Control::Kind::Button) {
      auto& button = static_cast<ui::Button&>(*child);
      window = CreateButton(button, parent);
      if (window) owner.AddButton(window, button);
    } else if (child->GetKind() == ui::Control::Kind::Panel) {
      auto& panel = static_cast<ui::Panel&>(*child);
      auto panelWindow = std::make_unique<PanelWindow>(panel, Context());
      if (panelWindow->Create(parent)) {
        window = panelWindow->Window();
        containerWindows_[&panel] = {window, panelWindow.get()};
        CreateChildren(panel, *panelWindow, window);
        panels_.push_back(std::move(panelWindow));
      }
    }
    if (!window) continue;
    controlWindows_[child.get()] = window;
    SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = window;
  }
}

HWND FormWindow::CreateButton(ui::Button& button, HWND parent) {
  // No WS_TABSTOP: the runtime moves the focus. BS_NOTIFY: the focus a mouse
  // press gives the button is reported back (see OnCommand).
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | BS_NOTIFY;
  style |= &button == form_.DefaultButton() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  if (button.Visible()) style |= WS_VISIBLE;
  const ui::Rect place = Context().units.ToPixels(button.Place());
  HWND window = CreateWindowExW(0, ButtonClassName, Widen(button.Caption()).c_str(), style, place.left, place.top,
                                place.width, place.height, parent, nullptr, Context().instance, nullptr);
  if (!window) return nullptr;
  HFONT font = Context().gdi->FontFor(button.GetFont());
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return window;
}

void FormWindow::ApplyPlace() {
  const ui::Units& units = Context().units;
  const int left = units.ToPixels(form_.Left());
  const int top = units.ToPixels(form_.Top());
  const RECT place{left, top, left + units.ToPixels(form_.Width()), top + units.ToPixels(form_.Height())};
  // The model keeps its fraction of a pixel: this move is not the user's.
  applyingPlace_ = true;
  if (IsIconic(Window())) {
    // SetWindowPos would move the minimised caption; the place is the one
    // the window takes again when it is restored.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(Window(), &placement);
    placement.rcNormalPosition = ToWorkspace(place);
    placement.showCmd = IsWindowVisible(Window()) ? SW_SHOWNA : SW_HIDE;
    SetWindowPlacement(Window(), &placement);
  } else {
    SetWindowPos(Window(), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  applyingPlace_ = false;
}

void FormWindow::Show() {
  ApplyPlace();
  // SW_SHOW leaves a window that the user minimised a caption; a screen the
  // tour shows is seen whole, at its place.
  applyingPlace_ = true;
  ShowWindow(Window(), IsIconic(Window()) ? SW_RESTORE : SW_SHOW);
  applyingPlace_ = false;
  SetForegroundWindow(Window());
  FocusModelButton();
}

void FormWindow::FocusModelButton() {
  if (!form_.Visible() || !form_.Focused()) return;
  const auto it = controlWindows_.find(form_.Focused());
  if (it == controlWindows_.end() || !IsWindowVisible(it->second)) return;
  // As in a dialog, the button that holds the focus wears the default frame:
  // it is the one Enter presses. The frame moves before the focus does, since
  // a button redrawn after it has the focus loses its focus rectangle.
  for (const auto& [control, window] : controlWindows_) {
    if (control->GetKind() != ui::Control::Kind::Button) continue;
    const DWORD type = window == it->second ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) != type) SendMessageW(window, BM_SETSTYLE, type, TRUE);
  }
  SetFocus(it->second);
}

void FormWindow::FormChanged(ui::FormChange change) {
  switch (change) {
    case ui::FormChange::Shown: Show(); return;
    case ui::FormChange::Hidden: ShowWindow(Window(), SW_HIDE); return;
    case ui::FormChange::Moved:
    case ui::FormChange::Resized: ApplyPlace(); return;
    case ui::FormChange::Focus: FocusModelButton(); return;
  }
}

void FormWindow::ControlChanged(const ui::Control& control) {
  if (control.Windowed()) {
    const auto it = controlWindows_.find(&control);
    if (it == controlWindows_.end()) return;
    ShowWindow(it->second, control.Visible() ? SW_SHOWNA : SW_HIDE);
    if (control.GetKind() == ui::Control::Kind::Button) ShowPushed(it->second, static_cast<const ui::Button&>(control));
    // A panel no longer seen lets go of its back buffer, freed with what is
    // handed back here.
    if (control.GetKind() == ui::Control::Kind::Panel && !control.Visible()) TakeHiddenBuffers();
    return;
  }
  const auto it = containerWindows_.find(control.Parent());
  if (it != containerWindows_.end()) it->second.view->Invalidate(it->second.window);
}

std::vector<std::unique_ptr<BackBuffer>> FormWindow::TakeHiddenBuffers() {
  std::vector<std::unique_ptr<BackBuffer>> taken;
  for (const auto& [container, entry] : containerWindows_) {
    if (IsWindowVisible(entry.window)) continue;
    if (auto buffer = entry.view->TakeBuffer()) taken.push_back(std::move(buffer));
  }
  return taken;
}

void FormWindow::AdoptBuffers(std::vector<std::unique_ptr<BackBuffer>>& buffers) {
  for (const auto& [container, entry] : containerWindows_) {
    for (auto& buffer : buffers) {
      if (buffer && entry.view->AdoptBuffer(entry.window, buffer)) break;
    }
  }
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE: return OnClose();
    case WM_SETFOCUS: return OnSetFocus();
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(*reinterpret_cast<const WINDOWPOS*>(lParam), wParam, lParam);
  }
  return HandleContainerMessage(Window(), message, wParam, lParam);
}

LRESULT FormWindow::OnClose() {
  // The tour decides what closing means; the window never destroys itself.
  form_.RequestClose();
  return 0;
}

LRESULT FormWindow::OnWindowPosChanged(const WINDOWPOS& pos, WPARAM wParam, LPARAM lParam) {
  // The user dragged the window: the next screen opens where it now stands.
  // A minimised window's place is no place on the display.
  if (!applyingPlace_ && !(pos.flags & SWP_NOMOVE) && !IsIconic(Window())) {
    const ui::Units& units = Context().units;
    form_.MovedByUser(units.ToTwips(pos.x), units.ToTwips(pos.y));
  }
  return DefWindowProcW(Window(), WM_WINDOWPOSCHANGED, wParam, lParam);
}

LRESULT FormWindow::OnSetFocus() {
  // Activation hands the focus to the window itself; it belongs to the button
  // the runtime says has it.
  FocusModelButton();
  return 0;
}

void FormWindow::PaintBackground(Painter& painter, SIZE size) {
  painter.Fill({0, 0, size.cx, size.cy}, form_.BackColor());
  if (!form_.BackPicture().empty()) painter.DrawPicture(form_.BackPicture(), 0, 0);
}

}  // namespace win32
