// Moving between the topic screens, the detail switch and the ways out of
// the tour, driven as a user drives them: clicks on controls and points, keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "screens/cover.h"
#include "screens/topic_screen.h"
#include "tour/tour.h"
#include "ui/headless_host.h"
#include "ui/keys.h"

namespace {

using screens::Info;
using screens::Topic;
using screens::TopicScreen;

// Status-line captions are compared as whole strings. EntryStatus and LaidOutStatus differ only in
// "the" versus "an". The tests expect LaidOutStatus on the contacts screen and EntryStatus on
// every other topic screen after it is entered.
constexpr const char* EntryStatus = "Click the information box for details.";
constexpr const char* LaidOutStatus = "Click an information box for details.";
constexpr const char* DetailStatus = "Click the picture to go back";
// The one message a run started with the setup-wizard argument must show when it ends; a plain
// start shows none.
constexpr const char* HintTitle = "Orvel";
constexpr const char* HintText = "When you want to return to it, you'll find the Wandrel under Help.";

// The tests treat this order as row order: AllTopics[row - 1] is taken as the topic a row leads
// to, so reordering it changes which screen the Enter-after-Tab test expects.
constexpr Topic AllTopics[] = {Topic::GetContacts, Topic::LookUp,    Topic::Scheduling, Topic::Calendar, Topic::Writing,
                               Topic::Reports,     Topic::Envelopes, Topic::Groups,     Topic::Email,    Topic::Help};

// The screen name is both the expected entry of ShownTopicScreens and the text in trace messages,
// e.g. "Form6" for the contacts screen and "CalendarPanel" for the calendar screen.
const char* Name(Topic topic) { return Info(topic).screen; }

// Turns a form change into the word written to the log; a value outside the listed ones falls
// through to "?".
std::string ChangeName(ui::FormChange change) {
  switch (change) {
    case ui::FormChange::Shown: return "shown";
    case ui::FormChange::Hidden: return "hidden";
    case ui::FormChange::Moved: return "moved";
    case ui::FormChange::Resized: return "resized";
    case ui::FormChange::Focus: return "focus";
  }
  return "?";
}

// Writes down every change a user could see, so that "nothing happens" is
// checked as such, and whether the return hint came before the end.
class RecordingHost : public ui::HeadlessHost {
 public:
  // Each entry reads "FormName change" or "FormName.ControlName". The tests clear it just before
  // the action under test and expect it empty afterwards when nothing should be seen.
  std::vector<std::string> changes;
  // One entry per message shown, true when the host had not yet ended at that moment.
  std::vector<bool> hintBeforeEnd;

  // Records the change first, then forwards to the base class so the host still tracks visibility
  // and focus as before.
  void FormChanged(ui::Form& form, ui::FormChange change) override {
    changes.push_back(form.Name() + " " + ChangeName(change));
    HeadlessHost::FormChanged(form, change);
  }
  void ControlChanged(ui::Control& control) override {
    const ui::Form* form = control.OwnerForm();
    // A control without an owner form is logged under "?" rather than skipped, so it still breaks
    // an expected empty log.
    changes.push_back((form ? form->Name() : std::string("?")) + "." + control.Name());
  }
  void ShowMessage(const std::string& title, const std::string& text) override {
    // Ended() is read before the base call, so the entry says whether the end had already happened
    // when the message was raised.
    hintBeforeEnd.push_back(!Ended());
    HeadlessHost::ShowMessage(title, text);
  }
};

// "(none)" when no control holds the focus, so an empty focus compares as a plain string too.
std::string FocusName(const ui::Form& form) { return form.Focused() ? form.Focused()->Name() : "(none)"; }

// Reduces the host's messages to title/text pairs so whole lists can be compared with EXPECT_EQ.
std::vector<std::pair<std::string, std::string>> Hints(const RecordingHost& host) {
  std::vector<std::pair<std::string, std::string>> hints;
  for (const auto& m : host.Messages()) hints.emplace_back(m.title, m.text);
  return hints;
}

// Empty for a plain start, exactly one pair after the setup wizard, matching the single hint the
// end must show.
std::vector<std::pair<std::string, std::string>> ExpectedHints(bool wizard) {
  if (!wizard) return {};
  return {{HintTitle, HintText}};
}

// One run of the program.
struct Session {
  // The host is declared before the tour, so it is constructed first and the tour is built with a
  // host that already exists.
  RecordingHost host;
  tour::Tour tour{host};

