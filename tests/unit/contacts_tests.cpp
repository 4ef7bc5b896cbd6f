// The contacts screen: its picture panel as laid out, its three detail views
// and every way back, as a user clicks them.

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

constexpr const char* LaidOutStatus = "Click an information box for details.";
constexpr const char* BackStatus = "Click an information box for details";
constexpr const char* DetailStatus = "Click the picture to go back";

using Names = std::vector<std::string>;

Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// What the panel shows besides the title and the status line, per view.
const Names OverviewSet = Sorted({"GetContactsImage", "LayoutLabel", "LayoutBox", "LayoutLabelShadow", "ImportLabel",
                                  "ImportBox", "ImportLabelShadow", "SynchLabel", "SynchBox", "SynchLabelShadow"});
const Names LayoutSet =
    Sorted({"ContactMenuPopup", "ContactPopupLabel", "ContactPopupShape", "ContactPopupLabelShadow"});
const Names ImportSet = Sorted({"ImportPopupMenu", "ImportTextLabel", "ImportTextBox", "ImportTextLabelShadow"});
const Names SynchSet = Sorted({"SynchMenuPopup", "SynchCaption", "SynchCaptionBox", "SynchCaptionShadow"});

// Everything a user can tell about the screen at one moment.
struct State {
  Names visible;  // on the picture panel, sorted, title and status line left out
  std::string status;
  float width = 0;
  std::string current;
  float left = 0;
  float top = 0;
  std::string focus;
  bool shown = false;
  bool highlight = false;
  friend bool operator==(const State&, const State&) = default;
};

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
  ui::HeadlessHost host;
  tour::Tour tour{host};
  screens::TopicScreen* f = nullptr;

  Session() {
    tour.Main();
    f = &tour.Form6();
  }

  State Now() const {
    State s;
    for (const auto& c : f->PicturePanel.Children()) {
      if (c.get() == &f->TitleLabel() || c.get() == &f->StatusLine()) continue;
      if (c->Visible()) s.visible.push_back(c->Name());
    }
    s.visible = Sorted(s.visible);
    s.status = f->StatusLine().Caption();
    s.width = f->Width();
    s.current = tour.CurrentPanel;
    s.left = f->Left();
    s.top = f->Top();
    s.focus = f->Focused() ? f->Focused()->Name() : "(none)";
    s.shown = f->Visible() && f->PicturePanel.Visible() && f->TitleLabel().Visible() && f->StatusLine().Visible();
    s.highlight = f->Highlight.Visible();
    return s;
  }

  // The state expected, with the screen where it is now and the focus home.
  State Expect(const Names& visible, const char* status, float width, const char* current) const {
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
    return {panel.left + onPanel.x, panel.top + onPanel.y};
  }
  std::string Under(Point onPanel) const {
    const ui::Control* hit = f->HitTest(InForm(onPanel));
    return hit ? hit->Name() : "(window)";
  }
  void ClickPanel(Point onPanel) { EXPECT_TRUE(host.ClickAt(*f, InForm(onPanel))); }
  void Click(const std::string& panelControl) {
    ui::Control* c = f->PicturePanel.Find(panelControl);
    ASSERT_NE(c, nullptr) << panelControl;
    EXPECT_TRUE(host.Click(*c)) << panelControl;
  }
};

// Inside a box's frame, outside its label.
Point OnFrame(const ui::Shape& frame) { return {frame.Place().left + 5, frame.Place().top + 5}; }
// Inside a box's shadow, beyond its frame.
Point OnShadow(const ui::Shape& shadow) { return {shadow.Place().Right() - 5, shadow.Place().Bottom() - 5}; }
// Clear of every box: on the pictures, and on the bare panel left of them.
constexpr Point OnPicture{300, 800};
constexpr Point OnBarePanel{40, 3000};

