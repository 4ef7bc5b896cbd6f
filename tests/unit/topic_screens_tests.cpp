// The ten topic screens' picture panels: each as laid out, and each driven by
// one and the same user script, entering it, opening every detail view,
// every way back, the clicks that must do nothing, the own row and Enter,
// with what the user can tell checked after every step.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "screens/topic_screen.h"
#include "topic_screen_facts.h"
#include "tour/tour.h"
#include "ui/headless_host.h"
#include "ui/keys.h"

namespace {

using facts::Kind;
using facts::Names;
using screens::Info;
using screens::Topic;
using screens::TopicScreen;
using ui::Point;
using ui::Rect;

// Turns a fact kind into a readable word for the SCOPED_TRACE messages. The "?" return covers
// values outside the listed enumerators.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Title: return "title";
    case Kind::Status: return "status line";
    case Kind::OverviewText: return "overview box text";
    case Kind::DetailText: return "detail box text";
    case Kind::Frame: return "frame";
    case Kind::Shadow: return "shadow";
    case Kind::Picture: return "picture";
    case Kind::BorderedPicture: return "bordered picture";
  }
  return "?";
}

// Gives the ui control class that each fact kind must be built as. Frames and shadows are shapes,
// pictures are images, and every other kind (title, status and both texts) is a label. The test
// asserts this before the static_casts below rely on it.
ui::Control::Kind ControlKind(Kind kind) {
  switch (kind) {
    case Kind::Frame:
    case Kind::Shadow: return ui::Control::Kind::Shape;
    case Kind::Picture:
    case Kind::BorderedPicture: return ui::Control::Kind::Image;
    default: return ui::Control::Kind::Label;
  }
}