  // Separator and argument are set before Main so start-up sees them. A wizard start opens on the
  // welcome screen with CurrentPanel "none" and no topic screen made. A plain start opens with
  // only the contacts screen, Form6, in existence.
  explicit Session(bool wizard = false, const std::string& separator = ".") {
    host.decimalSeparator = separator;
    if (wizard) host.argumentText = "FromDBSetupWiz";
    tour.Main();
  }

  // The topic screens that are up, by name.
  std::vector<std::string> ShownTopicScreens() {
    // Results come in AllTopics order, so an expected one-element vector matches only when exactly
    // that screen is up.
    std::vector<std::string> shown;
    for (Topic t : AllTopics) {
      // Exists is checked first, so visibility is asked only of screens that have already been
      // made.
      if (tour.Exists(t) && tour.Screen(t).Visible()) shown.push_back(Name(t));
    }
    return shown;
  }

  // Used to check that an action made no new screen, by comparing the list before and after.
  std::vector<std::string> ExistingTopicScreens() const {
    std::vector<std::string> existing;
    for (Topic t : AllTopics) {
      if (tour.Exists(t)) existing.push_back(Name(t));
    }
    return existing;
  }

  // Walks to a topic screen by the rows, from the welcome screen or the
  // contacts screen where the tour opens.
  TopicScreen& GoTo(Topic topic) {
    // On the welcome screen, Command11 is the button that leads to the contacts screen; Command1
    // there is Close.
    if (tour.CoverExists() && tour.Cover().Visible()) host.Click(tour.Cover().Command11);
    TopicScreen& contacts = tour.Screen(Topic::GetContacts);
    // Rows are numbered from 1 and the buttons are indexed from 0. For example, Writing is row 5,
    // so its button is RowButtons[4].
    if (topic != Topic::GetContacts) host.Click(*contacts.RowButtons[size_t(screens::Row(topic) - 1)]);
    TopicScreen& screen = tour.Screen(topic);
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void and this one returns a reference.
    EXPECT_TRUE(screen.Visible()) << Name(topic);
    return screen;
  }
};

// Places a user can drag a window to: negative, fractional, and numbers that
// need more than seven significant digits to come back unchanged.
struct Place {
  // Places are floats and compared exactly, so any loss when a position is stored or passed on,
  // with either decimal separator, fails the test.
  float left;
  float top;
};
// 12345.679 needs eight significant digits, and 16777215 is 2^24 - 1, the largest integer a float
// holds exactly below 2^24.
constexpr Place OddPlaces[] = {
    {-1234.5f, 987.25f}, {-2205.0f, -15.0f}, {12345.679f, 0.1f}, {-0.0625f, 16777215.0f}, {3.75f, -4500.5f},
};

// Covers 10 source screens × 9 targets × button or label, 180 fresh runs in all. n picks the place
// modulo 5 and the separator modulo 2. Over any ten consecutive runs, all ten pairs of place and
// separator occur.
TEST(Navigation, EveryRowLeadsToItsScreenAtThePlaceOfTheScreenLeft) {
  int n = 0;
  for (Topic from : AllTopics) {
    for (Topic to : AllTopics) {
      if (to == from) continue;
      for (bool viaLabel : {false, true}) {
        const Place place = OddPlaces[n % std::size(OddPlaces)];
        // Odd runs use a comma as the decimal separator, so moving screens must not depend on the
        // separator.
        const std::string separator = n % 2 ? "," : ".";
        ++n;
        SCOPED_TRACE(std::string(Name(from)) + " row " + std::to_string(screens::Row(to)) +
                     (viaLabel ? " label" : " button") + " at " + std::to_string(place.left) + ", " +
                     std::to_string(place.top) + " separator '" + separator + "'");
        Session run(false, separator);
        TopicScreen& source = run.GoTo(from);
        source.SetLeft(place.left);
        source.SetTop(place.top);
        const size_t row = size_t(screens::Row(to) - 1);
        // The cast gives both arms of the conditional one type, since a label and a button are
        // different control types.
        ui::Control& clicked = viaLabel ? static_cast<ui::Control&>(*source.RowLabels[row]) : *source.RowButtons[row];

        ASSERT_TRUE(run.host.Click(clicked));

        ASSERT_TRUE(run.tour.Exists(to));
        TopicScreen& target = run.tour.Screen(to);
        // CurrentPanel then holds the target's topic value, not a detail value.
        EXPECT_EQ(run.tour.CurrentPanel, Info(to).value);
        EXPECT_EQ(run.ShownTopicScreens(), std::vector<std::string>{Name(to)});
        EXPECT_FALSE(source.Visible());
        EXPECT_EQ(run.host.Active(), &target);
        EXPECT_EQ(target.Left(), place.left);
        EXPECT_EQ(target.Top(), place.top);
        // The target is moved to the source's place, while its width is expected at 9600 whatever
        // the source's width was.
        EXPECT_EQ(target.Width(), 9600.0f);
        EXPECT_EQ(FocusName(target), target.OwnButton().Name());
        EXPECT_TRUE(target.Highlight.Visible());
        EXPECT_TRUE(target.StatusLine().Showing());
        EXPECT_EQ(target.StatusLine().Caption(), to == Topic::GetContacts ? LaidOutStatus : EntryStatus);
        // The hidden source keeps its position; only the target is placed.
        EXPECT_EQ(source.Left(), place.left) << "the screen left keeps its place";
        EXPECT_EQ(source.Top(), place.top);
        EXPECT_FALSE(run.host.Ended());
      }
    }
  }
}

// Goes from contacts to letters by the row 5 label, moves letters, then returns by row 1. The
// contacts screen already exists and is shown again at the place letters was moved to.
TEST(Navigation, ThereAndBackShowsTheFirstScreenAgainAtTheSecondsPlace) {
  Session run;
  TopicScreen& contacts = run.tour.Screen(Topic::GetContacts);
  run.host.Click(*contacts.RowLabels[4]);  // "Writing letters"
  TopicScreen& letters = run.tour.Screen(Topic::Writing);
  letters.SetLeft(-300.5f);
  letters.SetTop(40.0f);
  run.host.Click(*letters.RowButtons[0]);
  EXPECT_EQ(run.ShownTopicScreens(), std::vector<std::string>{"Form6"});
  EXPECT_EQ(contacts.Left(), -300.5f);
  EXPECT_EQ(contacts.Top(), 40.0f);
  EXPECT_EQ(run.tour.CurrentPanel, "GetContactsPanel");
  EXPECT_EQ(contacts.Width(), 9600.0f);
}

// How an own row is used.
enum class Way { Button, Label, Enter, Title };

const char* WayName(Way way) {
  switch (way) {
    case Way::Button: return "button";
    case Way::Label: return "label";
    case Way::Enter: return "Enter";
    case Way::Title: return "title label";
  }
  return "?";
}

// A failed ASSERT here ends only this helper, not the calling test. The caller's later EXPECTs
// still run and report what state followed.
void Use(Session& run, TopicScreen& screen, Way way) {
  switch (way) {
    case Way::Button: ASSERT_TRUE(run.host.Click(screen.OwnButton())); break;
    case Way::Label: ASSERT_TRUE(run.host.Click(screen.OwnLabel())); break;
    // Enter goes to whichever screen is active, not to the screen passed in.
    case Way::Enter: ASSERT_TRUE(run.host.Key(ui::keys::Enter)); break;
    case Way::Title: ASSERT_TRUE(run.host.Click(screen.TitleLabel())); break;
  }
}

// Puts a screen into a detail view by a click on the box that opens it.
void OpenDetail(Session& run, TopicScreen& screen, const std::string& detail) {
  // The detail is looked up by its value in the screen's description, and the box named there is
  // clicked. A value the screen does not list stops the helper before any click.
  const auto& details = screen.Description().details;
  const auto it = std::find_if(details.begin(), details.end(), [&](const auto& d) { return d.value == detail; });
  ASSERT_NE(it, details.end()) << detail;
  ASSERT_TRUE(run.host.Click(screen.Named(it->box)));
  ASSERT_EQ(run.tour.CurrentPanel, detail);
}

// On each screen's overview, using its own row by each way keeps the topic value and makes no
// visible change. Title is tried only on scheduling, so there are 31 runs.
TEST(OwnRow, ChangesNothingInTheOverview) {
  for (Topic topic : AllTopics) {
    for (Way way : {Way::Button, Way::Label, Way::Enter, Way::Title}) {
      if (way == Way::Title && topic != Topic::Scheduling) continue;
      SCOPED_TRACE(std::string(Name(topic)) + " " + WayName(way));
      Session run;
      TopicScreen& screen = run.GoTo(topic);
      // The screen is moved before the log is cleared, so any re-placement by the own row would
      // show up as a "moved" entry.
      screen.SetLeft(-45.5f);
      run.host.changes.clear();
      Use(run, screen, way);
      EXPECT_EQ(run.tour.CurrentPanel, Info(topic).value);
      EXPECT_EQ(run.host.changes, std::vector<std::string>{});
      EXPECT_EQ(run.ShownTopicScreens(), std::vector<std::string>{Name(topic)});
    }
  }
}

// Per the table, the look-up detail is renamed to "LookUpPanel" by all three ways. The calendar
// view is renamed to "CalendarPanel" only by the label, and every other detail value stays as it
// was. In no case is any change logged.
TEST(OwnRow, InTheDetailViewOnlyRenamesTheTopicWhereItDoesAnything) {
  // What CurrentPanel holds afterwards, written out per screen; the contacts
  // screen's import and synchronise views are the only ones that change what
  // is seen, and are checked on their own below.
  struct Case {
    Topic topic;
    const char* detail;
    const char* afterButton;
    const char* afterLabel;
    const char* afterEnter;
  } cases[] = {
      {Topic::GetContacts, "LayoutPanel", "LayoutPanel", "LayoutPanel", "LayoutPanel"},
      {Topic::LookUp, "LookUpDialog", "LookUpPanel", "LookUpPanel", "LookUpPanel"},
      {Topic::Scheduling, "SchedulingDialogPanel", "SchedulingDialogPanel", "SchedulingDialogPanel",
       "SchedulingDialogPanel"},
      {Topic::Calendar, "CalendarView", "CalendarView", "CalendarPanel", "CalendarView"},
      {Topic::Writing, "LetterPanel", "LetterPanel", "LetterPanel", "LetterPanel"},
      {Topic::Reports, "ReportsSample", "ReportsSample", "ReportsSample", "ReportsSample"},
      {Topic::Envelopes, "AddressBook", "AddressBook", "AddressBook", "AddressBook"},
      {Topic::Groups, "GroupsWindow", "GroupsWindow", "GroupsWindow", "GroupsWindow"},
      {Topic::Email, "EmailWindow", "EmailWindow", "EmailWindow", "EmailWindow"},
      {Topic::Help, "HelpTopics", "HelpTopics", "HelpTopics", "HelpTopics"},
  };
  for (const Case& c : cases) {
    for (Way way : {Way::Button, Way::Label, Way::Enter}) {
      SCOPED_TRACE(std::string(Name(c.topic)) + " " + WayName(way) + " from " + c.detail);
      Session run;
      TopicScreen& screen = run.GoTo(c.topic);
      OpenDetail(run, screen, c.detail);
      run.host.changes.clear();
      Use(run, screen, way);
      // Picks the column for the way used; Enter shares neither the button's nor the label's
      // column by rule, only by what the table lists.
      const char* expected = way == Way::Button ? c.afterButton : way == Way::Label ? c.afterLabel : c.afterEnter;
      EXPECT_EQ(run.tour.CurrentPanel, expected);
      EXPECT_EQ(run.host.changes, std::vector<std::string>{}) << "a topic value opens no view";
    }
  }
}

// CurrentPanel is set directly, without opening a view. The title label renames
// "SchedulingDialogPanel" to "SchedulingPanel" and leaves "SchedulingPanel" as it is, with nothing
// logged either way.
TEST(OwnRow, SchedulingTitleActsAsARenamingOwnRow) {
  struct Case {
    const char* stored;
    const char* after;
  } cases[] = {{"SchedulingPanel", "SchedulingPanel"}, {"SchedulingDialogPanel", "SchedulingPanel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Session run;
    TopicScreen& screen = run.GoTo(Topic::Scheduling);
    EXPECT_EQ(screen.TitleLabel().Name(), "Label4");
    EXPECT_EQ(screen.TitleLabel().Caption(), "Scheduling activities");
    run.tour.CurrentPanel = c.stored;
    run.host.changes.clear();
    Use(run, screen, Way::Title);
    EXPECT_EQ(run.tour.CurrentPanel, c.after);
    EXPECT_EQ(run.host.changes, std::vector<std::string>{});
  }
}

// From the contacts screen's import or synchronise view, each way of using the own row restores
// the overview in place. The focus lands on GetCommand, the three row labels and image show, and
// both popups and their captions are hidden.
TEST(OwnRow, ContactsImportAndSynchViewsComeBackToTheOverviewInPlace) {
  for (const char* detail : {"ImportPanel", "SynchPanel"}) {
    for (Way way : {Way::Button, Way::Label, Way::Enter}) {
      SCOPED_TRACE(std::string(detail) + " " + WayName(way));
      Session run;
      // A plain start opens on this screen, so no GoTo is needed.
      screens::TopicScreen& f = run.tour.Form6();
      f.SetLeft(-700.25f);
      f.SetTop(12.5f);
      OpenDetail(run, f, detail);
      Use(run, f, way);
      EXPECT_EQ(run.tour.CurrentPanel, "GetContactsPanel");
      EXPECT_EQ(run.ShownTopicScreens(), std::vector<std::string>{"Form6"});
      EXPECT_EQ(f.Left(), -700.25f);
      EXPECT_EQ(f.Top(), 12.5f);
      EXPECT_EQ(f.Width(), 9600.0f);
      EXPECT_EQ(FocusName(f), "GetCommand");
      EXPECT_TRUE(f.Named<ui::Image>("GetContactsImage").Showing());
      EXPECT_TRUE(f.Named<ui::Label>("LayoutLabel").Showing());
      EXPECT_TRUE(f.Named<ui::Label>("ImportLabel").Showing());
      EXPECT_TRUE(f.Named<ui::Label>("SynchLabel").Showing());
      EXPECT_FALSE(f.Named<ui::Image>("ImportPopupMenu").Visible());
      EXPECT_FALSE(f.Named<ui::Image>("SynchMenuPopup").Visible());
      EXPECT_FALSE(f.Named<ui::Label>("ImportTextLabel").Visible());
      EXPECT_FALSE(f.Named<ui::Label>("SynchCaption").Visible());
      EXPECT_EQ(f.StatusLine().Caption(), LaidOutStatus);
      // A second use finds the topic value and does nothing.
      run.host.changes.clear();
      Use(run, f, way);
      EXPECT_EQ(run.host.changes, std::vector<std::string>{});
    }
  }
}

// Scheduling has no default button, while every other screen's default is its own button. Enter
// right after entry leaves the topic value and the log unchanged on every screen.
TEST(Enter, RightAfterEntryChangesNothingOnAnyScreen) {
  for (Topic topic : AllTopics) {
    SCOPED_TRACE(Name(topic));
    Session run;
    TopicScreen& screen = run.GoTo(topic);
    EXPECT_EQ(screen.DefaultButton(), topic == Topic::Scheduling ? nullptr : &screen.OwnButton());
    run.host.changes.clear();
    run.host.Key(ui::keys::Enter);
    EXPECT_EQ(run.tour.CurrentPanel, Info(topic).value);
    EXPECT_EQ(run.host.changes, std::vector<std::string>{});
  }
}

// On scheduling, one Tab moves the focus to row 4's button and Enter presses it, since no default
// button takes the key. The calendar screen opens at scheduling's place.
TEST(Enter, OnTheSchedulingScreenPressesTheFocusedButton) {
  Session run;
  TopicScreen& scheduling = run.GoTo(Topic::Scheduling);
  scheduling.SetLeft(-15.5f);
  run.host.Key(ui::keys::Tab);
  ASSERT_EQ(FocusName(scheduling), "Command7");  // row 4
  run.host.Key(ui::keys::Enter);
  EXPECT_EQ(run.tour.CurrentPanel, "CalendarPanel");
  EXPECT_EQ(run.ShownTopicScreens(), std::vector<std::string>{"CalendarPanel"});
  EXPECT_EQ(run.tour.Screen(Topic::Calendar).Left(), -15.5f);
}

TEST(Enter, AfterTabActsAsAClickOnTheFocusedRow) {
  for (Topic topic : AllTopics) {
    SCOPED_TRACE(Name(topic));
    Session run;
    TopicScreen& screen = run.GoTo(topic);
    screen.SetLeft(1000.5f);
    screen.SetTop(-20.0f);
    // Tab on until another row's button holds the focus ("Close" comes first
    // on the help screen).
    int row = 0;
    // The loop stops at the first row button, other than the screen's own, that takes the focus.
    // The bound of 12 Tabs keeps a screen with no such stop from looping forever; the ASSERT then
    // reports it.
    for (int i = 0; i < 12 && row == 0; ++i) {
      run.host.Key(ui::keys::Tab);
      for (int r = 1; r <= screens::TopicCount; ++r) {
        if (screen.Focused() == screen.RowButtons[size_t(r - 1)] && r != screens::Row(topic)) row = r;
      }
    }
    ASSERT_NE(row, 0);
    // Relies on AllTopics being in row order.
    const Topic target = AllTopics[row - 1];
    run.host.Key(ui::keys::Enter);
    EXPECT_EQ(run.tour.CurrentPanel, Info(target).value) << "row " << row;
    EXPECT_EQ(run.ShownTopicScreens(), std::vector<std::string>{Name(target)});
    EXPECT_EQ(run.tour.Screen(target).Left(), 1000.5f);
    EXPECT_EQ(run.tour.Screen(target).Top(), -20.0f);
  }
}

// ShowDetailView acts only on a known detail value. Topic values, "none" on the welcome screen,
// and strings that differ from a detail value by case, a blank, a missing letter or emptiness
// leave everything as it was and make no screen.
TEST(DetailSwitch, ATopicValueOrNoneChangesNothing) {
  for (Topic topic : AllTopics) {
    SCOPED_TRACE(Name(topic));
    Session run;
    TopicScreen& screen = run.GoTo(topic);
    // Moving the focus off the own button lets a focus reset show as a difference.
    run.host.Key(ui::keys::Tab);  // the focus somewhere other than home
    const std::string focus = FocusName(screen);
    const auto existing = run.ExistingTopicScreens();
    run.host.changes.clear();
    run.tour.ShowDetailView();
    EXPECT_EQ(run.tour.CurrentPanel, Info(topic).value);
    EXPECT_EQ(run.host.changes, std::vector<std::string>{});
    EXPECT_EQ(FocusName(screen), focus);
    EXPECT_EQ(run.ExistingTopicScreens(), existing) << "no screen comes into being";
  }
  {
    SCOPED_TRACE("none, on the welcome screen");
    Session run(true);
    ASSERT_EQ(run.tour.CurrentPanel, "none");
    run.host.changes.clear();
    run.tour.ShowDetailView();
    EXPECT_EQ(run.tour.CurrentPanel, "none");
    EXPECT_EQ(run.host.changes, std::vector<std::string>{});
    EXPECT_EQ(run.ExistingTopicScreens(), std::vector<std::string>{});
  }
  // Whole text, case and blanks included.
  for (const char* value : {"none", "synchpanel", "SynchPanel ", " LookUpDialog", "HelpTopic", ""}) {
    SCOPED_TRACE(std::string("'") + value + "' on the contacts screen");
    Session run;
    run.tour.CurrentPanel = value;
    run.host.changes.clear();
    run.tour.ShowDetailView();
    EXPECT_EQ(run.tour.CurrentPanel, value);
    EXPECT_EQ(run.host.changes, std::vector<std::string>{});
    EXPECT_EQ(run.ExistingTopicScreens(), std::vector<std::string>{"Form6"});
  }
}

// Each detail value, set directly and switched to, puts DetailStatus on the status line and shows
// it. Where showsStatusLine is true the line is hidden first, so the switch itself must show it.
TEST(DetailSwitch, EveryDetailViewTellsHowToGoBack) {
  struct Case {
    const char* value;
    Topic topic;
    bool showsStatusLine;  // the others rely on it being visible already
  } cases[] = {
      {"SynchPanel", Topic::GetContacts, false},
      {"ImportPanel", Topic::GetContacts, false},
      {"LayoutPanel", Topic::GetContacts, false},
      {"LookUpDialog", Topic::LookUp, false},
      {"SchedulingDialogPanel", Topic::Scheduling, false},
      {"CalendarView", Topic::Calendar, true},
      {"LetterPanel", Topic::Writing, true},
      {"EmailWindow", Topic::Email, true},
      {"ReportsSample", Topic::Reports, true},
      {"AddressBook", Topic::Envelopes, true},
      {"GroupsWindow", Topic::Groups, true},
      {"HelpTopics", Topic::Help, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Session run;
    TopicScreen& screen = run.GoTo(c.topic);
    run.host.Key(ui::keys::Tab);
    const std::string focusBefore = FocusName(screen);
    // The Tab must have moved the focus off the own button, or keeping the focus could not be told
    // from resetting it.
    ASSERT_NE(focusBefore, screen.OwnButton().Name());
    if (c.showsStatusLine) screen.StatusLine().Hide();
    run.tour.CurrentPanel = c.value;
    run.tour.ShowDetailView();
    EXPECT_EQ(screen.StatusLine().Caption(), DetailStatus);
    EXPECT_TRUE(screen.StatusLine().Showing());
    EXPECT_EQ(run.tour.CurrentPanel, c.value);
    // Only the scheduling switch moves the focus, to SchedulingCommand; every other detail view
    // leaves it where the Tab put it.
    EXPECT_EQ(FocusName(screen), c.topic == Topic::Scheduling ? "SchedulingCommand" : focusBefore);
    EXPECT_EQ(run.ShownTopicScreens(), std::vector<std::string>{Name(c.topic)});
  }
}

// The ways out: every window that can be up, and whether the run came from
// the setup wizard.
struct Exit : ::testing::Test {
  // Null for the welcome screen.
  static std::vector<const Topic*> Screens() {
    // 11 entries: the welcome screen first, then each topic. The pointers refer into AllTopics,
    // which has static storage, so they stay valid.
    std::vector<const Topic*> screens{nullptr};
    for (const Topic& t : AllTopics) screens.push_back(&t);
    return screens;
  }
  static std::string Trace(const Topic* topic, bool wizard) {
    return std::string(topic ? Name(*topic) : "Cover") + (wizard ? " after the setup wizard" : " plain start");
  }
  static ui::Form& Bring(Session& run, const Topic* topic) {
    if (!topic) return run.tour.Cover();
    return run.GoTo(*topic);
  }
  // The wizard run must show exactly one hint, raised before the end; a plain run must show none.
  static void ExpectEndedLikeClose(const Session& run, bool wizard) {
    EXPECT_TRUE(run.host.Ended());
    EXPECT_EQ(Hints(run.host), ExpectedHints(wizard));
    EXPECT_EQ(run.host.hintBeforeEnd, std::vector<bool>(wizard ? 1 : 0, true)) << "the hint comes first";
  }
};

// Close is Command11 on a topic screen but Command1 on the welcome screen. Runs 21 cases, since
// the welcome screen is tried only after the wizard.
TEST_F(Exit, CloseEndsTheTourWithTheHintOnlyAfterTheSetupWizard) {
  for (bool wizard : {false, true}) {
    for (const Topic* topic : Screens()) {
      if (!topic && !wizard) continue;  // the welcome screen is never up then
      SCOPED_TRACE(Trace(topic, wizard));
      Session run(wizard);
      ui::Form& form = Bring(run, topic);
      ui::Button& close = topic ? static_cast<TopicScreen&>(form).Command11 : run.tour.Cover().Command1;
      EXPECT_EQ(close.Caption(), "Close");
      ASSERT_TRUE(run.host.Click(close));
      ExpectEndedLikeClose(run, wizard);
      EXPECT_TRUE(form.Visible()) << "the program ends with its window up";
    }
  }
}

// 100 runs. The shift index is n mod 5 and the Tab count n mod 4, so any 20 consecutive runs meet
// every pair of shift state and Tab count.
TEST_F(Exit, EscEndsTheTourOnEveryTopicScreenInAnyShiftStateAndFocus) {
  const int shifts[] = {ui::shift::None, ui::shift::Shift, ui::shift::Ctrl, ui::shift::Alt,
                        ui::shift::Shift | ui::shift::Ctrl | ui::shift::Alt};
  int n = 0;
  for (bool wizard : {false, true}) {
    for (Topic topic : AllTopics) {
      for (int shift : shifts) {
        const int tabs = n++ % 4;
        SCOPED_TRACE(Trace(&topic, wizard) + " shift " + std::to_string(shift) + " tabs " + std::to_string(tabs));
        Session run(wizard);
        run.GoTo(topic);
        for (int i = 0; i < tabs; ++i) run.host.Key(ui::keys::Tab);
        // Checked before Esc so the end can only come from the key.
        ASSERT_FALSE(run.host.Ended());
        run.host.Key(ui::keys::Escape, shift);
        ExpectEndedLikeClose(run, wizard);
      }
    }
  }
}

// After the wizard, Esc on the welcome screen neither ends the run nor shows a hint, whichever of
// its two buttons holds the focus.
TEST_F(Exit, EscOnTheWelcomeScreenDoesNothing) {
  for (int tabs : {0, 1}) {
    for (int shift : {ui::shift::None, ui::shift::Shift, ui::shift::Ctrl, ui::shift::Alt}) {
      SCOPED_TRACE("shift " + std::to_string(shift) + " tabs " + std::to_string(tabs));
      Session run(true);
      screens::Cover& cover = run.tour.Cover();
      for (int i = 0; i < tabs; ++i) run.host.Key(ui::keys::Tab);
      EXPECT_EQ(FocusName(cover), tabs ? "Command1" : "Command11");
      run.host.changes.clear();
      run.host.Key(ui::keys::Escape, shift);
      EXPECT_FALSE(run.host.Ended());
      EXPECT_EQ(Hints(run.host), ExpectedHints(false));
      EXPECT_EQ(run.host.changes, std::vector<std::string>{});
      EXPECT_TRUE(cover.Visible());
      EXPECT_EQ(run.tour.CurrentPanel, "none");
    }
  }
}

// Tab, Enter and unrelated key codes reach the welcome and topic screens as usual rather than
// being taken as a way out.
TEST_F(Exit, OtherKeysAreNotSwallowed) {
  {
    SCOPED_TRACE("welcome screen: Tab, then Enter on the focused button");
    Session run(true);
    screens::Cover& cover = run.tour.Cover();
    run.host.Key(ui::keys::Tab);
    EXPECT_EQ(FocusName(cover), "Command1");
    // Two Tabs bring the focus back round to Command11, so Enter here opens the contacts screen.
    run.host.Key(ui::keys::Tab);
    EXPECT_EQ(FocusName(cover), "Command11");
    run.host.Key(ui::keys::Enter);
    EXPECT_EQ(run.ShownTopicScreens(), std::vector<std::string>{"Form6"});
    EXPECT_FALSE(cover.Visible());
    EXPECT_FALSE(run.host.Ended());
  }
  {
    SCOPED_TRACE("welcome screen: Enter on Close");
    Session run(true);
    run.host.Key(ui::keys::Tab);
    // One Tab puts the focus on Close, so Enter ends the run, with the wizard hint.
    run.host.Key(ui::keys::Enter);
    ExpectEndedLikeClose(run, true);
  }
  for (Topic topic : AllTopics) {
    SCOPED_TRACE(std::string(Name(topic)) + ": Tab and Shift+Tab move the focus, other keys pass");
    Session run(true);
    TopicScreen& screen = run.GoTo(topic);
    const auto& order = screen.TabOrder();
    const auto home = std::find(order.begin(), order.end(), &screen.OwnButton());
    ASSERT_NE(home, order.end());
    // If the own button is last in the tab order, the next focus wraps to the first entry.
    const ui::Button* next = home + 1 == order.end() ? order.front() : *(home + 1);
    for (int key : {int('A'), 0x73 /* F4 */, 0x1C /* one below Esc */, 0x11B /* Esc's code in a wider field */}) {
      run.host.Key(key);
    }
    run.host.Key(ui::keys::Tab);
    EXPECT_EQ(FocusName(screen), next->Name());
    run.host.Key(ui::keys::Tab, ui::shift::Shift);
    EXPECT_EQ(FocusName(screen), screen.OwnButton().Name());
    EXPECT_FALSE(run.host.Ended());
    // A wizard run, yet no hint is expected, because none of these keys may end it.
    EXPECT_EQ(Hints(run.host), ExpectedHints(false));
  }
  {
    SCOPED_TRACE("contacts screen: Enter presses the own row in the synchronise view");
    Session run;
    screens::TopicScreen& f = run.tour.Form6();
    // Clicking SynchLabel opens the synchronise view, where Enter uses the own row and returns to
    // the overview.
    run.host.Click(f.Named<ui::Label>("SynchLabel"));
    run.host.Key(ui::keys::Enter);
    EXPECT_EQ(run.tour.CurrentPanel, "GetContactsPanel");
    EXPECT_TRUE(f.Named<ui::Label>("SynchLabel").Showing());
  }
}

// RequestClose on any window that can be up must end the run exactly as Close does, hint and order
// included.
TEST_F(Exit, ClosingAnyShownWindowEndsTheTourAsCloseDoes) {
  for (bool wizard : {false, true}) {
    for (const Topic* topic : Screens()) {
      if (!topic && !wizard) continue;
      SCOPED_TRACE(Trace(topic, wizard));
      Session run(wizard);
      ui::Form& form = Bring(run, topic);
      ASSERT_TRUE(form.Visible());
      form.RequestClose();
      ExpectEndedLikeClose(run, wizard);
    }
  }
}

// After Esc ends the run, clicks, clicks at a point and keys all report false and log nothing. The
// topic value stays, and a second Esc shows no further hint.
TEST_F(Exit, NothingRespondsAfterTheEnd) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "after the setup wizard" : "plain start");
    Session run(wizard);
    TopicScreen& screen = run.GoTo(Topic::LookUp);
    run.host.Key(ui::keys::Escape);
    ASSERT_TRUE(run.host.Ended());
    run.host.changes.clear();
    EXPECT_FALSE(run.host.Click(*screen.RowButtons[0]));
    EXPECT_FALSE(run.host.Click(screen.Command11));
    EXPECT_FALSE(run.host.ClickAt(screen, {300, 1000}));
    EXPECT_FALSE(run.host.Key(ui::keys::Escape));
    EXPECT_FALSE(run.host.Key(ui::keys::Tab));
    EXPECT_FALSE(run.host.Key(ui::keys::Enter));
    EXPECT_EQ(run.host.changes, std::vector<std::string>{});
    EXPECT_EQ(run.tour.CurrentPanel, "LookUpPanel");
    EXPECT_EQ(Hints(run.host), ExpectedHints(wizard)) << "one hint, however often the user tries";
  }
}

// Closing the window after Close has ended the wizard run must not raise the hint a second time.
TEST_F(Exit, ClosingAWindowAfterTheEndShowsNoSecondHint) {
  Session run(true);
  TopicScreen& screen = run.GoTo(Topic::LookUp);
  ASSERT_TRUE(run.host.Click(screen.Command11));
  ASSERT_TRUE(run.host.Ended());
  screen.RequestClose();
  EXPECT_EQ(Hints(run.host), ExpectedHints(true));
}

}  // namespace