TEST(ContactsLayout, PicturePanelAsLaidOut) {
  ui::HeadlessHost host;
  tour::Tour tour(host);
  screens::TopicScreen& f = tour.Form6();

  enum class Look { Title, Status, OverviewBox, DetailBox, Frame, Shadow, Picture };
  struct Row {
    const char* name;
    Look look;
    Rect place;
    bool visible;
    const char* caption;
  } rows[] = {
      {"Label4", Look::Title, {180, 5430, 5730, 405}, true, "Getting contacts into Orvel"},
      {"ContactPopupLabel",
       Look::DetailBox,
       {2595, 2220, 2685, 735},
       false,
       "When you choose New Contact, you'll get a blank layout for entering new contact information."},
      {"ContactPopupShape", Look::Frame, {2490, 2115, 2880, 870}, false, nullptr},
      {"ContactPopupLabelShadow", Look::Shadow, {2580, 2208, 2844, 828}, false, nullptr},
      {"SynchCaption",
       Look::DetailBox,
       {1395, 3750, 3765, 1290},
       false,
       "Use Synchronize to exchange contacts with other Orvel users. You can send and receive contact records over "
       "a network or via modems. This is a great way to send new contacts to your office from the field as you "
       "obtain them; you can also retrieve records from your office for use wherever you are."},
      {"SynchCaptionBox", Look::Frame, {1260, 3645, 3975, 1440}, false, nullptr},
      {"LayoutLabel",
       Look::OverviewBox,
       {2940, 2040, 2685, 480},
       true,
       "You will enter information about your contacts in the layout pictured here."},
      {"LayoutBox", Look::Frame, {2865, 1980, 2835, 570}, true, nullptr},
      {"ReturnStatus", Look::Status, {135, 150, 4605, 285}, true, "Click an information box for details."},
      {"ImportTextLabel",
       Look::DetailBox,
       {1905, 3390, 3135, 885},
       false,
       "When you choose Data Exchange > Import, the Import Wizard will lead you through the steps to get existing "
       "contact records into your Orvel database."},
      {"ImportTextBox", Look::Frame, {1800, 3315, 3330, 1020}, false, nullptr},
      {"SynchLabel",
       Look::OverviewBox,
       {2940, 3630, 2685, 480},
       true,
       "You can send or receive contacts to/from another Orvel user."},
      {"SynchBox", Look::Frame, {2865, 3585, 2835, 570}, true, nullptr},
      {"ImportLabel",
       Look::OverviewBox,
       {2940, 2850, 2685, 480},
       true,
       "You can use Import to insert existing contacts from another product."},
      {"ImportBox", Look::Frame, {2865, 2790, 2835, 570}, true, nullptr},
      {"ImportLabelShadow", Look::Shadow, {2916, 2856, 2820, 528}, false, nullptr},
      {"LayoutLabelShadow", Look::Shadow, {2916, 2076, 2832, 528}, false, nullptr},
      {"SynchLabelShadow", Look::Shadow, {2916, 3648, 2832, 540}, false, nullptr},
      {"ImportTextLabelShadow", Look::Shadow, {1896, 3372, 3276, 1008}, false, nullptr},
      {"SynchCaptionShadow", Look::Shadow, {1356, 3720, 3924, 1392}, false, nullptr},
      {"ContactMenuPopup", Look::Picture, {90, 510, 5985, 4140}, false, nullptr},
      {"GetContactsImage", Look::Picture, {90, 510, 5985, 4140}, true, nullptr},
      {"ImportPopupMenu", Look::Picture, {90, 510, 5985, 4140}, false, nullptr},
      {"SynchMenuPopup", Look::Picture, {90, 510, 5985, 4140}, false, nullptr},
  };

  const auto& children = f.PicturePanel.Children();
  ASSERT_EQ(children.size(), std::size(rows));
  Names pictures;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    const ui::Control& c = *children[i];
    SCOPED_TRACE(std::to_string(i + 1) + " " + row.name);
    EXPECT_EQ(c.Name(), row.name) << "stacking order";
    EXPECT_EQ(c.Place(), row.place);
    EXPECT_EQ(c.Visible(), row.visible);
    switch (row.look) {
      case Look::Title:
      case Look::Status:
      case Look::OverviewBox:
      case Look::DetailBox: {
        ASSERT_EQ(c.GetKind(), ui::Control::Kind::Label);
        const auto& label = static_cast<const ui::Label&>(c);
        const auto& style = label.GetStyle();
        EXPECT_EQ(label.Caption(), row.caption);
        EXPECT_EQ(style.pointer,
                  row.look == Look::OverviewBox ? ui::MousePointer::ArrowQuestion : ui::MousePointer::Default);
        if (row.look == Look::OverviewBox || row.look == Look::DetailBox) {
          EXPECT_EQ(style.font, ui::fonts::Small);
          EXPECT_EQ(style.foreColor, ui::colors::Black);
          EXPECT_EQ(style.backColor, ui::colors::White);
          EXPECT_TRUE(style.opaque);
          EXPECT_EQ(style.alignment, ui::Alignment::Left);
          EXPECT_TRUE(style.wordWrap);
        } else {
          EXPECT_EQ(style.font, ui::fonts::LargeBold);
          EXPECT_FALSE(style.opaque);
          EXPECT_EQ(style.foreColor, row.look == Look::Status ? ui::colors::Red : ui::colors::Black);
          EXPECT_EQ(style.alignment, row.look == Look::Status ? ui::Alignment::Left : ui::Alignment::Center);
        }
        break;
      }
      case Look::Frame:
      case Look::Shadow: {
        ASSERT_EQ(c.GetKind(), ui::Control::Kind::Shape);
        const auto& style = static_cast<const ui::Shape&>(c).GetStyle();
        const bool frame = row.look == Look::Frame;
        EXPECT_EQ(style.borderColor, frame ? ui::colors::Red : ui::colors::MidGrey);
        EXPECT_EQ(style.borderWidth, frame ? 2 : 7);
        EXPECT_EQ(style.filled, frame);
        if (frame) {
          EXPECT_EQ(style.fillColor, ui::colors::White);
        }
        break;
      }
      case Look::Picture:
        ASSERT_EQ(c.GetKind(), ui::Control::Kind::Image);
        pictures.push_back(static_cast<const ui::Image&>(c).Picture());
        EXPECT_FALSE(pictures.back().empty());
        break;
    }
  }
  EXPECT_EQ(std::unique(pictures.begin(), pictures.end()) - pictures.begin(), 4) << "four different pictures";

  EXPECT_EQ(f.PicturePanel.Place(), (Rect{3345, 0, 6585, 6060}));
  EXPECT_FALSE(f.PicturePanel.Visible()) << "hidden until the screen is entered";
  EXPECT_EQ(f.PicturePanel.BackColor(), ui::colors::PaleYellow);
  EXPECT_FALSE(f.Highlight.Visible());
  EXPECT_EQ(f.BackPicture(), "ContactsBackground");
  for (screens::Topic other : {screens::Topic::LookUp, screens::Topic::Help}) {
    EXPECT_EQ(tour.Screen(other).BackPicture(), "") << "only the contacts screen has a background picture";
  }
}

