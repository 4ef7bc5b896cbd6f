#pragma once

#include <windows.h>

namespace win32 {

// Ties a window to the object that handles its messages: the object is handed
// through CreateWindowExW, stored at WM_NCCREATE and forgotten at WM_NCDESTROY.
// T provides `static constexpr const wchar_t* ClassName` and
// `LRESULT HandleMessage(UINT, WPARAM, LPARAM)`.
template <class T>
class BaseWindow {
 public:
  HWND Window() const { return window_; }

  BaseWindow(const BaseWindow&) = delete;
  BaseWindow& operator=(const BaseWindow&) = delete;

 protected:
  BaseWindow() = default;
  ~BaseWindow() { Destroy(); }

  static bool Register(WNDCLASSEXW windowClass) {
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.lpszClassName = T::ClassName;
    return RegisterClassExW(&windowClass) != 0;
  }

  bool Create(HINSTANCE instance, DWORD style, const wchar_t* caption, RECT place, HWND parent) {
    CreateWindowExW(0, T::ClassName, caption, style, place.left, place.top, place.right - place.left,
                    place.bottom - place.top, parent, nullptr, instance, static_cast<T*>(this));
    return window_ != nullptr;
  }

  // Lets go of the window before destroying it, so that the messages sent while
  // it goes (focus, activation) no longer reach an object that is itself going.
  void Destroy() {
    if (!window_) return;
    const HWND window = window_;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    window_ = nullptr;
    DestroyWindow(window);
  }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    T* self = nullptr;
    if (message == WM_NCCREATE) {
      self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      self->window_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
      self = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      self->window_ = nullptr;
      return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
  }

  HWND window_ = nullptr;
};

}  // namespace win32
