// The tour's spine as a user meets it: how it starts, the welcome screen,
// the frame shared by the ten topic screens, and how a topic screen is
// entered. Expected facts are written out here on their own, so that a slip
// in the screens' data tables shows up as a difference.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "screens/topic_screen.h"
#include "screens/cover.h"
#include "tour/tour.h"
#include "ui/headless_host.h"
#include "ui/keys.h"

namespace ui {
// Lets a failing font comparison show both fonts.
void PrintTo(const Font& font, std::ostream* os) {
  *os << font.name << " " << font.points << (font.bold ? " bold" : "");
}
}  // namespace ui

namespace {

using screens::Topic;
using ui::Rect;
using ui::Size;

// Caption of the status line once a topic screen other than the contacts screen is entered. Every
// screen is created showing LoadedStatus instead, and only the contacts screen still shows
// LoadedStatus after it is entered.
constexpr const char* OverviewStatus = "Click the information box for details.";
constexpr const char* LoadedStatus = "Click an information box for details.";

// Where a window stood and how wide it was at the moment it was shown.
struct ShownAt {
  std::string form;
  float left = 0;
  float top = 0;
  float width = 0;
  // Defaulted equality compares all four fields exactly, floats included, so a whole vector of
  // showings can be checked with one EXPECT_EQ against places worked out in the tests, such as
  // 4102.5.
  friend bool operator==(const ShownAt&, const ShownAt&) = default;
  friend std::ostream& operator<<(std::ostream& os, const ShownAt& s) {
    // Gives gtest a readable line when a comparison fails, e.g. "Form6 at (2850, 1995) 9600 wide".
    return os << s.form << " at (" << s.left << ", " << s.top << ") " << s.width << " wide";
  }
};

// The headless host, also keeping every showing of a window: a screen must
// never be seen, even for a moment, anywhere but where it belongs.
struct RecordingHost : ui::HeadlessHost {
  // Every Shown change in order, with the form's place and width at that instant. A test that
  // compares the whole list catches a screen shown twice, or shown first at the wrong place and
  // moved afterwards.
  std::vector<ShownAt> shows;
  void FormChanged(ui::Form& form, ui::FormChange change) override {
    // The base host's handling runs first and recording only adds to it; Moved, Resized and focus
    // changes are not kept.
    HeadlessHost::FormChanged(form, change);
    if (change == ui::FormChange::Shown) shows.push_back({form.Name(), form.Left(), form.Top(), form.Width()});
  }
};

// Everything the host is set up with before Main. A default Launch has an empty argument, so the
// tour starts on the contacts screen. Its frame of 3, 22, 3, 3 pixels on a 1024 x 768 display at
// 96 dpi matches the first HostCase.
struct Launch {
  std::string argument;
  ui::FrameExtents frame{3, 22, 3, 3};
  Size display{1024, 768};
  int dpi = 96;
  std::string separator = ".";
};

// One run of the program: its host, configured before the tour starts, and
// the tour after Main.
struct Session {
  RecordingHost host;
  // Declared after host so that host is built first: members are constructed in declaration order,
  // and the tour is handed the host in its initializer.
  tour::Tour tour{host};

  // Copies the launch settings onto the host before Main. Main picks the first screen from the
  // argument and places it using frame, display and dpi, so setting them afterwards would leave
  // startup already done with whatever the host held before.
  explicit Session(const Launch& launch = {}) {
    host.argumentText = launch.argument;
    host.frame = launch.frame;
    host.display = launch.display;
    host.dpi = launch.dpi;
    host.decimalSeparator = launch.separator;
    tour.Main();
  }

