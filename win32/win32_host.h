#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "ui/host.h"
#include "win32/form_window.h"
#include "win32/gdi_cache.h"

namespace win32 {

// Realises the runtime's forms as real windows and runs the message loop.
class Win32Host : public ui::Host {
 public:
  explicit Win32Host(std::string argumentText, HINSTANCE instance = GetModuleHandleW(nullptr));
  ~Win32Host() override;
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;

  ui::Units GetUnits() const override { return context_.units; }
  ui::Size DisplayPixels() const override;
  ui::FrameExtents Frame() const override;
  std::string DecimalSeparator() const override;
  std::string ArgumentText() const override { return argumentText_; }

  void FormChanged(ui::Form& form, ui::FormChange change) override;
  void ControlChanged(ui::Control& control) override;

  void ShowMessage(const std::string& title, const std::string& text) override;
  [[noreturn]] void EndProgram() override;
  bool Ended() const override { return false; }

  // Runs until the program ends; keys reach the runtime before the window.
  int Run();

  // The window of a form, null until the form first changed.
  HWND WindowOf(const ui::Form& form) const;

 private:
  FormWindow* Realise(ui::Form& form);
  FormWindow* FormWindowOwning(HWND window) const;
  void PassOnBuffers(FormWindow& hidden);
  bool RouteKey(const MSG& message);

  std::string argumentText_;
  int dpi_;
  GdiCache gdi_;
  WindowContext context_;
  // After the cache: every window goes before the fonts it was given.
  std::unordered_map<const ui::Form*, std::unique_ptr<FormWindow>> forms_;
};

}  // namespace win32
