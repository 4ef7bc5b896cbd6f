#include "headless_host.h"

#include <algorithm>

namespace ui {

void HeadlessHost::FormChanged(Form& form, FormChange change) {
  if (change == FormChange::Shown) {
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

bool HeadlessHost::Click(Control& control) {
  Form* form = control.OwnerForm();
  if (ended_ || !form || !form->Visible() || !control.Showing()) return false;
  // Through hit testing, as the mouse would: whatever lies on top at the
  // control's centre takes the click.
  const Rect r = control.PlaceInForm();
  form->ClickAt({r.left + r.width / 2, r.top + r.height / 2});
  return true;
}

bool HeadlessHost::ClickAt(Form& form, Point clientTwips) {
  if (ended_ || !form.Visible()) return false;
  form.ClickAt(clientTwips);
  return true;
}

bool HeadlessHost::Key(int key, int shift) {
  Form* form = Active();
  if (ended_ || !form) return false;
  form->KeyDown(key, shift);
  return true;
}

}  // namespace ui
