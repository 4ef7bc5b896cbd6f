/*
 * Gives controls and containers their behaviour: visibility and caption changes are reported to
 * the owning form's host, and parent chains are walked to find the form, whether a control shows
 * and its form-relative place. Containers turn presses and releases into clicks through hit
 * testing: MouseDown records the hit control or the container's own area, and MouseUp clicks only
 * when the release finds the same target.
 */
#include "controls.h"

#include "form.h"
#include "host.h"

namespace ui {

void Control::SetVisible(bool visible) {
  // Only a real change reaches the host.
  if (visible_ == visible) return;
  visible_ = visible;
  Changed();
}

Form* Control::OwnerForm() const {
  // Climbs through enclosing panels; a control not yet added to anything has no form.
  for (Container* c = parent_; c;) {
    if (Form* form = c->AsForm()) return form;
    Control* asControl = c->AsControl();
    c = asControl ? asControl->parent_ : nullptr;
  }
  return nullptr;
}

bool Control::Showing() const {
  if (!visible_) return false;
  for (Container* c = parent_; c;) {
    if (c->AsForm()) return true;
    Control* asControl = c->AsControl();
    if (!asControl || !asControl->visible_) return false;
    c = asControl->parent_;
  }
  // A chain that does not end in a form does not show.
  return false;
}

Rect Control::PlaceInForm() const {
  Rect r = place_;
  // Adds each enclosing panel's offset: a label at (300, 300) on a panel at (500, 0) is at (800,
  // 300) in the form.
  for (Container* c = parent_; c && !c->AsForm();) {
    Control* asControl = c->AsControl();
    if (!asControl) break;
    r.left += asControl->place_.left;
    r.top += asControl->place_.top;
    c = asControl->parent_;
  }
  return r;
}

void Control::Click() {
  if (OnClick) OnClick();
}

void Control::Changed() {
  if (Form* form = OwnerForm()) form->GetHost().ControlChanged(*this);
}

void Label::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Changed();
}

bool Button::HasFocus() const {
  const Form* form = OwnerForm();
  return form && form->Focused() == this;
}

void Button::SetFocus() {
  if (Form* form = OwnerForm()) form->SetFocus(*this);
}

void Button::Click() {
  // Focus comes first, so the handler runs with this button focused.
  SetFocus();
  Control::Click();
}

void Button::SetPushed(bool pushed) {
  if (pushed_ == pushed) return;
  pushed_ = pushed;
  Changed();
}

void Container::Adopt(std::unique_ptr<Control> control) {
  control->parent_ = this;
  children_.push_back(std::move(control));
}

Control* Container::Find(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

Control* Container::HitTest(Point p) const {
  // Two passes over the layout order: windows first, then what is drawn on
  // the container itself.
  for (bool windowed : {true, false}) {
    for (const auto& child : children_) {
      // Within a pass the first child in order wins, matching first on top.
      if (child->Windowed() != windowed || !child->TakesClicks() || !child->Place().Contains(p)) continue;
      if (auto* panel = dynamic_cast<Panel*>(child.get())) {
        const Point inner{p.x - panel->Place().left, p.y - panel->Place().top};
        Control* hit = panel->HitTest(inner);
        // A point on a panel's bare area yields the panel.
        return hit ? hit : panel;
      }
      return child.get();
    }
  }
  return nullptr;
}

void Container::MouseDown(Point p) {
  pressed_ = HitTest(p);
  pressedOwnArea_ = pressed_ == nullptr;
}

void Container::MouseUp(Point p) {
  Control* released = HitTest(p);
  const bool same = released ? released == pressed_ : pressedOwnArea_ && Encloses(p);
  // The press is cleared before the handler runs, so any input the handler starts begins fresh.
  CancelPress();
  if (!same) return;
  if (released) {
    released->Click();
  } else {
    ClickOwnArea();
  }
}

void Container::ClickAt(Point p) {
  MouseDown(p);
  MouseUp(p);
}

void Container::MouseDoubleClick(Point p) {
  MouseDown(p);
  // Only a push button keeps the second press, so the release that follows clicks it again.
  if (pressed_ && pressed_->GetKind() == Control::Kind::Button) return;
  CancelPress();
}

const Control* Container::WindowAt(Point p) const {
  const Control* hit = HitTest(p);
  if (!hit || hit->Windowed()) return hit;
  // Labels and pictures are drawn by the window of the container they lie on.
  Container* drawnBy = hit->Parent();
  // A windowless control lying directly on this container is drawn by this container's own window,
  // which yields null.
  return drawnBy == this ? nullptr : drawnBy->AsControl();
}

}  // namespace ui
