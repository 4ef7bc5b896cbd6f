#pragma once

#include <windows.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/form.h"
#include "win32/base_window.h"
#include "win32/gdi.h"
#include "win32/gdi_cache.h"
#include "win32/painter.h"

namespace win32 {

// Fixed single border, title bar with the window menu, a minimise box and a
// close box, never maximised.
inline constexpr DWORD FormFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// What every window of the tour shares.
struct WindowContext {
  HINSTANCE instance = nullptr;
  ui::Units units;
  GdiCache* gdi = nullptr;
};

// The half of a form's window or a panel's window that is the same for both:
// one paint path into an off-screen bitmap, and the mouse turned into the
// runtime's presses and releases.
class ContainerWindow {
 public:
  ContainerWindow(ui::Container& model, const WindowContext& context) : model_(model), context_(context) {}
  virtual ~ContainerWindow() = default;
  ContainerWindow(const ContainerWindow&) = delete;
  ContainerWindow& operator=(const ContainerWindow&) = delete;

  // A BUTTON child of this window that stands for `button`.
  void AddButton(HWND window, ui::Button& button) { buttons_[window] = &button; }
  // Something this window draws changed in the model: draw it again at the
  // next paint.
  void Invalidate(HWND window) {
    stale_ = true;
    InvalidateRect(window, nullptr, FALSE);
  }
  // The window is no longer seen: its drawing is let go, and the first paint
  // once it is seen again draws afresh. The caller gets the back buffer, to
  // hand on to another window or to free.
  std::unique_ptr<BackBuffer> TakeBuffer() {
    stale_ = true;
    return std::move(buffer_);
  }
  // Takes `buffer` instead of making one of its own, if this window is seen,
  // has no back buffer and is of the buffer's size.
  bool AdoptBuffer(HWND window, std::unique_ptr<BackBuffer>& buffer);

 protected:
  // The messages both kinds of window handle alike; the rest go to DefWindowProc.
  LRESULT HandleContainerMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Whatever lies beneath the windowless controls.
  virtual void PaintBackground(Painter& painter, SIZE size) = 0;

  const WindowContext& Context() const { return context_; }

 private:
  void Paint(HWND window, HDC target, const RECT& area);
  LRESULT OnPaint(HWND window);
  LRESULT OnPrintClient(HWND window, HDC target);
  LRESULT OnLButtonDown(HWND window, POINT p);
  LRESULT OnLButtonDblClk(HWND window, POINT p);
  LRESULT OnLButtonUp(HWND window, POINT p);
  LRESULT OnSetCursor(HWND window, HWND under, UINT hitTest, WPARAM wParam, LPARAM lParam);
  LRESULT OnCommand(HWND window, HWND control, UINT code, WPARAM wParam, LPARAM lParam);
  ui::Point ToTwips(POINT p) const;

  ui::Container& model_;
  const WindowContext& context_;
  // Holds the last drawing between paints while the window is seen: a paint
  // that follows no change in the model (a window uncovered or moved) is a
  // single copy. None while the window is not seen.
  std::unique_ptr<BackBuffer> buffer_;
  SIZE drawnSize_{0, 0};
  bool stale_ = true;
  std::unordered_map<HWND, ui::Button*> buttons_;
};

// A 3-D panel: its own background colour, a bevel, never the focus.
class PanelWindow : public BaseWindow<PanelWindow>, public ContainerWindow {
 public:
  static constexpr const wchar_t* ClassName = L"WandrelPanel";
  static bool RegisterPanelClass(HINSTANCE instance);

  PanelWindow(ui::Panel& panel, const WindowContext& context) : ContainerWindow(panel, context), panel_(panel) {}
  ~PanelWindow() override { Destroy(); }
  bool Create(HWND parent);

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void PaintBackground(Painter& painter, SIZE size) override;
  ui::Panel& panel_;
};

// The window that realises a form, with a window for each of its push buttons
// and panels. It is created hidden and lives as long as the host.
class FormWindow : public BaseWindow<FormWindow>, public ContainerWindow {
 public:
  static constexpr const wchar_t* ClassName = L"WandrelForm";
  static bool RegisterFormClass(HINSTANCE instance, HICON bigIcon, HICON smallIcon);
  // The system's push button under another name, for the tour's buttons.
  static constexpr const wchar_t* ButtonClassName = L"WandrelButton";
  static bool RegisterButtonClass(HINSTANCE instance);

  FormWindow(ui::Form& form, const WindowContext& context);
  ~FormWindow() override { Destroy(); }
  // Makes the window and all its child windows, hidden, at the model's place.
  bool Create();

  ui::Form& Model() const { return form_; }
  void FormChanged(ui::FormChange change);
  void ControlChanged(const ui::Control& control);
  // The back buffers of this form's windows that are not seen, taken from them.
  std::vector<std::unique_ptr<BackBuffer>> TakeHiddenBuffers();
  // Hands each of this form's seen windows that has no back buffer one of
  // its size from `buffers`, if there is one.
  void AdoptBuffers(std::vector<std::unique_ptr<BackBuffer>>& buffers);

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void CreateChildren(ui::Container& container, ContainerWindow& owner, HWND parent);
  HWND CreateButton(ui::Button& button, HWND parent);
  void ApplyPlace();
  void Show();
  void FocusModelButton();
  void PaintBackground(Painter& painter, SIZE size) override;
  LRESULT OnClose();
  LRESULT OnSetFocus();
  LRESULT OnWindowPosChanged(const WINDOWPOS& pos, WPARAM wParam, LPARAM lParam);

  ui::Form& form_;
  // Buttons and panels, and the window each container paints into.
  std::unordered_map<const ui::Control*, HWND> controlWindows_;
  struct ContainerEntry {
    HWND window;
    ContainerWindow* view;
  };
  std::unordered_map<const ui::Container*, ContainerEntry> containerWindows_;
  std::vector<std::unique_ptr<PanelWindow>> panels_;
  bool applyingPlace_ = false;
};

}  // namespace win32
