#include "win32/win32_host.h"

#include "ui/keys.h"
#include "win32/text.h"

namespace win32 {

namespace {

int ScreenDpi() {
  const ScreenDc screen;
  const int dpi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSX) : 0;
  return dpi > 0 ? dpi : 96;
}

HICON ProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  // Shared: the system owns it and frees it with the process.
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_SHARED));
}

int ShiftState() {
  int state = ui::shift::None;
  if (GetKeyState(VK_SHIFT) < 0) state |= ui::shift::Shift;
  if (GetKeyState(VK_CONTROL) < 0) state |= ui::shift::Ctrl;
  if (GetKeyState(VK_MENU) < 0) state |= ui::shift::Alt;
  return state;
}

}  // namespace

Win32Host::Win32Host(std::string argumentText, HINSTANCE instance)
    : argumentText_(std::move(argumentText)), dpi_(ScreenDpi()), gdi_(instance, dpi_) {
  context_.instance = instance;
  context_.units = ui::Units(dpi_);
  context_.gdi = &gdi_;
  FormWindow::RegisterFormClass(instance, ProgramIcon(instance, SM_CXICON, SM_CYICON),
                                ProgramIcon(instance, SM_CXSMICON, SM_CYSMICON));
  PanelWindow::RegisterPanelClass(instance);
  FormWindow::RegisterButtonClass(instance);
}

Win32Host::~Win32Host() = default;

ui::Size Win32Host::DisplayPixels() const { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

ui::FrameExtents Win32Host::Frame() const {
  RECT r{0, 0, 0, 0};
  AdjustWindowRectEx(&r, FormFrameStyle, FALSE, 0);
  return {-r.left, -r.top, r.right, r.bottom};
}

std::string Win32Host::DecimalSeparator() const {
  wchar_t buffer[8] = {};
  const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buffer, int(std::size(buffer)));
  return n > 1 ? Narrow(std::wstring(buffer, size_t(n - 1))) : ".";
}

FormWindow* Win32Host::Realise(ui::Form& form) {
  const auto it = forms_.find(&form);
  if (it != forms_.end()) return it->second.get();
  auto window = std::make_unique<FormWindow>(form, context_);
  if (!window->Create()) return nullptr;
  return forms_.emplace(&form, std::move(window)).first->second.get();
}

void Win32Host::FormChanged(ui::Form& form, ui::FormChange change) {
  FormWindow* window = Realise(form);
  if (!window) return;
  window->FormChanged(change);
  if (change == ui::FormChange::Hidden) PassOnBuffers(*window);
}

void Win32Host::PassOnBuffers(FormWindow& hidden) {
  // A screen that is not seen holds no back buffer. The tour shows the next
  // screen before it hides the last, and the topic screens are all of one
  // size: the next one paints into the bitmaps the last one held, rather
  // than those being freed and as many made again. What no window takes is
  // freed here.
  std::vector<std::unique_ptr<BackBuffer>> buffers = hidden.TakeHiddenBuffers();
  for (const auto& [form, window] : forms_) {
    if (window.get() != &hidden && IsWindowVisible(window->Window())) window->AdoptBuffers(buffers);
  }
}

void Win32Host::ControlChanged(ui::Control& control) {
  // A form not yet realised shows the change when its window is made.
  const ui::Form* form = control.OwnerForm();
  const auto it = forms_.find(form);
  if (it != forms_.end()) it->second->ControlChanged(control);
}

HWND Win32Host::WindowOf(const ui::Form& form) const {
  const auto it = forms_.find(&form);
  return it == forms_.end() ? nullptr : it->second->Window();
}

FormWindow* Win32Host::FormWindowOwning(HWND window) const {
  if (!window) return nullptr;
  const HWND root = GetAncestor(window, GA_ROOT);
  for (const auto& [form, formWindow] : forms_) {
    if (formWindow->Window() == root) return formWindow.get();
  }
  return nullptr;
}

void Win32Host::ShowMessage(const std::string& title, const std::string& text) {
  // Owned by a shown tour window, so that the tour takes no input while the
  // box is up, even when the tour was not the active program.
  FormWindow* owner = FormWindowOwning(GetActiveWindow());
  for (auto it = forms_.begin(); !owner && it != forms_.end(); ++it) {
    if (IsWindowVisible(it->second->Window())) owner = it->second.get();
  }
  MessageBoxW(owner ? owner->Window() : nullptr, Widen(text).c_str(), Widen(title).c_str(), MB_OK);
}

void Win32Host::EndProgram() {
  // At once: no window is closed or destroyed first.
  ExitProcess(0);
}

bool Win32Host::RouteKey(const MSG& message) {
  FormWindow* window = FormWindowOwning(message.hwnd);
  if (!window) return false;
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return window->Model().KeyDown(int(message.wParam), ShiftState());
    case WM_KEYUP: return window->Model().KeyUp(int(message.wParam));
  }
  return false;
}

int Win32Host::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // No IsDialogMessage: Tab, Enter and the rest belong to the runtime. A key
    // it does not use goes on as usual, so Alt+F4 still becomes WM_CLOSE.
    // Space comes up too: the runtime, not the button, decides whether it
    // presses the button.
    const bool key = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN || message.message == WM_KEYUP;
    if (key && RouteKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return int(message.wParam);
}

}  // namespace win32
