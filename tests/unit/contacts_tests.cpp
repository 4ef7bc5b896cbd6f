// The contacts screen: its three detail views and every way back, as a user
// clicks them.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "screens/cover.h"
#include "screens/topic_screen.h"
#include "tour/tour.h"
#include "ui/headless_host.h"
#include "ui/keys.h"

namespace {

using ui::Point;
using ui::Rect;

// The first display and every re-entry show this text; it differs from BackStatus only by the
// closing full stop, so the status comparisons tell an entry apart from a return by a back click.
constexpr const char* LaidOutStatus = "Click an information box for details.";
constexpr const char* BackStatus = "Click an information box for details";
constexpr const char* DetailStatus = "Click the picture to go back";

using Names = std::vector<std::string>;

// Takes its argument by value and sorts that copy, so the sets below can be listed in any order
// and still compare equal to the sorted names that Now collects.
Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// What the panel shows besides the title and the status line, per view.
const Names OverviewSet = Sorted({"GetContactsImage", "LayoutLabel", "LayoutBox", "LayoutLabelShadow", "ImportLabel",
                                  "ImportBox", "ImportLabelShadow", "SynchLabel", "SynchBox", "SynchLabelShadow"});
// Each detail set has the same four names that its Boxes entry lists as picture, label, frame and
// shadow.
const Names LayoutSet =
    Sorted({"ContactMenuPopup", "ContactPopupLabel", "ContactPopupShape", "ContactPopupLabelShadow"});
const Names ImportSet = Sorted({"ImportPopupMenu", "ImportTextLabel", "ImportTextBox", "ImportTextLabelShadow"});
const Names SynchSet = Sorted({"SynchMenuPopup", "SynchCaption", "SynchCaptionBox", "SynchCaptionShadow"});

// Everything a user can tell about the screen at one moment.
struct State {
  Names visible;  // on the picture panel, sorted, title and status line left out
  std::string status;
  float width = 0;
  // Holds tour.CurrentPanel, which names the overview or the detail view that the tour records as
  // open.
  std::string current;
  float left = 0;
  float top = 0;
  std::string focus;
  bool shown = false;
  bool highlight = false;
  // The defaulted comparison checks every field, so one EXPECT_EQ between two States catches a
  // change in any of them.
  friend bool operator==(const State&, const State&) = default;
};

// Writes every field, so that a failed EXPECT_EQ on two States prints both in readable form.
std::ostream& operator<<(std::ostream& os, const State& s) {
  os << "{visible:";
  for (const auto& n : s.visible) os << " " << n;
  return os << "; status \"" << s.status << "\"; width " << s.width << "; CurrentPanel " << s.current << "; at "
            << s.left << ", " << s.top << "; focus " << s.focus << (s.shown ? "; shown" : "; hidden")
            << (s.highlight ? "; framed" : "; not framed") << "}";
}

// One run of the program, started without the setup wizard's argument, so
// that it opens on the contacts screen.
struct Session {
  // host must stay declared before tour: members are built in declaration order, and tour is built
  // from host.
  ui::HeadlessHost host;
  tour::Tour tour{host};
  screens::TopicScreen* f = nullptr;

  Session() {
    // host.argumentText is never set here, so Main takes the plain start, and f then points at the
    // screen that the tour owns.
    tour.Main();
    f = &tour.Form6();
  }

  State Now() const {
    State s;
    for (const auto& c : f->PicturePanel.Children()) {
      // The title and status line are skipped by identity, not by name, so the sets never need to
      // list them.
      if (c.get() == &f->TitleLabel() || c.get() == &f->StatusLine()) continue;
      if (c->Visible()) s.visible.push_back(c->Name());
    }
    s.visible = Sorted(s.visible);
    s.status = f->StatusLine().Caption();
    s.width = f->Width();
    s.current = tour.CurrentPanel;
    s.left = f->Left();
    s.top = f->Top();
    // "(none)" stands in for a missing focus, so the comparison still works when nothing has
    // focus.
    s.focus = f->Focused() ? f->Focused()->Name() : "(none)";
    s.shown = f->Visible() && f->PicturePanel.Visible() && f->TitleLabel().Visible() && f->StatusLine().Visible();
    s.highlight = f->Highlight.Visible();
    return s;
  }

