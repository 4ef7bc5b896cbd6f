#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls.h"
#include "host.h"

namespace ui {

using KeyHandler = std::function<void(int key, int shift)>;

// A top-level window: fixed single border, a title bar with the window menu,
// a minimise box and a close box, never maximised.
class Form : public Container {
 public:
  struct Layout {
    std::string caption;
    Size clientSize;     // twips
    Point clientOrigin;  // stored place of the client area's top-left corner, twips
    Color backColor = colors::LightGrey;
    std::string backPicture;  // drawn at the client area's top-left corner, if any
    bool keyPreview = false;
  };

  Form(Host& host, std::string name, Layout layout);
  ~Form() override = default;

  Host& GetHost() const { return host_; }
  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return layout_.caption; }
  Color BackColor() const { return layout_.backColor; }
  const std::string& BackPicture() const { return layout_.backPicture; }
  bool KeyPreview() const { return layout_.keyPreview; }

  // Outer place and size in twips, title bar and border included.
  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const;
  void SetLeft(float left);
  void SetTop(float top);
  void SetWidth(float width);
  // The user moved the window; the host only reports it.
  void MovedByUser(float left, float top) {
    left_ = left;
    top_ = top;
  }
  // The client area the outer size leaves, in twips.
  Size ClientSize() const;

  bool Visible() const { return visible_; }
  void Show();
  void Hide();

  // Keyboard: only push buttons take the focus.
  Button* Focused() const { return focused_; }
  void SetFocus(Button& button);
  void SetTabOrder(std::vector<Button*> order) { tabOrder_ = std::move(order); }
  const std::vector<Button*>& TabOrder() const { return tabOrder_; }
  void SetDefaultButton(Button* button) { defaultButton_ = button; }
  Button* DefaultButton() const { return defaultButton_; }

  // A key pressed while this form is active. With key preview the form's own
  // handler sees it first; then Tab moves the focus, Enter presses the focused
  // button (else the default one) and Space pushes the focused one in. Returns
  // whether the key was used, so that a host can hand any other key to the
  // control. A held key comes again and again, as the keyboard repeats it.
  bool KeyDown(int key, int shift);
  KeyHandler OnKeyDown;
  // A key released while this form is active: Space releases the button it
  // pushed in, which then acts, once however long the key was held.
  bool KeyUp(int key);
  // Lets go of a button that Space holds without pressing it: the keyboard
  // went elsewhere. Moving the focus, Esc and hiding the form do this too.
  void CancelKeyPress();

  // The user asked the window to close (its close box, the window menu's
  // Close, Alt+F4). The window itself never closes on its own.
  void RequestClose() {
    if (OnCloseRequest) OnCloseRequest();
  }
  std::function<void()> OnCloseRequest;

  Form* AsForm() override { return this; }
  bool Encloses(Point p) const override {
    const Size client = ClientSize();
    return Rect{0, 0, client.width, client.height}.Contains(p);
  }

 private:
  void Notify(FormChange change);
  void MoveFocus(int step);

  Host& host_;
  std::string name_;
  Layout layout_;
  float left_;
  float top_;
  float width_;
  bool visible_ = false;
  Button* focused_ = nullptr;
  Button* pushedBySpace_ = nullptr;
  Button* defaultButton_ = nullptr;
  std::vector<Button*> tabOrder_;
};

}  // namespace ui
