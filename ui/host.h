#pragma once

#include <string>

#include "geometry.h"

namespace ui {

class Control;
class Form;

enum class FormChange { Shown, Hidden, Moved, Resized, Focus };

// What a form runtime needs from the platform, and what it tells it.
class Host {
 public:
  virtual ~Host() = default;

  // Only the platform knows these.
  virtual Units GetUnits() const = 0;
  virtual Size DisplayPixels() const = 0;
  // The frame of a window with a fixed single border and a title bar.
  virtual FrameExtents Frame() const = 0;
  virtual std::string DecimalSeparator() const = 0;
  // The whole command line after the program's own name, as UTF-8.
  virtual std::string ArgumentText() const = 0;

  // Display size in twips.
  Size DisplayTwips() const;

  // Told when something the user sees changed.
  virtual void FormChanged(Form& form, FormChange change) = 0;
  virtual void ControlChanged(Control& control) = 0;

  // Modal: returns once the user has dismissed it.
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
  // Ends the program at once, without closing any window first. A real host
  // does not return; a test host records it and ignores all later input.
  virtual void EndProgram() = 0;
  virtual bool Ended() const = 0;
};

}  // namespace ui