  // The state expected, with the screen where it is now and the focus home.
  State Expect(const Names& visible, const char* status, float width, const char* current) const {
    // Starts from the present state, so left and top are carried over and never compared here;
    // tests that care about position set or check them separately.
    State s = Now();
    s.visible = visible;
    s.status = status;
    s.width = width;
    s.current = current;
    s.focus = "GetCommand";
    s.shown = true;
    s.highlight = true;
    return s;
  }

  // Points on the picture panel, in the panel's twips.
  Point InForm(Point onPanel) const {
    const Rect& panel = f->PicturePanel.Place();
    // Turns a panel point into a form point. For example, with the panel placed at left 120 and
    // top 400, OnPicture {300, 800} becomes {420, 1200}.
    return {panel.left + onPanel.x, panel.top + onPanel.y};
  }
  std::string Under(Point onPanel) const {
    const ui::Control* hit = f->HitTest(InForm(onPanel));
    // "(window)" means the hit test found no control at that point.
    return hit ? hit->Name() : "(window)";
  }
  void ClickPanel(Point onPanel) { EXPECT_TRUE(host.ClickAt(*f, InForm(onPanel))); }
  void Click(const std::string& panelControl) {
    ui::Control* c = f->PicturePanel.Find(panelControl);
    // A failed ASSERT here returns only from Click, so the caller goes on and its next EXPECT
    // reports the wrong state.
    ASSERT_NE(c, nullptr) << panelControl;
    EXPECT_TRUE(host.Click(*c)) << panelControl;
  }
};

// Inside a box's frame, outside its label.
Point OnFrame(const ui::Shape& frame) { return {frame.Place().left + 5, frame.Place().top + 5}; }
// Inside a box's shadow, beyond its frame.
Point OnShadow(const ui::Shape& shadow) { return {shadow.Place().Right() - 5, shadow.Place().Bottom() - 5}; }
// The middle of a control on the panel.
Point Centre(const ui::Control& c) {
  return {c.Place().left + c.Place().width / 2, c.Place().top + c.Place().height / 2};
}
// Clear of every box: on the pictures, and on the bare panel left of them.
constexpr Point OnPicture{300, 800};
// x = 40 lies left of the pictures and y = 3000 lies within the panel's height, so the point falls
// on the bare panel in every view.
constexpr Point OnBarePanel{40, 3000};

TEST(ContactsEntry, FirstDisplayIsTheOverviewAfterEitherStart) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "through Next >" : "plain start");
    ui::HeadlessHost host;
    // argumentText must be set before Main runs, which is why this test builds its own host and
    // tour rather than a Session.
    if (wizard) host.argumentText = "FromDBSetupWiz";
    tour::Tour tour(host);
    tour.Main();
    if (wizard) {
      // After the setup wizard the cover comes up first, and a click on its Command11 leads on to
      // the contacts screen.
      ASSERT_TRUE(host.Click(tour.Cover().Command11));
    }
    screens::TopicScreen& f = tour.Form6();
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.PicturePanel.Visible());
    EXPECT_TRUE(f.Highlight.Visible());
    Names visible;
    for (const auto& c : f.PicturePanel.Children()) {
      if (c->Visible()) visible.push_back(c->Name());
    }
    Names expected = OverviewSet;
    // This loop keeps every visible child, the title and status line included, so two more names
    // are added to the expected overview set.
    expected.push_back("Label4");
    expected.push_back("ReturnStatus");
    EXPECT_EQ(Sorted(visible), Sorted(expected));
    EXPECT_EQ(f.StatusLine().Caption(), LaidOutStatus);
    EXPECT_EQ(f.Width(), 9600.0f);
    EXPECT_EQ(tour.CurrentPanel, "GetContactsPanel");
    // Both kinds of start must leave the focus on the screen's own row button.
    EXPECT_EQ(f.Focused(), &f.OwnButton());
  }
}

