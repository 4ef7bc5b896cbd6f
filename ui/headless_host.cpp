/*
 * Plays the platform for tests by keeping the shown forms in the order they were shown and
 * recording every message box. FormChanged keeps that order, and the newest shown form is the
 * active one that receives keys. A click is sent through the form's own hit testing at a point, so
 * whatever lies on top takes it. A double-click's second press goes through FormAt, which finds
 * the form lying on top at that spot of the display.
 */
#include "headless_host.h"

#include <algorithm>
#include <cmath>

namespace ui {

void HeadlessHost::FormChanged(Form& form, FormChange change) {
  if (change == FormChange::Shown) {
    // Removing the form before appending it means a form shown again moves to the end and is
    // listed only once.
    shown_.erase(std::remove(shown_.begin(), shown_.end(), &form), shown_.end());
    shown_.push_back(&form);
  } else if (change == FormChange::Hidden) {
    shown_.erase(std::remove(shown_.begin(), shown_.end(), &form), shown_.end());
  }
}

void HeadlessHost::ShowMessage(const std::string& title, const std::string& text) {
  messages_.push_back({title, text});
}

Form* HeadlessHost::Active() const { return shown_.empty() ? nullptr : shown_.back(); }

namespace {

// Through hit testing, as the mouse would: whatever lies on top at the
// control's centre takes the click.
Point Centre(const Control& control) {
  const Rect r = control.PlaceInForm();
  return {r.left + r.width / 2, r.top + r.height / 2};
}

}  // namespace

bool HeadlessHost::Click(Control& control) {
  Form* form = control.OwnerForm();
  // A control with no form, or one not showing, gets no click, and false is returned.
  if (!form || !control.Showing()) return false;
  return ClickAt(*form, Centre(control));
}

bool HeadlessHost::ClickAt(Form& form, Point clientTwips) {
  if (ended_ || !form.Visible()) return false;
  form.ClickAt(clientTwips);
  return true;
}

bool HeadlessHost::DoubleClick(Control& control) {
  Form* form = control.OwnerForm();
  if (!form || !control.Showing()) return false;
  return DoubleClickAt(*form, Centre(control));
}

bool HeadlessHost::DoubleClickAt(Form& form, Point clientTwips) {
  // Taken before the first click, because its handler may hide or rearrange what lies at the
  // point.
  const Control* firstWindow = form.WindowAt(clientTwips);
  if (!ClickAt(form, clientTwips)) return false;
  Point at;
  Form* under = FormAt(form, clientTwips, at);
  // The first click already reached a window, so true is returned even when the second press is
  // lost to an ended program, a frame or empty desktop.
  if (ended_ || !under) return true;
  if (under == &form && form.WindowAt(at) == firstWindow) {
    form.MouseDoubleClick(at);
    form.MouseUp(at);
  } else {
    under->ClickAt(at);
  }
  return true;
}

// With frame {3, 22, ...} at 96 dots per inch, the frame offsets are 45 and 330 twips. A form at
// (1000, 500) with client point (100, 200) gives display point (1145, 1030). The newest form whose
// outer rectangle holds that point decides the result, and older forms are not looked at.
Form* HeadlessHost::FormAt(const Form& form, Point clientTwips, Point& at) const {
  const Units units = GetUnits();
  const float frameLeft = units.ToTwips(frame.left);
  const float frameTop = units.ToTwips(frame.top);
  const float x = form.Left() + frameLeft + float(clientTwips.x);
  const float y = form.Top() + frameTop + float(clientTwips.y);
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
    Form& f = **it;
    if (x < f.Left() || x >= f.Left() + f.Width() || y < f.Top() || y >= f.Top() + f.Height()) continue;
    at = {int(std::lround(x - f.Left() - frameLeft)), int(std::lround(y - f.Top() - frameTop))};
    return f.Encloses(at) ? &f : nullptr;
  }
  return nullptr;
}

bool HeadlessHost::Key(int key, int shift) {
  // The release is sent only if the press reached a form.
  if (!KeyDown(key, shift)) return false;
  KeyUp(key);
  return true;
}

bool HeadlessHost::KeyDown(int key, int shift) {
  Form* form = Active();
  // True means a form received the key, not that the form used it.
  if (ended_ || !form) return false;
  form->KeyDown(key, shift);
  return true;
}

bool HeadlessHost::KeyUp(int key) {
  Form* form = Active();
  if (ended_ || !form) return false;
  form->KeyUp(key);
  return true;
}

}  // namespace ui