  // "(none)" stands for no active window or no focused control, so a failing comparison reads
  // clearly instead of dereferencing null.
  std::string ActiveName() const { return host.Active() ? host.Active()->Name() : "(none)"; }
  std::string FocusName(const ui::Form& form) const { return form.Focused() ? form.Focused()->Name() : "(none)"; }
};

// Starts on the welcome screen with no topic screen built, so each test chooses which screen comes
// first and how it is entered.
const Launch WizardLaunch{"FromDBSetupWiz"};

// ---------------------------------------------------------------------------
// The frame facts of the ten topic screens, as the layouts are meant to be.

enum class Tabbing { RowsThenClose, CloseBeforeRow10, CloseFirst };

// The expected frame of one topic screen, written out by hand. The AtLoad fields give visibility
// as created, before the first entry, and hasDefaultButton says whether the own row's button is
// the form's default.
struct ScreenFacts {
  Topic topic;
  const char* screen;
  const char* value;
  const char* chooseLabel;
  const char* highlight;
  Rect highlightPlace;
  bool highlightAtLoad;
  bool hasDefaultButton;
  const char* panel;
  bool panelAtLoad;
  bool statusAtLoad;
  const char* title;
  Rect titlePlace;
  // Picks the wide or narrow sizes in Rows for every row label, except where LabelExceptions names
  // the row.
  bool wideLabels;
  int rowInFrontInStrip;  // where the labels of rows 3 and 4 overlap; 0 where they do not
  Tabbing tabbing;
};

// One entry per Topic, in the order of its values. FactsOf indexes this array by Index(topic),
// OwnRow is that index plus one, and ButtonNames uses the same order for its columns. So
// Scheduling, the third entry, is index 2 and owns row 3.
const ScreenFacts Screens[] = {
    {Topic::GetContacts, "Form6", "GetContactsPanel", "ClickLabel", "GettingHighlight", {450, 900, 2415, 315}, false,
     true, "GetContactsPanel", false, true, "Label4", {180, 5430, 5730, 405}, true, 3, Tabbing::RowsThenClose},
    {Topic::LookUp, "LookUp", "LookUpPanel", "Label11", "LookUpHighlight", {450, 1245, 2415, 330}, false, true,
     "LookUpPanel", true, false, "LookingHeader", {195, 5430, 5730, 420}, false, 0, Tabbing::RowsThenClose},
    {Topic::Scheduling, "Scheduling", "SchedulingPanel", "ClickatopicLabel", "SchedulingHighlight",
     {450, 1620, 2025, 315}, false, false, "SchedulingActivitiesPanel", true, false, "Label4", {180, 5430, 5730, 420},
     false, 0, Tabbing::RowsThenClose},
    {Topic::Calendar, "CalendarPanel", "CalendarPanel", "Label11", "CalendarPanelHighlight", {450, 1995, 2445, 315},
     false, true, "SSPanel1", true, false, "Label4", {180, 5430, 5730, 420}, false, 0, Tabbing::RowsThenClose},
    {Topic::Writing, "WritingPanel", "WritingPanel", "Label11", "WritingPanelHighlight", {435, 2325, 1410, 330}, true,
     true, "WritingPanel", true, false, "WritingHeader", {195, 5430, 5730, 420}, false, 0, Tabbing::RowsThenClose},
    {Topic::Reports, "ReportsPanel", "ReportsPanel", "ClickLabel", "GettingHighlight", {450, 2715, 1830, 315}, true,
     true, "SSPanel1", true, true, "Label4", {180, 5430, 5730, 405}, true, 3, Tabbing::RowsThenClose},
    {Topic::Envelopes, "EnvelopesPanel", "EnvelopesPanel", "ClickLabel", "GettingHighlight", {450, 3075, 2370, 315},
     true, true, "SSPanel1", true, false, "Label4", {180, 5430, 5730, 405}, true, 3, Tabbing::CloseBeforeRow10},
    {Topic::Groups, "GroupsPanel", "GroupsPanel", "ClickLabel", "GettingHighlight", {450, 3435, 2475, 315}, true, true,
     "SSPanel1", true, true, "Label4", {180, 5430, 5730, 405}, true, 4, Tabbing::RowsThenClose},
    {Topic::Email, "EmailPanel", "EmailPanel", "ClickLabel", "GettingHighlight", {450, 3810, 2790, 315}, true, true,
     "SSPanel1", true, true, "Label4", {180, 5430, 5730, 405}, true, 4, Tabbing::RowsThenClose},
    {Topic::Help, "HelpPanel", "HelpPanel", "ClickLabel", "GettingHighlight", {450, 4155, 1365, 315}, true, true,
     "SSPanel1", true, true, "Label4", {180, 5430, 5730, 405}, true, 4, Tabbing::CloseFirst},
};

// The topic rows, from the top.
struct RowFacts {
  // Caption of the row's label; it is also the title that the row's own screen shows.
  const char* caption;
  const char* label;
  // Both tops are in twips and can differ: row 8's label sits at 3465, 15 below its button at
  // 3450. Button tops step by 360 from 930.
  int buttonTop;
  int labelTop;
  // Label sizes with and without wide labels. Width and height can both differ, as in row 2: 2820
  // x 375 against 2325 x 285.
  Size wide;
  Size narrow;
};

const RowFacts Rows[10] = {
    {"Getting contacts into Orvel", "GettingButtonLabel", 930, 930, {2760, 255}, {2595, 255}},
    {"Looking up your contacts", "Label3", 1290, 1275, {2820, 375}, {2325, 285}},
    {"Scheduling activities", "Label2", 1650, 1650, {2775, 375}, {2775, 270}},
    {"Reviewing your calendar", "Label8", 2010, 2010, {2775, 285}, {2775, 285}},
    {"Writing letters", "Label7", 2370, 2370, {2775, 255}, {2775, 255}},
    {"Obtaining reports", "Label6", 2730, 2730, {2775, 255}, {2775, 255}},
    {"Printing address books", "Label5", 3090, 3090, {2775, 255}, {2775, 255}},
    {"Organizing contact groups", "Label10", 3450, 3465, {2520, 255}, {2520, 255}},
    {"Sending and receiving e-mail", "Label13", 3810, 3825, {2670, 255}, {2670, 255}},
    {"Getting Help", "Label9", 4170, 4170, {2775, 255}, {2505, 255}},
};

// Own-row labels cut short, unlike the rest of their set.
struct LabelException {
  // Screen and 1-based row whose label takes this size instead of the wide or narrow default.
  Topic topic;
  int row;
  Size size;
};
// Each entry is the own row of its screen. For Reports, the 1830 width equals that screen's
// highlight width in Screens.
const LabelException LabelExceptions[] = {
    {Topic::Calendar, 4, {2400, 285}},
    {Topic::Reports, 6, {1830, 255}},
    {Topic::Envelopes, 7, {2250, 255}},
    {Topic::Help, 10, {1230, 255}},
};

// Row button names, [row - 1][screen], the screens in the order above.
const char* const ButtonNames[10][10] = {
    {"GetCommand", "GetCommand", "GetCommand", "GetCommand", "GetCommand", "GetCommand", "GetCommand", "GetCommand",
     "GetCommand", "GetCommand"},
    {"FindingCommand", "FindingCommand", "FindingCommand", "FindingCommand", "FindingCommand", "FindingCommand",
     "FindingCommand", "FindingCommand", "FindingCommand", "FindingCommand"},
    {"SchedulingCommand", "Command3", "SchedulingCommand", "Command3", "Command3", "SchedulingCommand",
     "SchedulingCommand", "SchedulingCommand", "SchedulingCommand", "SchedulingCommand"},
    {"CalendarCommand", "Command7", "Command7", "CalendarPanelCommand", "Command7", "CalendarCommand",
     "CalendarCommand", "CalendarCommand", "CalendarCommand", "CalendarCommand"},
    {"WritingCommand", "Command6", "Command6", "Command6", "WritingPanelCommand", "WriteCommand", "WritingCommand",
     "WritingCommand", "WritingCommand", "WritingCommand"},
    {"ReportCommand", "Command5", "Command5", "Command5", "Command5", "ReportsCommand", "ReportCommand",
     "ReportCommand", "ReportCommand", "ReportCommand"},
    {"PrintingCommand", "Command4", "Command4", "Command4", "Command4", "PrintingCommand", "PrintCommand",
     "PrintingCommand", "PrintingCommand", "PrintingCommand"},
    {"GroupsCommand", "Command9", "Command9", "Command9", "Command9", "GroupsCommand", "GroupsCommand",
     "GroupsCommand", "GroupsCommand", "GroupsCommand"},
    {"EmailCommand", "Command8", "Command8", "Command8", "Command8", "EmailCommand", "EmailCommand", "EmailCommand",
     "EmailCommand", "EmailCommand"},
    {"DataCommand", "Command10", "gethelp", "Command10", "Command10", "DataCommand", "DataCommand", "DataCommand",
     "DataCommand", "HelpCommand"},
};

// Topic's value used as an array index. Every table here relies on the values running from 0 to 9
// in the order of Screens.
int Index(Topic topic) { return static_cast<int>(topic); }
// Rows are 1-based: Topic::Calendar, at index 3, owns row 4.
int OwnRow(const ScreenFacts& s) { return Index(s.topic) + 1; }
// Takes a 1-based row, so for LookUp's facts and row 10 it reads ButtonNames[9][1], which is
// "Command10".
const char* ButtonName(const ScreenFacts& s, int row) { return ButtonNames[row - 1][Index(s.topic)]; }
// For example, Writing at index 4 owns row 5 and gets "WritingPanelCommand", the name that screen
// gives its own row's button.
const char* OwnButtonName(const ScreenFacts& s) { return ButtonName(s, OwnRow(s)); }
const ScreenFacts& FactsOf(Topic topic) { return Screens[Index(topic)]; }

// An exception wins over the wide or narrow size. LookUp, without wide labels, gets 2325 x 285 for
// row 2. Calendar's row 4 gets its exception of 2400 x 285 rather than the narrow 2775 x 285.
Size LabelSize(const ScreenFacts& s, int row) {
  for (const LabelException& e : LabelExceptions) {
    if (e.topic == s.topic && e.row == row) return e.size;
  }
  return s.wideLabels ? Rows[row - 1].wide : Rows[row - 1].narrow;
}

// The expected focus cycle of 11 names: the ten row buttons from the top, plus Close
// ("Command11"). The tabbing kind puts Close last, between rows 9 and 10, or first. For Envelopes
// the cycle ends "EmailCommand", "Command11", "DataCommand".
std::vector<std::string> TabCycle(const ScreenFacts& s) {
  std::vector<std::string> order;
  for (int row = 1; row <= 10; ++row) order.push_back(ButtonName(s, row));
  switch (s.tabbing) {
    case Tabbing::RowsThenClose: order.push_back("Command11"); break;
    // order.end() - 1 points at row 10's button, so Close lands just before it.
    case Tabbing::CloseBeforeRow10: order.insert(order.end() - 1, "Command11"); break;
    case Tabbing::CloseFirst: order.insert(order.begin(), "Command11"); break;
  }
  return order;
}

// Finds a control by name and casts it. The result is null when the control is not a T, and the
// tests assert non-null before using it.
template <class T>
T* Named(const ui::Container& container, const std::string& name) {
  return dynamic_cast<T*>(container.Find(name));
}

// Brings a topic screen up the way every caller does: the topic value first,
// then the place of the screen being left.
screens::TopicScreen& Enter(Session& run, const ScreenFacts& s, const std::string& left, const std::string& top) {
  // The value must be set before ShowCurrentPanel. Left and top are position texts written with
  // the session's decimal separator.
  run.tour.CurrentPanel = s.value;
  run.tour.ShowCurrentPanel(left, top);
  return run.tour.Screen(s.topic);
}

// Everything a user could see, as lines, without creating any screen.
std::vector<std::string> Seen(Session& run) {
  std::vector<std::string> lines;
  // A lambda cannot name itself, so it takes itself as self in order to recurse into panels. Each
  // level extends the path, as in "Cover/SSPanel1/Label4 shown".
  auto controls = [&lines](auto&& self, const ui::Container& container, const std::string& path) -> void {
    for (const auto& child : container.Children()) {
      std::string line = path + child->Name() + (child->Visible() ? " shown" : " hidden");
      if (auto* label = dynamic_cast<const ui::Label*>(child.get())) line += " \"" + label->Caption() + "\"";
      lines.push_back(line);
      if (auto* panel = dynamic_cast<const ui::Panel*>(child.get())) self(self, *panel, path + panel->Name() + "/");
    }
  };
  // One line per form, giving its place, width and focused control, followed by its controls under
  // the prefix "Name/".
  auto form = [&](const ui::Form& f) {
    lines.push_back(f.Name() + (f.Visible() ? " shown" : " hidden") + " at " + std::to_string(f.Left()) + ", " +
                    std::to_string(f.Top()) + ", width " + std::to_string(f.Width()) + ", focus " +
                    run.FocusName(f));
    controls(controls, f, f.Name() + "/");
  };
  tour::Tour& tour = run.tour;
  if (tour.CoverExists()) form(tour.Cover());
  for (const ScreenFacts& s : Screens) {
    if (tour.Exists(s.topic)) form(tour.Screen(s.topic));
  }
  // These last two lines make a step that only changes the value, ends the run or raises a message
  // still show up as a difference.
  lines.push_back("CurrentPanel " + tour.CurrentPanel);
  lines.push_back(std::string("ended ") + (run.host.Ended() ? "yes" : "no") + ", messages " +
                  std::to_string(run.host.Messages().size()));
  return lines;
}

// ---------------------------------------------------------------------------
// Startup.

TEST(Startup, OnlyTheWholeExactArgumentTextMeansTheSetupWizard) {
  // 100000 bytes, used alone and appended after the exact text.
  const std::string longText(100000, 'F');
  const struct Case {
    std::string argument;
    bool wizard;
  } cases[] = {
      {"FromDBSetupWiz", true},
      {"", false},
      {"fromdbsetupwiz", false},
      {"FROMDBSETUPWIZ", false},
      {"FromDbSetupWiz", false},
      {"FromDBSetupWiz /s", false},
      {"FromDBSetupWiz FromDBSetupWiz", false},
      {" FromDBSetupWiz", false},
      {"FromDBSetupWiz ", false},
      {"\"FromDBSetupWiz\"", false},
      {"FromDBSetupWi", false},
      {"FromDBSetupWiz" + longText, false},
      {longText, false},
      {"FromDBSetupWiz\xC2\xA0", false},                       // a no-break space after it
      {"\xEF\xBC\xA6romDBSetupWiz", false},                    // a full-width F
      {"FromDBSetupW\xC3\xAFz", false},                        // i with diaeresis
      {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", false},  // Cyrillic
  };
  // Each case runs a fresh program. Only the exact text, in its exact case with nothing before or
  // after it, may start the wizard path.
  for (const Case& c : cases) {
    // Only the first 40 bytes go into the trace, together with the length, so the long cases stay
    // readable.
    SCOPED_TRACE("argument \"" + c.argument.substr(0, 40) + "\" (" + std::to_string(c.argument.size()) + " bytes)");
    Session run(Launch{c.argument});
    tour::Tour& tour = run.tour;
    EXPECT_EQ(tour.StartedFromSetupWizard, c.wizard);
    ASSERT_TRUE(tour.CoverExists());
    // Wizard start: the welcome screen is active, "Next >" holds the focus and no topic screen is
    // built. Otherwise the contacts screen comes up directly, and the welcome screen still exists
    // but is hidden.
    if (c.wizard) {
      EXPECT_EQ(run.ActiveName(), "Cover");
      EXPECT_TRUE(tour.Cover().Visible());
      EXPECT_EQ(tour.CurrentPanel, "none");
      EXPECT_EQ(run.FocusName(tour.Cover()), "Command11") << "\"Next >\" holds the focus";
      for (const ScreenFacts& s : Screens) EXPECT_FALSE(tour.Exists(s.topic)) << s.screen << " exists already";
    } else {
      EXPECT_EQ(run.ActiveName(), "Form6");
      EXPECT_TRUE(tour.Form6().Visible());
      EXPECT_FALSE(tour.Cover().Visible()) << "the welcome screen exists, hidden";
      EXPECT_EQ(tour.CurrentPanel, "GetContactsPanel");
      EXPECT_EQ(run.FocusName(tour.Form6()), "GetCommand");
      for (const ScreenFacts& s : Screens) {
        if (s.topic != Topic::GetContacts) {
          EXPECT_FALSE(tour.Exists(s.topic)) << s.screen << " exists already";
        }
      }
    }
    // The screen that must not come first is never shown, not even briefly.
    for (const ShownAt& shown : run.host.shows) {
      EXPECT_NE(shown.form, c.wizard ? "Form6" : "Cover") << "seen: " << shown;
    }
    EXPECT_TRUE(run.host.Messages().empty());
  }
}

struct HostCase {
  const char* what;
  ui::FrameExtents frame;
  Size display;
  int dpi;
};

// Frames are in pixels, as left, top, right and bottom, which Measures sums in pairs. At 600 x 400
// the display, 9000 twips wide, is narrower than the 9600-wide contacts screen, so its centred
// left is (9000 - 9600) / 2 = -300.
const HostCase HostCases[] = {
    {"Wine's frame at 96 dpi", {3, 22, 3, 3}, {1024, 768}, 96},
    {"a thicker frame", {4, 30, 4, 4}, {1024, 768}, 96},
    {"an uneven frame on an 800 x 600 display", {8, 31, 7, 9}, {800, 600}, 96},
    {"a display smaller than the screens", {3, 22, 3, 3}, {600, 400}, 96},
    {"an odd number of pixels across", {3, 22, 3, 3}, {1023, 767}, 96},
    {"120 dpi", {4, 27, 4, 4}, {1280, 1024}, 120},
};

// The same measures, worked out here from pixels.
struct Measures {
  // Twips per pixel is 1440 / dpi: 15 at 96 dpi and 12 at 120. In the first host case the display
  // is 15360 x 11520 twips, and the frame adds 90 across and 375 down.
  float twipsPerPixel, displayWidth, displayHeight, frameWidth, frameHeight;
  explicit Measures(const HostCase& h)
      : twipsPerPixel(1440.0f / float(h.dpi)),
        displayWidth(float(h.display.width) * twipsPerPixel),
        displayHeight(float(h.display.height) * twipsPerPixel),
        frameWidth(float(h.frame.left + h.frame.right) * twipsPerPixel),
        frameHeight(float(h.frame.top + h.frame.bottom) * twipsPerPixel) {}
};

// Builds a launch for one host case and argument; the separator stays ".".
Launch LaunchFor(const HostCase& h, std::string argument) {
  Launch launch{std::move(argument)};
  launch.frame = h.frame;
  launch.display = h.display;
  launch.dpi = h.dpi;
  return launch;
}

TEST(Startup, TheFirstScreenIsCentredByItsOwnOuterSize) {
  for (const HostCase& h : HostCases) {
    SCOPED_TRACE(h.what);
    const Measures m(h);
    {
      Session run(LaunchFor(h, "FromDBSetupWiz"));
      const ui::Form& cover = run.tour.Cover();
      // The outer size is the 7065 x 4290 client area plus the frame. In the first case that is
      // 7155 x 4665, centred at ((15360 - 7155) / 2, (11520 - 4665) / 2) = (4102.5, 3427.5).
      const float width = 7065 + m.frameWidth;
      const float height = 4290 + m.frameHeight;
      EXPECT_EQ(cover.Width(), width);
      EXPECT_EQ(cover.Height(), height);
      const ShownAt centred{"Cover", (m.displayWidth - width) / 2, (m.displayHeight - height) / 2, width};
      // A single recorded showing, already centred: the welcome screen is never seen first at its
      // layout place.
      EXPECT_EQ(run.host.shows, std::vector<ShownAt>{centred}) << "shown once, already centred";
      EXPECT_EQ((ShownAt{"Cover", cover.Left(), cover.Top(), cover.Width()}), centred);
    }
    {
      Session run(LaunchFor(h, ""));
      const ui::Form& contacts = run.tour.Form6();
      const ui::Form& cover = run.tour.Cover();
      // The welcome screen stays where its layout puts its client area.
      const float coverLeft = 2895 - float(h.frame.left) * m.twipsPerPixel;
      const float coverTop = 2325 - float(h.frame.top) * m.twipsPerPixel;
      EXPECT_EQ(cover.Left(), coverLeft);
      EXPECT_EQ(cover.Top(), coverTop);
      // Only one showing, at the welcome screen's place with width 9600. The move to the centre
      // comes afterwards without another Shown.
      EXPECT_EQ(run.host.shows, std::vector<ShownAt>({{"Form6", coverLeft, coverTop, 9600}}))
          << "the contacts screen is first shown at the welcome screen's place";
      // On this path the screen is centred by its real outer height. In the first case that is
      // 5925 + 375 = 6300, so top is (11520 - 6300) / 2 = 2610 and left is (15360 - 9600) / 2 =
      // 2880.
      const float height = 5925 + m.frameHeight;
      EXPECT_EQ(contacts.Height(), height);
      EXPECT_EQ(contacts.Width(), 9600);
      EXPECT_EQ(contacts.Left(), (m.displayWidth - 9600) / 2);
      EXPECT_EQ(contacts.Top(), (m.displayHeight - height) / 2);
    }
  }
}

// ---------------------------------------------------------------------------
// The welcome screen.

enum class Press { Click, Enter, Space };

TEST(WelcomeScreen, NextCentresTheContactsScreenAsIfItWere9600By6330) {
  for (const HostCase& h : HostCases) {
    // Next is pressed three ways: a mouse click, Enter, and Space, with the focus on Next as it is
    // at startup.
    for (Press press : {Press::Click, Press::Enter, Press::Space}) {
      SCOPED_TRACE(std::string(h.what) + ", by " +
                   (press == Press::Click ? "click" : press == Press::Enter ? "Enter" : "Space"));
      const Measures m(h);
      Session run(LaunchFor(h, "FromDBSetupWiz"));
      screens::Cover& cover = run.tour.Cover();
      const ShownAt coverShown{"Cover", cover.Left(), cover.Top(), cover.Width()};
      switch (press) {
        case Press::Click: ASSERT_TRUE(run.host.Click(cover.Command11)); break;
        case Press::Enter: ASSERT_TRUE(run.host.Key(ui::keys::Enter)); break;
        case Press::Space: ASSERT_TRUE(run.host.Key(ui::keys::Space)); break;
      }
      ASSERT_TRUE(run.tour.Exists(Topic::GetContacts));
      const screens::TopicScreen& contacts = run.tour.Form6();
      EXPECT_EQ(run.host.shows,
                (std::vector<ShownAt>{coverShown, {"Form6", coverShown.left, coverShown.top, 9600}}))
          << "the contacts screen comes up at the welcome screen's place";
      EXPECT_EQ(contacts.Left(), (m.displayWidth - 9600) / 2);
      // After Next, the top is centred as if the height were 6330, not the real 6300 of the first
      // case. That gives (11520 - 6330) / 2 = 2595, which is 15 twips higher than startup places
      // it.
      EXPECT_EQ(contacts.Top(), (m.displayHeight - 6330) / 2);
      EXPECT_EQ(contacts.Width(), 9600);
      EXPECT_EQ(contacts.Height(), 5925 + m.frameHeight) << "its real height is left alone";
      EXPECT_TRUE(contacts.Visible());
      EXPECT_FALSE(cover.Visible());
      EXPECT_TRUE(run.tour.CoverExists());
      EXPECT_EQ(run.ActiveName(), "Form6");
      EXPECT_EQ(run.FocusName(contacts), "GetCommand");
      EXPECT_EQ(run.tour.CurrentPanel, "GetContactsPanel");
      EXPECT_TRUE(run.tour.StartedFromSetupWizard);
      // Click reports false here: Next no longer takes a press.
      EXPECT_FALSE(run.host.Click(cover.Command11)) << "\"Next >\" is gone for good";
      EXPECT_EQ(run.host.shows.size(), 2u);
    }
  }
}

TEST(WelcomeScreen, TabMovesBetweenNextAndCloseAndNeitherIsDefault) {
  Session run(WizardLaunch);
  screens::Cover& cover = run.tour.Cover();
  EXPECT_FALSE(cover.KeyPreview());
  EXPECT_EQ(cover.DefaultButton(), nullptr);
  // Without key preview Esc reaches no handler of the tour here.
  run.host.Key(ui::keys::Escape);
  run.host.Key(ui::keys::Escape, ui::shift::Shift);
  EXPECT_FALSE(run.host.Ended());
  EXPECT_TRUE(cover.Visible());

  // Focus starts on Next. Three Tabs and one Shift+Tab move between the two buttons, the only
  // entries in the tab order.
  std::vector<std::string> focus{run.FocusName(cover)};
  for (int i = 0; i < 3; ++i) {
    run.host.Key(ui::keys::Tab);
    focus.push_back(run.FocusName(cover));
  }
  run.host.Key(ui::keys::Tab, ui::shift::Shift);
  focus.push_back(run.FocusName(cover));
  EXPECT_EQ(focus, (std::vector<std::string>{"Command11", "Command1", "Command11", "Command1", "Command11"}));
  EXPECT_EQ(run.tour.CurrentPanel, "none") << "Tab presses nothing";

  // With the focus on "Close", Enter presses "Close", not "Next >".
  run.host.Key(ui::keys::Tab);
  ASSERT_EQ(run.FocusName(cover), "Command1");
  run.host.Key(ui::keys::Enter);
  // Close ends the program before the contacts screen is ever built.
  EXPECT_TRUE(run.host.Ended());
  EXPECT_FALSE(run.tour.Exists(Topic::GetContacts));
}

TEST(WelcomeScreen, SpaceActsOnReleaseAndNotAfterEscOrTab) {
  {
    SCOPED_TRACE("held on \"Next >\"");
    Session run(WizardLaunch);
    const std::vector<std::string> before = Seen(run);
    // Repeated key-down events, as a held key sends them. The snapshot must stay the same until
    // the key is released.
    for (int repeat = 0; repeat < 3; ++repeat) run.host.KeyDown(ui::keys::Space);
    EXPECT_EQ(Seen(run), before) << "nothing happens while the key is down";
    run.host.KeyUp(ui::keys::Space);
    EXPECT_EQ(run.ActiveName(), "Form6");
    EXPECT_EQ(run.host.shows.size(), 2u) << "the welcome screen, then the contacts screen once";
  }
  // Esc or Tab pressed while Space is still down cancels the pending press, so the release neither
  // changes nor ends anything.
  for (int between : {ui::keys::Escape, ui::keys::Tab}) {
    SCOPED_TRACE(between == ui::keys::Escape ? "Esc" : "Tab");
    Session run(WizardLaunch);
    run.host.KeyDown(ui::keys::Space);
    run.host.KeyDown(between);
    const std::vector<std::string> before = Seen(run);
    run.host.KeyUp(ui::keys::Space);
    EXPECT_EQ(Seen(run), before) << "neither \"Next >\" nor \"Close\" is pressed";
    EXPECT_FALSE(run.host.Ended());
  }
}

TEST(WelcomeScreen, LayoutAsDesigned) {
  ui::HeadlessHost host;
  // With a 4, 26, 5, 6 pixel frame, the outer width gains 9 pixels and the height 32, at 15 twips
  // each. The place shifts left by 4 pixels and up by 26, so the client corner stays at 2895,
  // 2325.
  host.frame = {4, 26, 5, 6};
  // Built directly, without a tour, so it is checked as created: not yet visible.
  screens::Cover cover(host);
  EXPECT_EQ(cover.Name(), "Cover");
  EXPECT_EQ(cover.Caption(), "Orvel Wandrel");
  EXPECT_EQ(cover.BackColor(), ui::colors::LightGrey);
  EXPECT_FALSE(cover.Visible());
  EXPECT_EQ(cover.Width(), 7065 + 9 * 15);
  EXPECT_EQ(cover.Height(), 4290 + 32 * 15);
  EXPECT_EQ(cover.Left(), 2895 - 4 * 15);
  EXPECT_EQ(cover.Top(), 2325 - 26 * 15);

  // Layout order within each container is the stacking order.
  const struct Item {
    const char* name;
    ui::Control::Kind kind;
    Rect place;
    const char* caption;
    ui::Font font;
  } window[] = {
      {"Command1", ui::Control::Kind::Button, {4680, 3735, 990, 360}, "Close", ui::fonts::Small},
      {"Command11", ui::Control::Kind::Button, {5805, 3735, 990, 360}, "Next >", ui::fonts::Small},
      {"SSPanel1", ui::Control::Kind::Panel, {2205, -15, 7200, 5925}, nullptr, {}},
      {"Image1", ui::Control::Kind::Image, {-30, 180, 2175, 4170}, nullptr, {}},
  },
    panel[] = {
        {"Label5", ui::Control::Kind::Label, {250, 2790, 4170, 270}, "Click Next to begin the Wandrel",
         ui::fonts::SmallBold},
        {"Label4", ui::Control::Kind::Label, {250, 1710, 4320, 945},
         "Once you've begun the tour, click the topics that describe the basic features of Orvel you want to know "
         "about. Pictures of the menus and windows provide visual cues to help you find these features in Orvel "
         "when you use it.",
         ui::fonts::Small},
        {"Label3", ui::Control::Kind::Label, {250, 1455, 5295, 345}, "How to take the tour", ui::fonts::SmallBold},
        {"Label2", ui::Control::Kind::Label, {250, 660, 4275, 615},
         "This brief tour will give you an overview of the main features of Orvel and tell you how to locate the "
         "features when you are ready to use them.",
         ui::fonts::Small},
        {"Label1", ui::Control::Kind::Label, {250, 270, 3735, 420}, "Welcome to Orvel 3.0 for Windows",
         ui::fonts::LargeBold},
    };
  // Children are compared in order, so the expected arrays also fix the stacking order. A missing
  // or extra control fails the size assertion first.
  auto check = [](const ui::Container& container, const auto& items) {
    ASSERT_EQ(container.Children().size(), std::size(items));
    for (size_t i = 0; i < std::size(items); ++i) {
      const Item& item = items[i];
      const ui::Control& control = *container.Children()[i];
      SCOPED_TRACE(item.name);
      EXPECT_EQ(control.Name(), item.name);
      EXPECT_EQ(control.GetKind(), item.kind);
      EXPECT_EQ(control.Place(), item.place);
      EXPECT_TRUE(control.Visible());
      if (auto* button = dynamic_cast<const ui::Button*>(&control)) {
        EXPECT_EQ(button->Caption(), item.caption);
        EXPECT_EQ(button->GetFont(), item.font);
      }
      if (auto* label = dynamic_cast<const ui::Label*>(&control)) {
        EXPECT_EQ(label->Caption(), item.caption);
        const ui::Label::Style& style = label->GetStyle();
        EXPECT_EQ(style.font, item.font);
        EXPECT_FALSE(style.opaque) << "the panel's yellow shows behind the text";
        EXPECT_EQ(style.foreColor, ui::colors::Black);
        EXPECT_EQ(style.alignment, ui::Alignment::Left);
        EXPECT_TRUE(style.wordWrap);
        EXPECT_FALSE(label->OnClick);
      }
    }
  };
  check(cover, window);
  check(cover.SSPanel1, panel);
  EXPECT_EQ(cover.SSPanel1.BackColor(), ui::colors::PaleYellow);
  EXPECT_FALSE(cover.Image1.OnClick);
  // Next comes first in the tab order, matching the focus found on Next at startup.
  EXPECT_EQ(cover.TabOrder(), (std::vector<ui::Button*>{&cover.Command11, &cover.Command1}));
}

TEST(WelcomeScreen, TextsAndPictureTakeClicksButDoNothing) {
  Session run(WizardLaunch);
  screens::Cover& cover = run.tour.Cover();
  // Snapshot taken before any click. Clicking each label, the picture or the panel must leave it
  // unchanged.
  const std::vector<std::string> before = Seen(run);
  for (ui::Control* control : std::initializer_list<ui::Control*>{&cover.Label1, &cover.Label2, &cover.Label3,
                                                                  &cover.Label4, &cover.Label5, &cover.Image1,
                                                                  &cover.SSPanel1}) {
    SCOPED_TRACE(control->Name());
    run.host.Click(*control);
    EXPECT_EQ(Seen(run), before);
  }
  run.host.ClickAt(cover, {1000, 4250});  // the picture's foot, still inside the window
  EXPECT_EQ(Seen(run), before);
}

// ---------------------------------------------------------------------------
// Position hand-over.

TEST(PositionHandOver, TheNextScreenOpensExactlyWhereTheLastOneStood) {
  // Each case pairs a place with its text under one separator. PositionText must write exactly
  // that text and PositionValue must read back exactly that float, as with 12345,678 or -16777215.
  const struct Case {
    const char* separator;
    float left, top;
    const char* leftText;
    const char* topText;
  } cases[] = {
      {".", 2895, 2325, "2895", "2325"},
      {".", -4500, -15, "-4500", "-15"},
      {".", 4102.5f, 3427.5f, "4102.5", "3427.5"},
      {",", 4102.5f, -3427.25f, "4102,5", "-3427,25"},
      {",", 12345.678f, 0.1f, "12345,678", "0,1"},
      {",", -0.5f, 2880, "-0,5", "2880"},
      {",", 7.0625f, -16777215, "7,0625", "-16777215"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.leftText) + " ; " + c.topText);
    Launch launch;
    launch.separator = c.separator;
    Session run(launch);
    EXPECT_EQ(run.tour.PositionText(c.left), c.leftText);
    EXPECT_EQ(run.tour.PositionText(c.top), c.topText);
    EXPECT_EQ(run.tour.PositionValue(c.leftText), c.left);
    EXPECT_EQ(run.tour.PositionValue(c.topText), c.top);

    // The user drags the contacts screen there, after it was widened by a
    // return to its overview.
    screens::TopicScreen& contacts = run.tour.Form6();
    // Clicking the overview picture returns the contacts screen to its overview and widens it to
    // 9615. That lets the test show that leaving and re-entering brings back 9600.
    run.host.Click(contacts.Named<ui::Image>("GetContactsImage"));
    ASSERT_EQ(contacts.Width(), 9615);
    contacts.SetLeft(c.left);
    contacts.SetTop(c.top);
    // Earlier showings are dropped, so only those caused by the three clicks below are compared.
    run.host.shows.clear();

    // Row 2's label opens LookUp, LookUp's row 10 button opens Help, and Help's row 1 label
    // returns to the contacts screen. Each screen opens at the place the previous one stood.
    run.host.Click(*contacts.RowLabels[1]);
    screens::TopicScreen& lookUp = run.tour.Screen(Topic::LookUp);
    run.host.Click(*lookUp.RowButtons[9]);
    screens::TopicScreen& help = run.tour.Screen(Topic::Help);
    run.host.Click(*help.RowLabels[0]);
    EXPECT_EQ(run.host.shows, (std::vector<ShownAt>{
                                  {"LookUp", c.left, c.top, 9600},
                                  {"HelpPanel", c.left, c.top, 9600},
                                  {"Form6", c.left, c.top, 9600},
                              }));
    EXPECT_EQ(run.ActiveName(), "Form6");
    // The return brings the contacts screen's width back from 9615 to 9600.
    EXPECT_EQ(contacts.Width(), 9600);
  }
}

TEST(PositionHandOver, TextsAreAsGivenWhenHandedStraightToTheDisplay) {
  Launch commaLaunch = WizardLaunch;
  commaLaunch.separator = ",";
  // Two runs that differ only in separator. Each is handed texts in its own form straight through
  // ShowCurrentPanel, and both must end at the same place.
  Session run(WizardLaunch);
  Session comma(commaLaunch);
  run.tour.CurrentPanel = "ReportsPanel";
  run.tour.ShowCurrentPanel("-1234.5", "0.25");
  comma.tour.CurrentPanel = "ReportsPanel";
  comma.tour.ShowCurrentPanel("-1234,5", "0,25");
  for (Session* r : {&run, &comma}) {
    ASSERT_FALSE(r->host.shows.empty());
    EXPECT_EQ(r->host.shows.back(), (ShownAt{"ReportsPanel", -1234.5f, 0.25f, 9600}));
  }
}

// ---------------------------------------------------------------------------
// Entering a topic screen.

TEST(PanelDisplay, AnyOtherValueBringsUpTheContactsScreen) {
  // Near misses of real values: other letter case, added spaces, detail view names and the empty
  // text all fall back to the contacts screen.
  const char* values[] = {
      "none",       "SynchPanel", "LayoutPanel", "HelpTopics",       "ReportsSample",    "getcontactspanel",
      "LOOKUPPANEL", "Helppanel", "",            " GetContactsPanel", "GetContactsPanel "};
  for (const char* value : values) {
    SCOPED_TRACE(std::string("CurrentPanel \"") + value + "\"");
    Session run(WizardLaunch);
    run.tour.CurrentPanel = value;
    run.tour.ShowCurrentPanel("1500", "-300.5");
    EXPECT_EQ(run.tour.CurrentPanel, "GetContactsPanel");
    // The contacts screen appears at the handed place, and the value is rewritten to
    // GetContactsPanel.
    EXPECT_EQ(run.host.shows.back(), (ShownAt{"Form6", 1500, -300.5f, 9600}));
    EXPECT_EQ(run.ActiveName(), "Form6");
    const screens::TopicScreen& contacts = run.tour.Form6();
    EXPECT_EQ(run.FocusName(contacts), "GetCommand");
    EXPECT_TRUE(contacts.Highlight.Visible());
    EXPECT_TRUE(contacts.PicturePanel.Visible());
    EXPECT_TRUE(contacts.Named<ui::Image>("GetContactsImage").Visible());
    for (const ScreenFacts& s : Screens) {
      if (s.topic != Topic::GetContacts) {
        EXPECT_FALSE(run.tour.Exists(s.topic)) << s.screen;
      }
    }
    EXPECT_TRUE(run.tour.Cover().Visible()) << "hiding the screen being left is the caller's step";
  }
}

TEST(PanelDisplay, EnteringEachScreenForTheFirstTime) {
  for (const ScreenFacts& s : Screens) {
    SCOPED_TRACE(s.screen);
    Session run(WizardLaunch);
    // The expected height is derived from the welcome screen: its outer height, less its 4290
    // client, plus the topic screen's 5925 client. With the default frame that is 5925 + 375.
    const float height = run.tour.Cover().Height() - 4290 + 5925;
    screens::TopicScreen& screen = Enter(run, s, "-45", "1234.5");
    EXPECT_EQ(run.host.shows.back(), (ShownAt{s.screen, -45, 1234.5f, 9600}));
    // Two showings in all: the welcome screen at startup, then this screen once.
    EXPECT_EQ(run.host.shows.size(), 2u) << "shown once";
    EXPECT_TRUE(screen.Visible());
    EXPECT_EQ(screen.Height(), height) << "the height is never set";
    EXPECT_EQ(run.ActiveName(), s.screen);
    EXPECT_EQ(run.FocusName(screen), OwnButtonName(s));
    EXPECT_EQ(run.tour.CurrentPanel, s.value);
    EXPECT_TRUE(run.tour.Cover().Visible()) << "hiding the screen being left is the caller's step";
    for (const ScreenFacts& other : Screens) {
      if (other.topic != s.topic) {
        EXPECT_FALSE(run.tour.Exists(other.topic)) << other.screen;
      }
    }

    // Highlight and panel are looked up by the names in Screens, which differ from screen to
    // screen.
    auto* highlight = Named<ui::Shape>(screen, s.highlight);
    auto* panel = Named<ui::Panel>(screen, s.panel);
    ASSERT_NE(highlight, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(highlight->Visible()) << "the own row is framed on every shown screen";
    EXPECT_TRUE(panel->Visible());
    auto* status = Named<ui::Label>(*panel, "ReturnStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->Showing());
    // Only the contacts screen keeps the text as loaded; every other screen shows the overview
    // text once entered.
    EXPECT_EQ(status->Caption(), s.topic == Topic::GetContacts ? LoadedStatus : OverviewStatus);

    // Enter presses the own row's button, which changes nothing here.
    const std::vector<std::string> before = Seen(run);
    EXPECT_TRUE(run.host.Key(ui::keys::Enter));
    EXPECT_EQ(Seen(run), before);
  }
}

TEST(PanelDisplay, ReenteringANineScreenAfterItsDetailViewShowsItsOverviewStatus) {
  // Detail view per screen, indexed by Index(topic). The first entry is unused because the
  // contacts screen is skipped.
  const char* details[] = {nullptr,        "LookUpDialog",  "SchedulingDialogPanel", "CalendarView", "LetterPanel",
                           "ReportsSample", "AddressBook", "GroupsWindow",          "EmailWindow",  "HelpTopics"};
  for (const ScreenFacts& s : Screens) {
    if (s.topic == Topic::GetContacts) continue;
    SCOPED_TRACE(s.screen);
    // A default session starts on the contacts screen, whose row buttons open each of the other
    // screens.
    Session run;
    screens::TopicScreen& contacts = run.tour.Form6();
    // The button at index Index(topic) is the screen's own row; Scheduling, at index 2, is row 3.
    run.host.Click(*contacts.RowButtons[size_t(Index(s.topic))]);
    screens::TopicScreen& screen = run.tour.Screen(s.topic);
    run.tour.CurrentPanel = details[Index(s.topic)];
    // Switches straight to the detail view named by CurrentPanel, whose status asks for a click on
    // the picture.
    run.tour.ShowDetailView();
    ASSERT_EQ(screen.StatusLine().Caption(), "Click the picture to go back");
    screen.SetLeft(-600);  // dragged partly off the display
    // Row 1 returns to the contacts screen, which takes over this screen's place at left -600.
    run.host.Click(*screen.RowButtons[0]);
    ASSERT_EQ(run.ActiveName(), "Form6");
    run.host.Click(*contacts.RowLabels[size_t(Index(s.topic))]);
    ASSERT_EQ(run.ActiveName(), s.screen);
    EXPECT_EQ(run.tour.CurrentPanel, s.value);
    EXPECT_TRUE(screen.StatusLine().Showing());
    EXPECT_EQ(screen.StatusLine().Caption(), OverviewStatus);
    // Re-entered at left -600, which went from this screen to the contacts screen and back. The
    // top travelled the same way, which is why it equals contacts.Top().
    EXPECT_EQ(run.host.shows.back(), (ShownAt{s.screen, -600, contacts.Top(), 9600}));
    EXPECT_EQ(run.FocusName(screen), OwnButtonName(s));
  }
}

TEST(PanelDisplay, ReenteringTheContactsScreenShowsTheSameOverviewAsTheFirstTime) {
  // One run per contacts detail view; box[i] opens the view that shows picture[i].
  for (int detail = 0; detail < 3; ++detail) {
    Session run;
    screens::TopicScreen& contacts = run.tour.Form6();
    ui::Label* box[] = {&contacts.Named<ui::Label>("LayoutLabel"), &contacts.Named<ui::Label>("SynchLabel"), &contacts.Named<ui::Label>("ImportLabel")};
    ui::Image* picture[] = {&contacts.Named<ui::Image>("ContactMenuPopup"), &contacts.Named<ui::Image>("SynchMenuPopup"), &contacts.Named<ui::Image>("ImportPopupMenu")};
    SCOPED_TRACE(box[detail]->Name());
    run.host.Click(*box[detail]);
    ASSERT_TRUE(picture[detail]->Visible());
    ASSERT_FALSE(contacts.Named<ui::Image>("GetContactsImage").Visible());
    // Leaves through Scheduling and returns by its row 1 label, so the contacts screen is
    // re-entered rather than reset by a click on its picture.
    run.host.Click(*contacts.RowLabels[2]);
    ASSERT_EQ(run.ActiveName(), "Scheduling");
    run.host.Click(*run.tour.Screen(Topic::Scheduling).RowLabels[0]);
    ASSERT_EQ(run.ActiveName(), "Form6");
    EXPECT_EQ(run.tour.CurrentPanel, "GetContactsPanel");
    // 9600, not the 9615 that a click on the overview picture gives.
    EXPECT_EQ(contacts.Width(), 9600);
    EXPECT_EQ(run.FocusName(contacts), "GetCommand");
    EXPECT_TRUE(contacts.Highlight.Visible());
    EXPECT_TRUE(contacts.Named<ui::Image>("GetContactsImage").Showing());
    for (ui::Control* shown : std::initializer_list<ui::Control*>{&contacts.Named<ui::Label>("LayoutLabel"), &contacts.Named<ui::Label>("SynchLabel"),
                                                                  &contacts.Named<ui::Label>("ImportLabel")}) {
      EXPECT_TRUE(shown->Showing()) << shown->Name();
    }
    // All three detail pictures are hidden, not just the one that was opened.
    for (ui::Image* hidden : picture) EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_TRUE(contacts.StatusLine().Showing());
    // The same text as at first load, not OverviewStatus.
    EXPECT_EQ(contacts.StatusLine().Caption(), LoadedStatus);
  }
}

// ---------------------------------------------------------------------------
// The frame of the ten topic screens.

TEST(TopicFrame, EveryScreenIsLaidOutAsDesigned) {
  for (const ScreenFacts& s : Screens) {
    SCOPED_TRACE(s.screen);
    Session run(WizardLaunch);
    // As created, before anything else touches it.
    screens::TopicScreen& screen = run.tour.Screen(s.topic);
    EXPECT_EQ(screen.Name(), s.screen);
    EXPECT_EQ(screen.Caption(), "Orvel Wandrel");
    EXPECT_FALSE(screen.Visible());
    EXPECT_TRUE(screen.KeyPreview());
    EXPECT_EQ(screen.BackColor(), ui::colors::LightGrey);
    // The 9480 x 5925 client area plus the default frame's 6 and 25 pixels, at 15 twips each.
    EXPECT_EQ(screen.Width(), 9480 + 6 * 15);
    EXPECT_EQ(screen.Height(), 5925 + 25 * 15);

    auto* choose = Named<ui::Label>(screen, s.chooseLabel);
    ASSERT_NE(choose, nullptr) << s.chooseLabel;
    EXPECT_EQ(choose->Place(), (Rect{210, 465, 1860, 255}));
    EXPECT_EQ(choose->Caption(), "Choose a topic:");
    EXPECT_EQ(choose->GetStyle().font, ui::fonts::LargeBold);
    EXPECT_TRUE(choose->GetStyle().opaque);
    EXPECT_EQ(choose->GetStyle().backColor, ui::colors::LightGrey);
    EXPECT_TRUE(choose->Visible());

    // Counts buttons among the screen's direct children only.
    int buttons = 0;
    for (const auto& child : screen.Children()) buttons += child->GetKind() == ui::Control::Kind::Button;
    EXPECT_EQ(buttons, 11) << "ten row buttons and Close";

    for (int row = 1; row <= 10; ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      const RowFacts& r = Rows[row - 1];
      auto* button = Named<ui::Button>(screen, ButtonName(s, row));
      ASSERT_NE(button, nullptr) << ButtonName(s, row);
      EXPECT_EQ(button, screen.RowButtons[size_t(row - 1)]) << "the button the tour binds is the named one";
      EXPECT_EQ(button->Place(), (Rect{210, r.buttonTop, 210, 210}));
      // Row buttons have a single space as their caption, except Groups' row 1 button, which has
      // none.
      EXPECT_EQ(button->Caption(), s.topic == Topic::Groups && row == 1 ? "" : " ");
      EXPECT_EQ(button->GetFont(), ui::fonts::Small);
      EXPECT_TRUE(button->Visible());

      auto* label = Named<ui::Label>(screen, r.label);
      ASSERT_NE(label, nullptr) << r.label;
      EXPECT_EQ(label, screen.RowLabels[size_t(row - 1)]);
      const Size size = LabelSize(s, row);
      EXPECT_EQ(label->Place(), (Rect{500, r.labelTop, size.width, size.height}));
      EXPECT_EQ(label->Caption(), r.caption);
      const ui::Label::Style& style = label->GetStyle();
      EXPECT_EQ(style.font, ui::fonts::Large);
      EXPECT_TRUE(style.opaque);
      EXPECT_EQ(style.backColor, ui::colors::LightGrey);
      EXPECT_EQ(style.foreColor, ui::colors::Black);
      EXPECT_EQ(style.alignment, ui::Alignment::Left);
      EXPECT_TRUE(label->Visible());
    }

    auto* close = Named<ui::Button>(screen, "Command11");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Place(), (Rect{1170, 5325, 990, 360}));
    EXPECT_EQ(close->Caption(), "Close");
    EXPECT_EQ(close->GetFont(), ui::fonts::Small);

    const ui::Button* defaultButton = screen.DefaultButton();
    if (s.hasDefaultButton) {
      ASSERT_NE(defaultButton, nullptr);
      EXPECT_EQ(defaultButton->Name(), OwnButtonName(s));
    } else {
      EXPECT_EQ(defaultButton, nullptr);
    }

    auto* highlight = Named<ui::Shape>(screen, s.highlight);
    ASSERT_NE(highlight, nullptr) << s.highlight;
    EXPECT_EQ(highlight->Place(), s.highlightPlace);
    EXPECT_EQ(highlight->Visible(), s.highlightAtLoad);
    EXPECT_EQ(highlight->GetStyle().borderColor, ui::colors::Red);
    EXPECT_EQ(highlight->GetStyle().borderWidth, 1);
    EXPECT_FALSE(highlight->GetStyle().filled);
    // Drawn over its row's label wherever the two cross.
    const auto& children = screen.Children();
    // Finds a control's position in the child list; an earlier position means it is drawn in
    // front.
    const auto at = [&children](const ui::Control* c) {
      return std::find_if(children.begin(), children.end(), [c](const auto& p) { return p.get() == c; });
    };
    EXPECT_LT(at(highlight), at(screen.RowLabels[size_t(OwnRow(s) - 1)]));

    auto* panel = Named<ui::Panel>(screen, s.panel);
    ASSERT_NE(panel, nullptr) << s.panel;
    EXPECT_EQ(panel->Place(), (Rect{3345, 0, 6585, 6060}));
    EXPECT_EQ(panel->Visible(), s.panelAtLoad);
    EXPECT_EQ(panel->BackColor(), ui::colors::PaleYellow);

    auto* status = Named<ui::Label>(*panel, "ReturnStatus");
    ASSERT_NE(status, nullptr);
    // The panel's status label is the same object that StatusLine returns.
    EXPECT_EQ(status, &screen.StatusLine());
    EXPECT_EQ(status->Place(), (Rect{135, 150, 4605, 285}));
    EXPECT_EQ(status->Caption(), LoadedStatus);
    EXPECT_EQ(status->Visible(), s.statusAtLoad);
    EXPECT_EQ(status->GetStyle().font, ui::fonts::LargeBold);
    EXPECT_EQ(status->GetStyle().foreColor, ui::colors::Red);
    EXPECT_FALSE(status->GetStyle().opaque);
    EXPECT_EQ(status->GetStyle().alignment, ui::Alignment::Left);

    auto* title = Named<ui::Label>(*panel, s.title);
    ASSERT_NE(title, nullptr) << s.title;
    EXPECT_EQ(title, &screen.TitleLabel());
    EXPECT_EQ(title->Place(), s.titlePlace);
    // The title repeats the caption of the screen's own row.
    EXPECT_EQ(title->Caption(), Rows[OwnRow(s) - 1].caption);
    EXPECT_TRUE(title->Visible());
    EXPECT_EQ(title->GetStyle().font, ui::fonts::LargeBold);
    EXPECT_EQ(title->GetStyle().foreColor, ui::colors::Black);
    EXPECT_FALSE(title->GetStyle().opaque);
    EXPECT_EQ(title->GetStyle().alignment, ui::Alignment::Center);
    if (s.topic != Topic::Scheduling) {
      EXPECT_FALSE(title->OnClick) << "only the scheduling title is clickable";
    }
    EXPECT_FALSE(status->OnClick);

    // Entering makes the hidden highlight and panel visible; nothing hides them.
    Enter(run, s, "0", "0");
    EXPECT_TRUE(highlight->Visible());
    EXPECT_TRUE(panel->Visible());
  }
}

TEST(TopicFrame, TabFollowsEachScreensOrderAndEscStillEndsTheTour) {
  for (const ScreenFacts& s : Screens) {
    SCOPED_TRACE(s.screen);
    Session run(WizardLaunch);
    screens::TopicScreen& screen = Enter(run, s, "600", "400");
    // Focus starts on the own row's button, so the expected sequence starts from its place in the
    // cycle. n Tabs come back to it, and n Shift+Tabs go round the other way. For Envelopes, own
    // row 7 at index 6 of 11, the first Tab reaches "GroupsCommand".
    const std::vector<std::string> cycle = TabCycle(s);
    const auto own = std::find(cycle.begin(), cycle.end(), OwnButtonName(s));
    ASSERT_NE(own, cycle.end());
    const size_t start = size_t(own - cycle.begin());
    const size_t n = cycle.size();

    std::vector<std::string> forward, expectedForward, backward, expectedBackward;
    for (size_t i = 1; i <= n; ++i) {
      run.host.Key(ui::keys::Tab);
      forward.push_back(run.FocusName(screen));
      expectedForward.push_back(cycle[(start + i) % n]);
    }
    for (size_t i = 1; i <= n; ++i) {
      run.host.Key(ui::keys::Tab, ui::shift::Shift);
      backward.push_back(run.FocusName(screen));
      expectedBackward.push_back(cycle[(start + n - i) % n]);
    }
    EXPECT_EQ(forward, expectedForward);
    EXPECT_EQ(backward, expectedBackward);
    EXPECT_EQ(run.ActiveName(), s.screen) << "Tab presses nothing";

    // Key preview: Esc reaches the tour while "Close" holds the focus.
    for (size_t i = 0; i < n && run.FocusName(screen) != "Command11"; ++i) run.host.Key(ui::keys::Tab);
    run.host.Key(ui::keys::Escape);
    EXPECT_TRUE(run.host.Ended());
  }
}

TEST(TopicFrame, EnterPressesTheFocusedButtonWhereThereIsNoDefault) {
  Session run(WizardLaunch);
  // Scheduling has no default button. One Tab from its own row 3 button reaches row 4's
  // "Command7".
  screens::TopicScreen& scheduling = Enter(run, FactsOf(Topic::Scheduling), "0", "0");
  run.host.Key(ui::keys::Tab);
  ASSERT_EQ(run.FocusName(scheduling), "Command7");
  run.host.Key(ui::keys::Enter);
  // Enter pressed row 4, so the calendar screen took over and Scheduling was hidden.
  EXPECT_EQ(run.ActiveName(), "CalendarPanel");
  EXPECT_FALSE(scheduling.Visible());
}

TEST(TopicFrame, ADefaultButtonYieldsToAFocusedPushButton) {
  // With the focus moved to another row's button, Enter acts as a click on
  // that row, as on the platform: a focused push button takes Enter.
  Session run(WizardLaunch);
  // LookUp's own row 2 button is its default. One Tab moves the focus to row 3's "Command3", which
  // Enter then presses.
  screens::TopicScreen& lookUp = Enter(run, FactsOf(Topic::LookUp), "0", "0");
  run.host.Key(ui::keys::Tab);
  ASSERT_EQ(run.FocusName(lookUp), "Command3");
  run.host.Key(ui::keys::Enter);
  EXPECT_EQ(run.ActiveName(), "Scheduling");
  EXPECT_EQ(run.tour.CurrentPanel, "SchedulingPanel");
}

TEST(TopicFrame, TheOverlapOfRows3And4GoesToTheLabelInFront) {
  // The wide labels of rows 3 and 4 share the strip from 2010 to 2025.
  const struct Probe {
    int y;
    int row;  // 0: the one in front
  } probes[] = {{2009, 3}, {2010, 0}, {2017, 0}, {2024, 0}, {2025, 4}};
  for (const ScreenFacts& s : Screens) {
    // Only screens with wide labels overlap: a narrow row 3 label is 270 high and ends at 1920.
    if (!s.wideLabels) continue;
    for (const Probe& p : probes) {
      SCOPED_TRACE(std::string(s.screen) + " at y " + std::to_string(p.y));
      Session run(WizardLaunch);
      screens::TopicScreen& screen = Enter(run, s, "0", "0");
      // x 1500 lies inside both labels, which start at 500 and are 2775 wide.
      run.host.ClickAt(screen, {1500, p.y});
      // Inside the strip, the result depends on which label is in front on that screen: row 3
      // opens Scheduling, row 4 the calendar screen.
      const int row = p.row ? p.row : s.rowInFrontInStrip;
      EXPECT_EQ(run.ActiveName(), row == 3 ? "Scheduling" : "CalendarPanel");
    }
  }
}

}  // namespace