// The three overview boxes and what they open.
struct Box {
  const char* overviewLabel;
  // The value that tour.CurrentPanel must hold while this box's detail view is open.
  const char* value;
  const Names* set;
  const char* picture;
  const char* label;
  const char* frame;
  const char* shadow;
};
constexpr Box Boxes[] = {
    {"LayoutLabel", "LayoutPanel", &LayoutSet, "ContactMenuPopup", "ContactPopupLabel", "ContactPopupShape",
     "ContactPopupLabelShadow"},
    {"ImportLabel", "ImportPanel", &ImportSet, "ImportPopupMenu", "ImportTextLabel", "ImportTextBox",
     "ImportTextLabelShadow"},
    {"SynchLabel", "SynchPanel", &SynchSet, "SynchMenuPopup", "SynchCaption", "SynchCaptionBox", "SynchCaptionShadow"},
};

TEST(Contacts, EachBoxOpensItsOwnDetailViewAndEveryWayBackReturns) {
  // A way back: where on the panel, and what lies there.
  struct Way {
    const char* what;
    Point at;
    std::string expectedUnder;
  };
  // This session is never clicked. It only supplies the places of the detail controls, which are
  // read while those controls are still hidden.
  const Session layout;
  for (const Box& box : Boxes) {
    const auto& panel = layout.f->PicturePanel;
    // The cast requires that the named frame and shadow controls are Shapes.
    const auto& frame = static_cast<const ui::Shape&>(*panel.Find(box.frame));
    const auto& shadow = static_cast<const ui::Shape&>(*panel.Find(box.shadow));
    const Rect labelPlace = panel.Find(box.label)->Place();
    std::vector<Way> ways = {
        {"detail picture", OnPicture, box.picture},
        {"detail box label", {labelPlace.left + 10, labelPlace.top + 10}, box.label},
        {"detail box frame", OnFrame(frame), box.picture},
        {"detail box shadow", OnShadow(shadow),
         std::string(box.value) == "SynchPanel" ? "GetContactsPanel" : box.picture},
        {"bare panel", OnBarePanel, "GetContactsPanel"},
    };
    // Only the synch box reaches below the pictures, so only it gets these three extra points,
    // taken at y = 4800, 5060 and 5100.
    if (std::string(box.value) == "SynchPanel") {
      // The box reaches below the pictures, which end at 4650.
      ways.push_back({"label below the picture", {2000, 4800}, "SynchCaption"});
      ways.push_back({"frame below the picture", {2000, 5060}, "GetContactsPanel"});
      ways.push_back({"shadow below the picture", {2000, 5100}, "GetContactsPanel"});
    }
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(box.value) + " back by the " + way.what);
      // Each way back starts a fresh session, so a failure in one way cannot carry into the next.
      Session r;
      // The form is moved to a negative, fractional left before any click. Expect copies left from
      // Now, so the position itself is not compared.
      r.f->SetLeft(-1500.5f);
      r.Click(box.overviewLabel);
      EXPECT_EQ(r.Now(), r.Expect(*box.set, DetailStatus, 9600, box.value));
      // The point is first checked to lie on the expected control, so a change of layout fails
      // here and not as a puzzling wrong state.
      ASSERT_EQ(r.Under(way.at), way.expectedUnder);
      r.ClickPanel(way.at);
      EXPECT_EQ(r.Now(), r.Expect(OverviewSet, BackStatus, 9615, "GetContactsPanel"));
      // Back in the overview the same box opens its view again.
      r.Click(box.overviewLabel);
      // The width is 9600 when the detail view first opens, becomes 9615 after the back click, and
      // stays 9615 when the view opens again.
      EXPECT_EQ(r.Now(), r.Expect(*box.set, DetailStatus, 9615, box.value));
    }
  }
}

