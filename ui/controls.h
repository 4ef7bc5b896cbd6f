#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry.h"

namespace ui {

class Container;
class Form;
class Host;

enum class MousePointer { Default, ArrowQuestion };
enum class Alignment { Left, Center };

struct Font {
  std::string name = "MS Sans Serif";
  float points = 8.25f;
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// The tour's four type faces.
namespace fonts {
inline const Font Small{"MS Sans Serif", 8.25f, false};
inline const Font SmallBold{"MS Sans Serif", 8.25f, true};
inline const Font Large{"MS Sans Serif", 9.75f, false};
inline const Font LargeBold{"MS Sans Serif", 9.75f, true};
}  // namespace fonts

using ClickHandler = std::function<void()>;

class Control {
 public:
  enum class Kind { Label, Shape, Image, Button, Panel };

  Control(Kind kind, std::string name, Rect place, bool visible)
      : kind_(kind), name_(std::move(name)), place_(place), visible_(visible) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind GetKind() const { return kind_; }
  const std::string& Name() const { return name_; }
  // Relative to the container, in twips.
  const Rect& Place() const { return place_; }
  bool Visible() const { return visible_; }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  void SetVisible(bool visible);

  // Push buttons and panels are windows of their own and lie in front of
  // every label, shape and picture of their container.
  bool Windowed() const { return kind_ == Kind::Button || kind_ == Kind::Panel; }
  // Shapes never take a click; a visible label or picture takes every click
  // on its rectangle, with or without a handler, so nothing behind it sees it.
  bool TakesClicks() const { return visible_ && kind_ != Kind::Shape; }

  Container* Parent() const { return parent_; }
  Form* OwnerForm() const;
  // Visible itself and every container up to the form.
  bool Showing() const;
  // The place relative to the form's client area.
  Rect PlaceInForm() const;

  ClickHandler OnClick;
  // What the click does when it lands on this control.
  virtual void Click();

 protected:
  void Changed();

 private:
  friend class Container;
  Kind kind_;
  std::string name_;
  Rect place_;
  bool visible_;
  Container* parent_ = nullptr;
};

class Label : public Control {
 public:
  struct Style {
    Font font = fonts::Small;
    Color foreColor = colors::Black;
    Color backColor = colors::LightGrey;
    bool opaque = true;
    Alignment alignment = Alignment::Left;
    bool wordWrap = true;
    MousePointer pointer = MousePointer::Default;
  };
  Label(std::string name, Rect place, bool visible, std::string caption, Style style)
      : Control(Kind::Label, std::move(name), place, visible), caption_(std::move(caption)), style_(std::move(style)) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const Style& GetStyle() const { return style_; }

 private:
  std::string caption_;
  Style style_;
};

class Shape : public Control {
 public:
  struct Style {
    Color borderColor = colors::Black;
    int borderWidth = 1;  // pixels, centred on the outline
    bool filled = false;  // opaque interior, else transparent
    Color fillColor = colors::White;
  };
  Shape(std::string name, Rect place, bool visible, Style style)
      : Control(Kind::Shape, std::move(name), place, visible), style_(style) {}
  const Style& GetStyle() const { return style_; }

 private:
  Style style_;
};

// Shows a bitmap at its own pixel size from the top-left of its place, or
// one pixel further in when the control has a border.
class Image : public Control {
 public:
  // A flat border is a one-pixel line around the picture, drawn within the
  // control's place, so the control is two pixels wider and higher than its
  // picture; a click on the line is a click on the control.
  enum class Border { None, FlatLine };

  Image(std::string name, Rect place, bool visible, std::string picture, Border border = Border::None)
      : Control(Kind::Image, std::move(name), place, visible), picture_(std::move(picture)), border_(border) {}
  // The picture's resource name.
  const std::string& Picture() const { return picture_; }
  Border GetBorder() const { return border_; }

 private:
  std::string picture_;
  Border border_;
};

class Button : public Control {
 public:
  Button(std::string name, Rect place, bool visible, std::string caption, Font font = fonts::Small)
      : Control(Kind::Button, std::move(name), place, visible), caption_(std::move(caption)), font_(std::move(font)) {}
  const std::string& Caption() const { return caption_; }
  const Font& GetFont() const { return font_; }
  bool HasFocus() const;
  void SetFocus();
  // A mouse click: the button takes the focus, then acts.
  void Click() override;
  // Drawn pushed in: Space is held down on it.
  bool Pushed() const { return pushed_; }

 private:
  friend class Form;
  void SetPushed(bool pushed);

  std::string caption_;
  Font font_;
  bool pushed_ = false;
};

class Container {
 public:
  Container() = default;
  virtual ~Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *control;
    Adopt(std::move(control));
    return ref;
  }

  // In layout order: the first lies on top.
  const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }
  Control* Find(const std::string& name) const;

  // The control that a point (relative to this container, in twips) lands on:
  // windowed controls first, then the windowless ones from the top. A point
  // inside a panel yields the deepest control within it, or the panel itself.
  // Null where nothing takes it: the container's own area.
  Control* HitTest(Point p) const;

  // Mouse button down and up at points relative to this container; a click is
  // a press and a release on the same control.
  void MouseDown(Point p);
  void MouseUp(Point p);
  // Both at one point, as a plain click.
  void ClickAt(Point p);
  // The second press of a double-click, which the platform reports only when
  // both presses land in one window. A push button takes it as one more
  // press; a label, picture or panel has a double-click event instead, which
  // nothing here handles, so the release that follows is no click.
  void MouseDoubleClick(Point p);

  // The push button or panel whose window a point lands on; null for this
  // container's own window.
  const Control* WindowAt(Point p) const;

  // A press that ends somewhere else than where it began is no click.
  void CancelPress() {
    pressed_ = nullptr;
    pressedOwnArea_ = false;
  }

  // Whether a point (relative to this container) lies within it.
  virtual bool Encloses(Point p) const = 0;
  virtual Form* AsForm() { return nullptr; }
  virtual Control* AsControl() { return nullptr; }
  // A click where nothing else takes it.
  virtual void ClickOwnArea() {}

 private:
  void Adopt(std::unique_ptr<Control> control);
  std::vector<std::unique_ptr<Control>> children_;
  // The control (or this container, as a null target) under the last press.
  const Control* pressed_ = nullptr;
  bool pressedOwnArea_ = false;
};

// A container with a 3-D border and a background colour. It takes no focus,
// and its form clips it.
class Panel : public Control, public Container {
 public:
  Panel(std::string name, Rect place, bool visible, Color backColor = colors::PaleYellow)
      : Control(Kind::Panel, std::move(name), place, visible), backColor_(backColor) {}
  Color BackColor() const { return backColor_; }
  Control* AsControl() override { return this; }
  void ClickOwnArea() override { Click(); }
  bool Encloses(Point p) const override { return Rect{0, 0, Place().width, Place().height}.Contains(p); }

 private:
  Color backColor_;
};

}  // namespace ui