TEST(ContactsEntry, FirstDisplayIsTheOverviewAfterEitherStart) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "through Next >" : "plain start");
    ui::HeadlessHost host;
    if (wizard) host.argumentText = "FromDBSetupWiz";
    tour::Tour tour(host);
    tour.Main();
    if (wizard) {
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
    expected.push_back("Label4");
    expected.push_back("ReturnStatus");
    EXPECT_EQ(Sorted(visible), Sorted(expected));
    EXPECT_EQ(f.StatusLine().Caption(), LaidOutStatus);
    EXPECT_EQ(f.Width(), 9600.0f);
    EXPECT_EQ(tour.CurrentPanel, "GetContactsPanel");
    EXPECT_EQ(f.Focused(), &f.OwnButton());
  }
}

// The three overview boxes and what they open.
struct Box {
  const char* overviewLabel;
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
  const Session layout;
  for (const Box& box : Boxes) {
    const auto& panel = layout.f->PicturePanel;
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
    if (std::string(box.value) == "SynchPanel") {
      // The box reaches below the pictures, which end at 4650.
      ways.push_back({"label below the picture", {2000, 4800}, "SynchCaption"});
      ways.push_back({"frame below the picture", {2000, 5060}, "GetContactsPanel"});
      ways.push_back({"shadow below the picture", {2000, 5100}, "GetContactsPanel"});
    }
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(box.value) + " back by the " + way.what);
      Session r;
      r.f->SetLeft(-1500.5f);
      r.Click(box.overviewLabel);
      EXPECT_EQ(r.Now(), r.Expect(*box.set, DetailStatus, 9600, box.value));
      ASSERT_EQ(r.Under(way.at), way.expectedUnder);
      r.ClickPanel(way.at);
      EXPECT_EQ(r.Now(), r.Expect(OverviewSet, BackStatus, 9615, "GetContactsPanel"));
      // Back in the overview the same box opens its view again.
      r.Click(box.overviewLabel);
      EXPECT_EQ(r.Now(), r.Expect(*box.set, DetailStatus, 9615, box.value));
    }
  }
}

TEST(Contacts, ClicksInTheOverviewOutsideTheBoxLabelsOnlyGoBackToIt) {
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
    SCOPED_TRACE(*view ? view : "overview");
    if (*view) r.Click(view);
    const State before = r.Now();
    for (ui::Label* label : {&r.f->TitleLabel(), &r.f->StatusLine()}) {
      ASSERT_TRUE(r.host.Click(*label));
      EXPECT_EQ(r.Now(), before) << label->Name();
    }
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
    auto& other = static_cast<screens::TopicScreen&>(*r.host.Active());
    other.SetLeft(-3000.25f);
    other.SetTop(77.0f);
    ui::Control& row1 = c.viaLabel ? static_cast<ui::Control&>(*other.RowLabels[0]) : *other.RowButtons[0];
    ASSERT_TRUE(r.host.Click(row1));
    State expected = r.Expect(OverviewSet, LaidOutStatus, 9600, "GetContactsPanel");
    expected.left = -3000.25f;
    expected.top = 77.0f;
    EXPECT_EQ(r.Now(), expected);
  }
}

TEST(Contacts, OwnRowFromTheImportAndSynchViewsShowsTheFirstOverviewInPlace) {
  enum class Way { Button, Label, Enter };
  for (const char* view : {"ImportLabel", "SynchLabel"}) {
    for (Way way : {Way::Button, Way::Label, Way::Enter}) {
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
      EXPECT_EQ(r.f->Left(), 123.5f);
      EXPECT_EQ(r.f->Top(), -8.0f);
    }
  }
}

TEST(Contacts, OwnRowFromTheOverviewAndTheLayoutViewDoesNothing) {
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