// A double-click is one click followed by a double-click event that nothing
// handles. Taken as two clicks, each of these would undo or redo the first:
// the second press lands on something that takes a click in the new view.
TEST(Contacts, ADoubleClickOnAnOverviewBoxLeavesItsDetailViewOpen) {
  for (const Box& box : Boxes) {
    SCOPED_TRACE(box.overviewLabel);
    Session r;
    ui::Control& label = *r.f->PicturePanel.Find(box.overviewLabel);
    ASSERT_TRUE(r.host.DoubleClick(label));
    EXPECT_EQ(r.Now(), r.Expect(*box.set, DetailStatus, 9600, box.value));
    // Once the view is open, the label's old centre must lie on the detail picture or the detail
    // label. Either would go back on a plain click, so a view that is still open proves the
    // double-click acted only once.
    const std::string under = r.Under(Centre(label));
    EXPECT_TRUE(under == box.picture || under == box.label) << under << " would have gone back on a second click";
  }
}

// Nine cases in all: each of the three detail views is opened, then double-clicked over each of
// the three overview label places.
TEST(Contacts, ADoubleClickInADetailViewGoesBackOnce) {
  for (const Box& open : Boxes) {
    // Over each overview box's text, which a second click would open again.
    for (const Box& beneath : Boxes) {
      SCOPED_TRACE(std::string(open.value) + " over " + beneath.overviewLabel);
      Session r;
      r.Click(open.overviewLabel);
      const Point centre = Centre(*r.f->PicturePanel.Find(beneath.overviewLabel));
      ASSERT_TRUE(r.host.DoubleClickAt(*r.f, r.InForm(centre)));
      EXPECT_EQ(r.Now(), r.Expect(OverviewSet, BackStatus, 9615, "GetContactsPanel"));
    }
  }
}

TEST(Contacts, ClicksInTheOverviewOutsideTheBoxLabelsOnlyGoBackToIt) {
  // A single session serves all eight places; after each place, the two row clicks below bring the
  // screen back to its first display.
  Session r;
  struct Where {
    const char* what;
    Point at;
    const char* under;
  } places[] = {
      {"overview picture", OnPicture, "GetContactsImage"},
      {"bare panel", OnBarePanel, "GetContactsPanel"},
      {"layout box frame", OnFrame(r.f->Named<ui::Shape>("LayoutBox")), "GetContactsImage"},
      {"layout box shadow", OnShadow(r.f->Named<ui::Shape>("LayoutLabelShadow")), "GetContactsImage"},
      {"import box frame", OnFrame(r.f->Named<ui::Shape>("ImportBox")), "GetContactsImage"},
      {"import box shadow", OnShadow(r.f->Named<ui::Shape>("ImportLabelShadow")), "GetContactsImage"},
      {"synchronise box frame", OnFrame(r.f->Named<ui::Shape>("SynchBox")), "GetContactsImage"},
      {"synchronise box shadow", OnShadow(r.f->Named<ui::Shape>("SynchLabelShadow")), "GetContactsImage"},
  };
  for (const Where& where : places) {
    SCOPED_TRACE(where.what);
    // Each from the first display, and once more after it.
    for (int click = 0; click < 2; ++click) {
      ASSERT_EQ(r.Under(where.at), where.under);
      r.ClickPanel(where.at);
      EXPECT_EQ(r.Now(), r.Expect(OverviewSet, BackStatus, 9615, "GetContactsPanel")) << "click " << click + 1;
    }
    // Back to a first display for the next place.
    r.host.Click(*r.f->RowButtons[1]);
    r.host.Click(*r.tour.Screen(screens::Topic::LookUp).RowButtons[0]);
    ASSERT_EQ(r.Now(), r.Expect(OverviewSet, LaidOutStatus, 9600, "GetContactsPanel"));
  }
}

