#include "form.h"

#include <algorithm>

#include "keys.h"

namespace ui {

namespace {

float FrameWidthTwips(const Host& host) {
  const FrameExtents f = host.Frame();
  return host.GetUnits().ToTwips(f.left + f.right);
}

float FrameHeightTwips(const Host& host) {
  const FrameExtents f = host.Frame();
  return host.GetUnits().ToTwips(f.top + f.bottom);
}

}  // namespace

Form::Form(Host& host, std::string name, Layout layout)
    : host_(host), name_(std::move(name)), layout_(std::move(layout)) {
  // The layout stores where the client area sits; the window's own place is
  // that less the frame the platform draws around it.
  const Units units = host_.GetUnits();
  const FrameExtents frame = host_.Frame();
  left_ = float(layout_.clientOrigin.x) - units.ToTwips(frame.left);
  top_ = float(layout_.clientOrigin.y) - units.ToTwips(frame.top);
  width_ = float(layout_.clientSize.width) + FrameWidthTwips(host_);
}

float Form::Height() const { return float(layout_.clientSize.height) + FrameHeightTwips(host_); }

Size Form::ClientSize() const { return {int(width_ - FrameWidthTwips(host_)), layout_.clientSize.height}; }

void Form::SetLeft(float left) {
  if (left_ == left) return;
  left_ = left;
  Notify(FormChange::Moved);
}

void Form::SetTop(float top) {
  if (top_ == top) return;
  top_ = top;
  Notify(FormChange::Moved);
}

void Form::SetWidth(float width) {
  if (width_ == width) return;
  width_ = width;
  Notify(FormChange::Resized);
}

void Form::Show() {
  if (visible_) return;
  visible_ = true;
  // A window shown for the first time gives the focus to the first button of
  // its tab order, as the platform does.
  if (!focused_) {
    for (Button* button : tabOrder_) {
      if (button->Showing()) {
        focused_ = button;
        break;
      }
    }
  }
  Notify(FormChange::Shown);
}

void Form::Hide() {
  if (!visible_) return;
  CancelKeyPress();
  visible_ = false;
  Notify(FormChange::Hidden);
}

void Form::SetFocus(Button& button) {
  if (focused_ == &button) return;
  CancelKeyPress();
  focused_ = &button;
  Notify(FormChange::Focus);
}

void Form::CancelKeyPress() {
  if (!pushedBySpace_) return;
  Button* button = pushedBySpace_;
  pushedBySpace_ = nullptr;
  button->SetPushed(false);
}

void Form::Notify(FormChange change) { host_.FormChanged(*this, change); }

void Form::MoveFocus(int step) {
  std::vector<Button*> reachable;
  std::copy_if(tabOrder_.begin(), tabOrder_.end(), std::back_inserter(reachable),
               [](const Button* b) { return b->Showing(); });
  if (reachable.empty()) return;
  const auto at = std::find(reachable.begin(), reachable.end(), focused_);
  const int n = int(reachable.size());
  int next;
  if (at == reachable.end()) {
    next = step > 0 ? 0 : n - 1;
  } else {
    next = (int(at - reachable.begin()) + step + n) % n;
  }
  SetFocus(*reachable[size_t(next)]);
}

bool Form::KeyDown(int key, int shift) {
  if (layout_.keyPreview && OnKeyDown) {
    OnKeyDown(key, shift);
    // The handler may have ended the program or hidden this window; the key
    // then goes no further.
    if (host_.Ended() || !visible_) return true;
  }
  const bool plain = (shift & (shift::Ctrl | shift::Alt)) == 0;
  if (key == keys::Tab && plain) {
    MoveFocus((shift & shift::Shift) ? -1 : 1);
    return true;
  }
  if (key == keys::Enter && plain) {
    // A push button that holds the focus stands in for the default button,
    // as on the platform; only push buttons take the focus here.
    Button* target = focused_ && focused_->Showing() ? focused_ : defaultButton_;
    if (target && !target->Showing()) target = nullptr;
    if (target) target->Control::Click();
    return target != nullptr;
  }
  // Shift and Ctrl leave Space as it is; with Alt it opens the window menu.
  if (key == keys::Space && !(shift & shift::Alt) && focused_ && focused_->Showing()) {
    // The button acts when the key comes up, not on every repeat.
    pushedBySpace_ = focused_;
    focused_->SetPushed(true);
    return true;
  }
  if (key == keys::Escape && pushedBySpace_) {
    CancelKeyPress();
    return true;
  }
  return false;
}

bool Form::KeyUp(int key) {
  if (key != keys::Space || !pushedBySpace_) return false;
  Button* button = pushedBySpace_;
  CancelKeyPress();
  if (button->Showing()) button->Control::Click();
  return true;
}

}  // namespace ui