// Uses a fresh host and tour for each screen, so no entry or earlier screen has changed the panel
// being checked.
TEST(TopicScreens, PicturePanelsAsLaidOut) {
  for (const facts::Screen& s : facts::Screens) {
    SCOPED_TRACE(Info(s.topic).screen);
    ui::HeadlessHost host;
    tour::Tour tour(host);
    // As created, before any entry touches it.
    const TopicScreen& screen = tour.Screen(s.topic);
    EXPECT_EQ(screen.PicturePanel.Name(), s.panel);
    // Only GetContacts may have a non-empty BackPicture. Every other topic must have none.
    EXPECT_EQ(screen.BackPicture().empty(), s.topic != Topic::GetContacts)
        << "only the contacts screen has a background picture";

    const auto& children = screen.PicturePanel.Children();
    // This is an ASSERT so that s.controls[i] below never indexes past the facts when the child
    // count differs.
    ASSERT_EQ(children.size(), s.controls.size());
    std::set<std::string> pictures;
    for (size_t i = 0; i < children.size(); ++i) {
      const facts::Control& row = s.controls[i];
      const ui::Control& c = *children[i];
      // The trace numbers controls from 1, in stacking order, with the fact name and kind.
      SCOPED_TRACE(std::to_string(i + 1) + " " + row.name + ", " + KindName(row.kind));
      EXPECT_EQ(c.Name(), row.name) << "stacking order";
      // This is an ASSERT rather than an EXPECT because the static_casts in the switch are only
      // valid when the control's class matches the fact kind.
      ASSERT_EQ(c.GetKind(), ControlKind(row.kind));
      EXPECT_EQ(c.Place(), row.place);
      EXPECT_EQ(c.Visible(), row.atLoad);
      switch (row.kind) {
        case Kind::Title:
        case Kind::Status:
        case Kind::OverviewText:
        case Kind::DetailText: {
          const auto& label = static_cast<const ui::Label&>(c);
          const ui::Label::Style& style = label.GetStyle();
          EXPECT_EQ(label.Caption(), row.caption);
          // Only the overview text shows the ArrowQuestion pointer. Titles, status lines and
          // detail text keep the default pointer.
          EXPECT_EQ(style.pointer,
                    row.kind == Kind::OverviewText ? ui::MousePointer::ArrowQuestion : ui::MousePointer::Default);
          if (row.kind == Kind::OverviewText || row.kind == Kind::DetailText) {
            EXPECT_EQ(style.font, ui::fonts::Small);
            EXPECT_EQ(style.foreColor, ui::colors::Black);
            EXPECT_EQ(style.backColor, ui::colors::White);
            EXPECT_TRUE(style.opaque);
            EXPECT_EQ(style.alignment, ui::Alignment::Left);
            EXPECT_TRUE(style.wordWrap);
          }
          break;
        }
        case Kind::Frame:
        case Kind::Shadow: {
          const ui::Shape::Style& style = static_cast<const ui::Shape&>(c).GetStyle();
          const bool frame = row.kind == Kind::Frame;
          EXPECT_EQ(style.borderColor, frame ? ui::colors::Red : ui::colors::MidGrey);
          // A non-zero border in the facts overrides the default. Otherwise a frame expects 2 and
          // a shadow expects 7; for example, a shadow row with border 0 expects width 7.
          EXPECT_EQ(style.borderWidth, row.border ? row.border : frame ? 2 : 7);
          EXPECT_EQ(style.filled, frame) << "a frame is white inside, a shadow clear";
          if (frame) {
            EXPECT_EQ(style.fillColor, ui::colors::White);
          }
          break;
        }
        case Kind::Picture:
        case Kind::BorderedPicture: {
          const auto& image = static_cast<const ui::Image&>(c);
          EXPECT_EQ(image.GetBorder(),
                    row.kind == Kind::BorderedPicture ? ui::Image::Border::FlatLine : ui::Image::Border::None);
          EXPECT_FALSE(image.Picture().empty());
          // insert().second is false on a repeat, so two controls sharing one picture fail here.
          // The set is declared inside the screen loop, so repeats are only looked for within one
          // screen.
          EXPECT_TRUE(pictures.insert(image.Picture()).second) << "each picture of a screen is its own";
          break;
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The user script.

// Everything a user can tell about the screen under test at one moment.
struct Look {
  // Built in Topics order, from screens that exist and are visible.
  Names shown;    // the topic screens that are up
  Names visible;  // on the picture panel besides the title and status line, sorted
  bool panelShown = false;
  bool statusShown = false;
  std::string status;
  // The tour's CurrentPanel string at that moment.
  std::string current;
  float left = 0;
  float top = 0;
  float width = 0;
  // Name of the screen's focused control, or "(none)" when nothing has focus.
  std::string focus;
  // Whether the screen's Highlight control is visible.
  bool framed = false;
  // The defaulted equality compares every field, floats exactly, so one EXPECT_EQ in Check covers
  // everything the user can tell.
  friend bool operator==(const Look&, const Look&) = default;
};

// Lets gtest print both Looks on a mismatch. Hidden panel and hidden status are only mentioned
// when they are hidden.
std::ostream& operator<<(std::ostream& os, const Look& l) {
  os << "{up:";
  for (const auto& n : l.shown) os << " " << n;
  os << "; visible:";
  for (const auto& n : l.visible) os << " " << n;
  return os << (l.panelShown ? "" : "; panel hidden") << "; status " << (l.statusShown ? "" : "(hidden) ") << '"'
            << l.status << "\"; CurrentPanel " << l.current << "; at " << l.left << ", " << l.top << ", " << l.width
            << " wide; focus " << l.focus << (l.framed ? "; framed" : "; not framed") << "}";
}

// How the own row is used.
enum class Way { Button, Label, Enter };
// The three ways, in the order the own-row test tries them.
constexpr Way Ways[] = {Way::Button, Way::Label, Way::Enter};
const char* WayName(Way way) {
  switch (way) {
    case Way::Button: return "own row's button";
    case Way::Label: return "own row's label";
    case Way::Enter: return "Enter";
  }
  return "?";
}

// The visible part of a picture panel ends where the window's client area
// does (panel coordinates).
constexpr int PanelVisibleRight = 9480 - 3345;

// Rounds by the division of Rect's field type. For example, left 100 and width 200 give x 200.
Point Centre(const Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// One run of the program, started without the setup wizard's argument, with
// the screen under test entered from another screen. What the user should
// see is worked out step by step from the screen's facts alone, and compared
// with what the screen shows after every step.
class Script {
 public:
  // Runs Main and starts from Form6, the contacts screen. When contacts itself is under test, it
  // first clicks that screen's tenth row label (index 9) and enters from the Help screen instead.
  // The source screen is moved to odd coordinates so Entered can expect the entered screen to take
  // over exactly that position.
  explicit Script(const facts::Screen& s) : s_(s) {
    tour_.Main();
    TopicScreen& contacts = tour_.Form6();
    TopicScreen* from = &contacts;
    if (s.topic == Topic::GetContacts) {
      host_.Click(*contacts.RowLabels[9]);
      from = &tour_.Screen(Topic::Help);
    }
    screen_ = &tour_.Screen(s.topic);
    from->SetLeft(-1234.5f);
    from->SetTop(321.25f);
    // Row numbers are 1-based, hence the -1 when indexing RowButtons.
    host_.Click(*from->RowButtons[size_t(screens::Row(s.topic) - 1)]);
    Entered(-1234.5f, 321.25f);
    Check("entered from another screen");
  }

  // Reads the live screen into a Look, to compare with expected_.
  Look Now() {
    Look l;
    for (const screens::TopicInfo& t : screens::Topics) {
      if (tour_.Exists(t.topic) && tour_.Screen(t.topic).Visible()) l.shown.push_back(t.screen);
    }
    for (const auto& c : screen_->PicturePanel.Children()) {
      // Title and status line are left out of visible; the status line is reported through
      // statusShown and status instead.
      if (c.get() == &screen_->TitleLabel() || c.get() == &screen_->StatusLine()) continue;
      if (c->Visible()) l.visible.push_back(c->Name());
    }
    // Sorted so that stacking order never matters when comparing with the sorted fact sets.
    l.visible = facts::Sorted(l.visible);
    l.panelShown = screen_->PicturePanel.Visible();
    l.statusShown = screen_->StatusLine().Visible();
    l.status = screen_->StatusLine().Caption();
    l.current = tour_.CurrentPanel;
    l.left = screen_->Left();
    l.top = screen_->Top();
    l.width = screen_->Width();
    l.focus = screen_->Focused() ? screen_->Focused()->Name() : "(none)";
    l.framed = screen_->Highlight.Visible();
    return l;
  }

  void Check(const std::string& step) { EXPECT_EQ(Now(), expected_) << step; }

  // Finds the open detail view from expected_, not from the live screen. nullptr means no detail
  // set matches, which is the overview.
  const facts::Detail* OpenView() const {
    for (const facts::Detail& d : s_.details) {
      if (expected_.visible == facts::Sorted(d.set)) return &d;
    }
    return nullptr;
  }

  // What lies at a point of the picture panel, by the screen's facts: the
  // first shown label or picture in stacking order, else the bare panel.
  std::string ExpectedUnder(Point p) const {
    // Walks the controls in stacking order and skips kinds that TakesClicks rejects. The title
    // always counts as shown, the status line only while it is expected shown, and every other
    // control only when it is in expected_.visible.
    for (const facts::Control& c : s_.controls) {
      if (!facts::TakesClicks(c.kind) || !c.place.Contains(p)) continue;
      const bool shown = c.kind == Kind::Title || (c.kind == Kind::Status && expected_.statusShown) ||
                         facts::Contains(expected_.visible, c.name);
      if (shown) return c.name;
    }
    return s_.panel;
  }

  std::string Under(Point p) const {
    const Rect& panel = screen_->PicturePanel.Place();
    // HitTest takes screen coordinates, so the panel's offset is added. No hit reads as
    // "(window)".
    const ui::Control* hit = screen_->HitTest({panel.left + p.x, panel.top + p.y});
    return hit ? hit->Name() : "(window)";
  }

  // A click on a point of the picture panel, and what the control there is
  // bound to do.
  void ClickPanel(const std::string& what, Point p) {
    const std::string under = ExpectedUnder(p);
    // Stops before clicking if the live hit test disagrees with the facts, so Clicked never
    // updates expected_ for the wrong control.
    ASSERT_EQ(Under(p), under) << what << " at " << p;
    const Rect& panel = screen_->PicturePanel.Place();
    ASSERT_TRUE(host_.ClickAt(*screen_, {panel.left + p.x, panel.top + p.y}));
    // Updates expected_ from the name the facts predicted, which the ASSERT above has matched to
    // the real one.
    Clicked(under);
    Check(what + " (" + under + ")");
  }

  // Opens a detail view by clicking its box control, found by name.
  void Open(const facts::Detail& d) {
    ASSERT_TRUE(host_.Click(screen_->Named(d.box)));
    Clicked(d.box);
    Check(std::string("box ") + d.box);
  }

  // Needs an open detail view. It goes back by clicking the picture that PictureOf ties to that
  // view's set.
  void Back() {
    const facts::Detail* d = OpenView();
    ASSERT_NE(d, nullptr);
    const std::string picture = facts::PictureOf(s_, d->set).name;
    ASSERT_TRUE(host_.Click(screen_->Named(picture)));
    Clicked(picture);
    Check("back by " + picture);
  }

  // Only the contacts screen can re-enter from here. It does so unless CurrentPanel already holds
  // GetContactsPanel or LayoutPanel, and it keeps its position when it does. Other screens may
  // only set CurrentPanel to their topic value: the label is governed by labelRenames, while the
  // button and Enter are both governed by buttonRenames.
  void UseOwnRow(Way way) {
    switch (way) {
      case Way::Button: ASSERT_TRUE(host_.Click(screen_->OwnButton())); break;
      case Way::Label: ASSERT_TRUE(host_.Click(screen_->OwnLabel())); break;
      case Way::Enter: ASSERT_TRUE(host_.Key(ui::keys::Enter)); break;
    }
    if (s_.topic == Topic::GetContacts) {
      if (expected_.current != "GetContactsPanel" && expected_.current != "LayoutPanel") {
        expected_.current = "GetContactsPanel";
        Entered(expected_.left, expected_.top);
      }
    } else if (way == Way::Label ? s_.labelRenames : s_.buttonRenames) {
      expected_.current = Info(s_.topic).value;
    }
    Check(WayName(way));
  }

  // Leaves by a row to another screen, which the user drags elsewhere, and
  // comes back by that screen's row label.
  void LeaveAndComeBack() {
    // Any other screen works as the place to leave to; contacts leaves to Groups and every other
    // screen leaves to contacts.
    const Topic other = s_.topic == Topic::GetContacts ? Topic::Groups : Topic::GetContacts;
    ASSERT_TRUE(host_.Click(*screen_->RowButtons[size_t(screens::Row(other) - 1)]));
    // Nothing is checked until re-entry, but visible is compared right away to show that leaving
    // keeps the view as it was.
    expected_.shown = {};
    TopicScreen& there = tour_.Screen(other);
    ASSERT_TRUE(there.Visible());
    EXPECT_EQ(Now().visible, expected_.visible) << "left as it was";
    // Moves the other screen so that re-entry must copy the new position, 77 and -15.5.
    there.SetLeft(77.0f);
    there.SetTop(-15.5f);
    ASSERT_TRUE(host_.Click(*there.RowLabels[size_t(screens::Row(s_.topic) - 1)]));
    Entered(77.0f, -15.5f);
    Check("entered again");
  }

  // Points of the picture panel worth a click in the view now shown,
  // computed from the places the facts give.
  std::vector<std::pair<std::string, Point>> Probes() const {
    // The probes are computed from expected_ at call time. Title and status are always probed at
    // their centres; every other control only while it is in the expected visible set.
    std::vector<std::pair<std::string, Point>> probes;
    const auto add = [&probes](const std::string& what, Point p) { probes.emplace_back(what, p); };
    for (const facts::Control& c : s_.controls) {
      const Rect& r = c.place;
      const std::string name = c.name;
      switch (c.kind) {
        case Kind::Title:
        case Kind::Status: add(name, Centre(r)); break;
        case Kind::OverviewText:
        case Kind::DetailText:
          if (!facts::Contains(expected_.visible, name)) break;
          add("text of " + name, Centre(r));
          // Ten units above the text's bottom edge.
          add("foot of " + name, {Centre(r).x, r.Bottom() - 10});
          break;
        case Kind::Frame:
          if (!facts::Contains(expected_.visible, name)) break;
          // Fifteen units inside the frame's left and bottom edges.
          add("left margin of " + name, {r.left + 15, Centre(r).y});
          add("bottom margin of " + name, {Centre(r).x, r.Bottom() - 15});
          break;
        case Kind::Shadow:
          if (!facts::Contains(expected_.visible, name)) break;
          // Six units inside the shadow's right and bottom edges.
          add("corner of " + name + " beyond its frame", {r.Right() - 6, r.Bottom() - 6});
          add("foot of " + name + " beyond its frame", {Centre(r).x, r.Bottom() - 6});
          break;
        case Kind::Picture:
        case Kind::BorderedPicture:
          if (!facts::Contains(expected_.visible, name)) break;
          add(name, {r.left + 30, r.top + 30});
          add("left edge of " + name, {r.left + 7, Centre(r).y});
          // Midway between each side of the picture and the panel's bounds. For example, a picture
          // whose left is 1000 gives a probe at x 500.
          add("bare panel left of " + name, {r.left / 2, Centre(r).y});
          add("bare panel right of " + name, {(r.Right() + PanelVisibleRight) / 2, Centre(r).y});
          add("bare panel above " + name, {Centre(r).x, (435 + r.top) / 2});
          add("bare panel below " + name, {Centre(r).x, (r.Bottom() + 5430) / 2});
          break;
      }
    }
    return probes;
  }

 private:
  // Resets expected_ to the overview as first shown: width 9600, focus on the own button, and
  // framed.
  void Entered(float left, float top) {
    expected_.shown = {Info(s_.topic).screen};
    expected_.visible = facts::Sorted(s_.overview);
    expected_.panelShown = true;
    expected_.statusShown = true;
    expected_.status = s_.entryStatus;
    expected_.current = Info(s_.topic).value;
    expected_.left = left;
    expected_.top = top;
    expected_.width = 9600;
    expected_.focus = screen_->OwnButton().Name();
    expected_.framed = true;
  }

  // Checked in order: a detail box opens its view; then a back control, or the bare panel where
  // bareGoesBack is set, restores the overview. A back changes CurrentPanel only when
  // backStoresTopicValue is set, and changes the width only when backWidth is non-zero. Any other
  // click leaves expected_ unchanged except a renaming title.
  void Clicked(const std::string& name) {
    for (const facts::Detail& d : s_.details) {
      if (name == d.box) {
        expected_.visible = facts::Sorted(d.set);
        expected_.status = facts::DetailStatus;
        expected_.current = d.value;
        return;
      }
    }
    if (facts::Contains(s_.backs, name) || (name == s_.panel && s_.bareGoesBack)) {
      expected_.visible = facts::Sorted(s_.overview);
      expected_.status = s_.backStatus;
      if (s_.backStoresTopicValue) expected_.current = Info(s_.topic).value;
      if (s_.backWidth) expected_.width = s_.backWidth;
      return;
    }
    if (name == facts::Only(s_, Kind::Title).name && s_.titleRenames) expected_.current = Info(s_.topic).value;
  }

  // Held by reference, so the facts screen must outlive the Script.
  const facts::Screen& s_;
  ui::HeadlessHost host_;
  // Declared after host_ so that the host is constructed first and can be passed to the tour.
  tour::Tour tour_{host_};
  TopicScreen* screen_ = nullptr;
  Look expected_;
};

// Clicks each point worth a click in a view, each from that view.
void ClickEverywhere(Script& run, const facts::Detail* view) {
  // The probes are taken once, from the view shown on entry. The view is restored before each
  // probe because the previous click may have changed it.
  for (const auto& [what, at] : run.Probes()) {
    if (run.OpenView() != view) {
      if (view) {
        run.Open(*view);
      } else {
        run.Back();
      }
    }
    run.ClickPanel(what, at);
    // An ASSERT inside ClickPanel only returns from ClickPanel, so the fatal failure is checked
    // here to stop the loop.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Each screen is checked from the overview as first shown after entry.
TEST(TopicScreens, EveryClickOnThePanelInTheOverview) {
  for (const facts::Screen& s : facts::Screens) {
    SCOPED_TRACE(Info(s.topic).screen);
    Script run(s);
    // From the first display on: the contacts screen's first click that goes
    // back is the one that changes its status text and width.
    ClickEverywhere(run, nullptr);
  }
}

// A fresh run for each detail view, so that no earlier view leaves state behind.
TEST(TopicScreens, EveryClickOnThePanelInEachDetailView) {
  for (const facts::Screen& s : facts::Screens) {
    for (const facts::Detail& d : s.details) {
      SCOPED_TRACE(std::string(Info(s.topic).screen) + " " + d.value);
      Script run(s);
      run.Open(d);
      ClickEverywhere(run, &d);
    }
  }
}

// Uses the own row on entry, in a detail view, after going back and after a second opening.
TEST(TopicScreens, TheOwnRowAndEnterInEveryView) {
  for (const facts::Screen& s : facts::Screens) {
    for (const facts::Detail& d : s.details) {
      for (Way way : Ways) {
        SCOPED_TRACE(std::string(Info(s.topic).screen) + " " + d.value + " " + WayName(way));
        Script run(s);
        run.UseOwnRow(way);
        run.Open(d);
        run.UseOwnRow(way);
        // Goes back only if the detail view is still open after using the own row.
        if (run.OpenView()) run.Back();
        run.UseOwnRow(way);
        run.Open(d);
        run.Back();
        run.UseOwnRow(way);
      }
    }
  }
}

// Leaves once from a detail view and once from the overview, and expects the overview each time
// the screen is entered again.
TEST(TopicScreens, EnteringAgainFromAnyViewShowsTheOverview) {
  for (const facts::Screen& s : facts::Screens) {
    for (const facts::Detail& d : s.details) {
      SCOPED_TRACE(std::string(Info(s.topic).screen) + " " + d.value);
      Script run(s);
      run.Open(d);
      run.LeaveAndComeBack();
      run.Open(d);
      run.Back();
      run.LeaveAndComeBack();
      // The box opens its view again, whatever CurrentPanel held.
      run.Open(d);
    }
  }
}

}  // namespace