TEST(Contacts, TitleAndStatusLineTakeClicksAndDoNothing) {
  Session r;
  for (const char* view : {"", "LayoutLabel", "ImportLabel", "SynchLabel"}) {
    // An empty string stands for the overview, so no box is clicked for it.
    SCOPED_TRACE(*view ? view : "overview");
    if (*view) r.Click(view);
    const State before = r.Now();
    for (ui::Label* label : {&r.f->TitleLabel(), &r.f->StatusLine()}) {
      ASSERT_TRUE(r.host.Click(*label));
      EXPECT_EQ(r.Now(), before) << label->Name();
    }
    // Goes back to the overview before the next view, clicking the overview picture when it is
    // showing and the panel otherwise; the click on OnPicture then leaves the overview unchanged.
    r.host.Click(r.f->Named<ui::Image>("GetContactsImage").Visible()
                     ? static_cast<ui::Control&>(r.f->Named<ui::Image>("GetContactsImage"))
                     : r.f->PicturePanel);
    r.ClickPanel(OnPicture);
  }
}

TEST(Contacts, StatusWidthAndStateAtEachStep) {
  Session r;
  EXPECT_EQ(r.Now(), r.Expect(OverviewSet, LaidOutStatus, 9600, "GetContactsPanel")) << "first display";
  r.host.Click(r.f->Named<ui::Label>("LayoutLabel"));
  EXPECT_EQ(r.Now(), r.Expect(LayoutSet, DetailStatus, 9600, "LayoutPanel"));
  r.host.Click(r.f->Named<ui::Image>("ContactMenuPopup"));
  EXPECT_EQ(r.Now(), r.Expect(OverviewSet, BackStatus, 9615, "GetContactsPanel"));
  r.host.Click(r.f->Named<ui::Label>("SynchLabel"));
  EXPECT_EQ(r.Now(), r.Expect(SynchSet, DetailStatus, 9615, "SynchPanel")) << "a detail view keeps the width";
  r.ClickPanel(OnBarePanel);
  EXPECT_EQ(r.Now(), r.Expect(OverviewSet, BackStatus, 9615, "GetContactsPanel"));
  r.host.Click(r.f->Named<ui::Label>("ImportLabel"));
  EXPECT_EQ(r.Now(), r.Expect(ImportSet, DetailStatus, 9615, "ImportPanel"));
  r.host.Click(r.f->Named<ui::Label>("ImportTextLabel"));
  EXPECT_EQ(r.Now(), r.Expect(OverviewSet, BackStatus, 9615, "GetContactsPanel"));
  // After a back click the own row changes nothing, but from the import view it enters the screen
  // afresh, which resets the status and the 9600 width.
  r.host.Click(r.f->OwnButton());
  EXPECT_EQ(r.Now(), r.Expect(OverviewSet, BackStatus, 9615, "GetContactsPanel")) << "the own row does nothing here";
  r.host.Click(r.f->Named<ui::Label>("ImportLabel"));
  r.host.Click(r.f->OwnButton());
  EXPECT_EQ(r.Now(), r.Expect(OverviewSet, LaidOutStatus, 9600, "GetContactsPanel")) << "the own row enters again";
  r.host.Click(r.f->Named<ui::Image>("GetContactsImage"));
  EXPECT_EQ(r.Now(), r.Expect(OverviewSet, BackStatus, 9615, "GetContactsPanel"));
}

