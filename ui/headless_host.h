#pragma once

#include <string>
#include <vector>

#include "form.h"
#include "host.h"

namespace ui {

// Keeps what a real host would show, so that tests can act as a user does
// (click a control or a point, press keys) and look at the outcome.
class HeadlessHost : public Host {
 public:
  struct Message {
    std::string title;
    std::string text;
  };

  // The numbers Wine gives a 1024 x 768 desktop at 96 dots per inch.
  int dpi = 96;
  Size display{1024, 768};
  FrameExtents frame{3, 22, 3, 3};
  std::string decimalSeparator = ".";
  std::string argumentText;

  Units GetUnits() const override { return Units(dpi); }
  Size DisplayPixels() const override { return display; }
  FrameExtents Frame() const override { return frame; }
  std::string DecimalSeparator() const override { return decimalSeparator; }
  std::string ArgumentText() const override { return argumentText; }

  void FormChanged(Form& form, FormChange change) override;
  void ControlChanged(Control&) override {}
  void ShowMessage(const std::string& title, const std::string& text) override;
  void EndProgram() override { ended_ = true; }
  bool Ended() const override { return ended_; }

  // The window that has the keyboard: the one shown last and still shown.
  Form* Active() const;
  const std::vector<Message>& Messages() const { return messages_; }

  // User actions; each does nothing once the program has ended, and returns
  // whether it reached a shown window.
  // A mouse click at the centre of a control.
  bool Click(Control& control);
  bool ClickAt(Form& form, Point clientTwips);
  // Two quick clicks at one spot of the display. The second press lands in
  // whatever window lies there after the first click; only in the window of
  // the first press is it a double-click.
  bool DoubleClick(Control& control);
  bool DoubleClickAt(Form& form, Point clientTwips);
  // A key pressed and released; or only pressed (held, it comes again as the
  // keyboard repeats it), or only released. Each goes to the active window.
  bool Key(int key, int shift = 0);
  bool KeyDown(int key, int shift = 0);
  bool KeyUp(int key);

 private:
  // The window whose client area lies on top at a point of a form's client
  // area (the form itself, or one shown over it since), and the point in its
  // own client area. Null where none does, or where a frame lies on top.
  Form* FormAt(const Form& form, Point clientTwips, Point& at) const;

  std::vector<Form*> shown_;  // oldest first
  std::vector<Message> messages_;
  bool ended_ = false;
};

}  // namespace ui