TEST(Contacts, ReEntryAfterLeavingAnyViewShowsTheFirstOverview) {
  struct Leave {
    const char* view;  // the overview box clicked first, if any
    bool backFirst;    // and then gone back from
    // Counted from 0, so a row of 1 means the second row button.
    size_t row;        // the row left by, from 0
    bool viaLabel;
  } cases[] = {
      {"LayoutLabel", false, 1, false}, {"ImportLabel", false, 5, true}, {"SynchLabel", false, 9, false},
      {"LayoutLabel", true, 2, true},   {nullptr, false, 4, false},
  };
  for (const Leave& c : cases) {
    SCOPED_TRACE(std::string(c.view ? c.view : "overview") + (c.backFirst ? " and back" : "") + ", row " +
                 std::to_string(c.row + 1));
    Session r;
    if (c.view) r.Click(c.view);
    if (c.backFirst) r.ClickPanel(OnPicture);
    const State left = r.Now();
    ASSERT_TRUE(r.host.Click(*r.f->RowButtons[c.row]));
    EXPECT_FALSE(r.f->Visible());
    EXPECT_EQ(r.Now().visible, left.visible) << "the screen is hidden as it was";
    // The cast requires that the window up after leaving is a topic screen.
    auto& other = static_cast<screens::TopicScreen&>(*r.host.Active());
    other.SetLeft(-3000.25f);
    other.SetTop(77.0f);
    // The screen is entered again through row 0 of the other screen, by its label or by its button
    // as the case says.
    ui::Control& row1 = c.viaLabel ? static_cast<ui::Control&>(*other.RowLabels[0]) : *other.RowButtons[0];
    ASSERT_TRUE(r.host.Click(row1));
    State expected = r.Expect(OverviewSet, LaidOutStatus, 9600, "GetContactsPanel");
    // The contacts screen comes back at the other screen's place, so left -3000.25 and top 77 are
    // expected here, not its own earlier place.
    expected.left = -3000.25f;
    expected.top = 77.0f;
    EXPECT_EQ(r.Now(), expected);
  }
}

TEST(Contacts, OwnRowFromTheImportAndSynchViewsShowsTheFirstOverviewInPlace) {
  enum class Way { Button, Label, Enter };
  for (const char* view : {"ImportLabel", "SynchLabel"}) {
    for (Way way : {Way::Button, Way::Label, Way::Enter}) {
      // int(way) gives 0 for the button, 1 for the label and 2 for Enter.
      SCOPED_TRACE(std::string(view) + " way " + std::to_string(int(way)));
      Session r;
      r.f->SetLeft(123.5f);
      r.f->SetTop(-8.0f);
      r.Click(view);
      switch (way) {
        case Way::Button: r.host.Click(r.f->OwnButton()); break;
        case Way::Label: r.host.Click(*r.f->RowLabels[0]); break;
        case Way::Enter: r.host.Key(ui::keys::Enter); break;
      }
      EXPECT_EQ(r.Now(), r.Expect(OverviewSet, LaidOutStatus, 9600, "GetContactsPanel"));
      // Left and top are checked apart from the State comparison, because Expect copies them from
      // Now and so would never notice a move.
      EXPECT_EQ(r.f->Left(), 123.5f);
      EXPECT_EQ(r.f->Top(), -8.0f);
    }
  }
}

TEST(Contacts, OwnRowFromTheOverviewAndTheLayoutViewDoesNothing) {
  // One session serves all three cases; the closing click on OnPicture puts the screen back in its
  // overview before the next case.
  Session r;
  struct Case {
    const char* what;
    const char* open;
    bool backFirst;
  } cases[] = {{"first overview", nullptr, false},
               {"overview after a back click", "ImportLabel", true},
               {"layout detail view", "LayoutLabel", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.open) r.Click(c.open);
    if (c.backFirst) r.ClickPanel(OnPicture);
    const State before = r.Now();
    r.host.Click(r.f->OwnButton());
    EXPECT_EQ(r.Now(), before);
    r.host.Click(*r.f->RowLabels[0]);
    EXPECT_EQ(r.Now(), before);
    r.host.Key(ui::keys::Enter);
    EXPECT_EQ(r.Now(), before);
    r.ClickPanel(OnPicture);
  }
}

}  // namespace
