// The routines of every topic screen, step by step in their order: entering
// the screen, its detail switch and its overview routine. A host writes down
// every change as it happens; a step that changes nothing leaves no trace,
// so each start is chosen for as many steps as possible to show.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "screens/cover.h"
#include "screens/topic_screen.h"
#include "topic_screen_facts.h"
#include "tour/tour.h"
#include "ui/headless_host.h"
#include "ui/keys.h"

namespace {

using screens::Info;
using screens::Topic;
using screens::TopicScreen;
using Steps = std::vector<std::string>;

// Writes each change with the new state of what changed: "X shown",
// "X hidden", a label's new text, and of a window its place, width,
// visibility and focus. Changes of the window under watch go unnamed.
class StepHost : public ui::HeadlessHost {
 public:
  Steps steps;

  void Watch(tour::Tour& tour, const ui::Form& subject) {
    subject_ = &subject;
    controls_.clear();
    forms_.clear();
    if (tour.CoverExists()) Remember(tour.Cover());
    for (const screens::TopicInfo& t : screens::Topics) {
      if (tour.Exists(t.topic)) Remember(tour.Screen(t.topic));
    }
    steps.clear();
  }

  void FormChanged(ui::Form& form, ui::FormChange change) override {
    HeadlessHost::FormChanged(form, change);
    Window& was = forms_[&form];
    const std::string who = &form == subject_ ? "window " : form.Name() + " window ";
    switch (change) {
      case ui::FormChange::Shown:
      case ui::FormChange::Hidden: steps.push_back(who + (form.Visible() ? "shown" : "hidden")); break;
      case ui::FormChange::Moved:
        if (form.Left() != was.left) steps.push_back(who + "left " + Number(form.Left()));
        if (form.Top() != was.top) steps.push_back(who + "top " + Number(form.Top()));
        break;
      case ui::FormChange::Resized: steps.push_back(who + "width " + Number(form.Width())); break;
      case ui::FormChange::Focus: steps.push_back(who + "focus " + form.Focused()->Name()); break;
    }
    was = Window{form.Left(), form.Top()};
  }

  void ControlChanged(ui::Control& control) override {
    Seen& was = controls_[&control];
    const ui::Form* form = control.OwnerForm();
    const std::string who = (form == subject_ ? "" : form->Name() + " ") + control.Name();
    if (control.Visible() != was.visible) steps.push_back(who + (control.Visible() ? " shown" : " hidden"));
    if (auto* label = dynamic_cast<const ui::Label*>(&control); label && label->Caption() != was.caption) {
      steps.push_back(who + " \"" + label->Caption() + "\"");
    }
    was = Remembered(control);
  }

 private:
  struct Seen {
    bool visible = false;
    std::string caption;
  };
  struct Window {
    float left = 0;
    float top = 0;
  };

  static std::string Number(float twips) {
    std::ostringstream out;
    out << twips;
    return out.str();
  }
  static Seen Remembered(const ui::Control& c) {
    const auto* label = dynamic_cast<const ui::Label*>(&c);
    return {c.Visible(), label ? label->Caption() : ""};
  }
  void Remember(const ui::Container& container) {
    for (const auto& child : container.Children()) {
      controls_[child.get()] = Remembered(*child);
      if (auto* panel = dynamic_cast<const ui::Panel*>(child.get())) Remember(*panel);
    }
  }
  void Remember(ui::Form& form) {
    forms_[&form] = Window{form.Left(), form.Top()};
    Remember(static_cast<const ui::Container&>(form));
  }

  const ui::Form* subject_ = nullptr;
  std::map<const ui::Control*, Seen> controls_;
  std::map<const ui::Form*, Window> forms_;
};

Steps Join(std::initializer_list<Steps> parts) {
  Steps all;
  for (const Steps& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
Steps Shown(std::initializer_list<const char*> names) {
  Steps steps;
  for (const char* name : names) steps.push_back(std::string(name) + " shown");
  return steps;
}
Steps Hidden(std::initializer_list<const char*> names) {
  Steps steps;
  for (const char* name : names) steps.push_back(std::string(name) + " hidden");
  return steps;
}
Steps Status(const char* text) { return {std::string("ReturnStatus \"") + text + "\""}; }
Steps Focus(const char* button) { return {std::string("window focus ") + button}; }
Steps Width(const char* twips) { return {std::string("window width ") + twips}; }
// Every entry below hands over this place.
constexpr const char* EntryLeft = "-1234.5";
constexpr const char* EntryTop = "321.25";
// Width, place and show, in that order.
const Steps WindowUp = {"window width 9600", "window left -1234.5", "window top 321.25", "window shown"};

using facts::DetailStatus;
using facts::OverviewStatus;

struct DetailSteps {
  const char* value;
  Steps there;  // the detail switch, from the overview after entry
  Steps back;   // then the overview routine, by a click on the detail picture
};

struct Routines {
  Topic topic;
  // The detail view the screen shows, hidden, before it is first entered:
  // as it would be left, with the highlight and width still as created.
  const char* leftIn;
  Steps entry;
  std::vector<DetailSteps> details;
};

// Seven screens take the same steps over their own names: the entry shows
// the overview in its order, then the overview routine hides the detail
// view in its order; the detail switch and the overview routine run the two
// lists the other way round. Their detail views have already shown the
// status line, so entering shows no step for it.
struct AlikeScreen {
  Topic topic;
  const char* detail;
  const char* highlight;  // hidden when the screen is created, if it is
  const char* ownButton;
  std::initializer_list<const char*> overview;
  std::initializer_list<const char*> detailSet;
};

Routines Alike(const AlikeScreen& a) {
  return {a.topic,
          a.detail,
          Join({a.highlight ? Shown({a.highlight}) : Steps{}, WindowUp, Focus(a.ownButton), Shown(a.overview),
                Status(OverviewStatus), Hidden(a.detailSet)}),
          {{a.detail, Join({Hidden(a.overview), Shown(a.detailSet), Status(DetailStatus)}),
            Join({Shown(a.overview), Hidden(a.detailSet), Status(OverviewStatus)})}}};
}

// clang-format off
const AlikeScreen AlikeScreens[] = {
    {Topic::Calendar, "CalendarView", "CalendarPanelHighlight", "CalendarPanelCommand",
     {"CalendarMenuImage", "CalendarLabel", "CalendarLabelShadow", "CalendarLabelShape"},
     {"DailyCalendar", "DailyCalendarLabel", "DailyCalendarLabelShadow", "DailyCalendarShape", "DailyOptionsLabel",
      "DailyOptionsLabelShadow", "DailyOptionsShape"}},
    {Topic::Writing, "LetterPanel", nullptr, "WritingPanelCommand",
     {"LetterMenuImage", "LetterMenuLabel", "LetterMenuShadow", "LetterMenuShape"},
     {"LetterImage", "LetterLabel", "LetterShadow", "LetterShape"}},
    {Topic::Reports, "ReportsSample", nullptr, "ReportsCommand",
     {"ReportsMenu", "ReportsMenuLabel", "ReportsMenuShadow", "ReportsMenuShape"},
     {"ReportsSample", "ReportsSampleLabel", "ReportsSampleLabelShadow", "ReportsSampleShape"}},
    {Topic::Envelopes, "AddressBook", nullptr, "PrintCommand",
     {"PrintMenu", "PrintMenuLabel", "PrintMenuShadow", "PrintMenuShape"},
     {"AddressBook", "AddressBookLabel", "AddressBookShadow", "AddressBookShape"}},
    {Topic::Groups, "GroupsWindow", nullptr, "GroupsCommand",
     {"GroupsMenu", "GroupsMenuLabel", "GroupsMenuShadow", "GroupsMenuShape"},
     {"GroupWindow", "GroupWindowLabel", "GroupWindowShadow", "GroupWindowShape"}},
    {Topic::Email, "EmailWindow", nullptr, "EmailCommand",
     {"EmailMenu", "EmailMenuLabel", "EmailMenuShadow", "EmailMenuShape"},
     {"EmailWindow", "EmailWindowLabel", "EmailWindowShadow", "EmailWindowShape"}},
    // "Close" comes first in this screen's tab order, so it held the focus.
    {Topic::Help, "HelpTopics", nullptr, "HelpCommand",
     {"HelpMenu", "HelpMenuLabel", "HelpMenuShadow", "HelpMenuShape"},
     {"HelpTopics", "HelpTopicsLabel", "HelpTopicsShadow", "HelpTopicsShape"}},
};
// clang-format on

// The ten hidden steps of every contacts detail view, the same each time.
const Steps ContactsOverviewHidden =
    Hidden({"GetContactsImage", "ImportLabel", "ImportLabelShadow", "LayoutLabel", "LayoutLabelShadow", "SynchLabel",
            "SynchLabelShadow", "LayoutBox", "ImportBox", "SynchBox"});
const Steps ContactsOverviewShown =
    Shown({"GetContactsImage", "SynchBox", "SynchLabel", "SynchLabelShadow", "LayoutBox", "LayoutLabel",
           "LayoutLabelShadow", "ImportBox", "ImportLabel", "ImportLabelShadow"});

// The three screens whose routines take their names in differing orders.
const Routines OwnOrderRoutines[] = {
    {Topic::GetContacts,
     "ImportPanel",
     Join({Shown({"GettingHighlight", "GetContactsPanel", "GetContactsImage", "LayoutBox", "LayoutLabel",
                  "LayoutLabelShadow", "SynchBox", "SynchLabel", "SynchLabelShadow", "ImportBox", "ImportLabel",
                  "ImportLabelShadow"}),
           Hidden({"ImportTextBox", "ImportTextLabel", "ImportTextLabelShadow"}),
           // What a view left behind goes too, and the text as laid out returns.
           Hidden({"ImportPopupMenu"}), Status(facts::LaidOutStatus), WindowUp}),
     {
         {"SynchPanel",
          Join({Shown({"SynchMenuPopup", "SynchCaptionBox", "SynchCaption", "SynchCaptionShadow"}),
                ContactsOverviewHidden, Status(DetailStatus)}),
          Join({Width("9615"), ContactsOverviewShown,
                Hidden({"SynchMenuPopup", "SynchCaptionBox", "SynchCaption", "SynchCaptionShadow"}),
                Status(facts::ContactsBackStatus)})},
         {"ImportPanel",
          Join({Shown({"ImportPopupMenu", "ImportTextBox", "ImportTextLabel", "ImportTextLabelShadow"}),
                ContactsOverviewHidden, Status(DetailStatus)}),
          Join({Width("9615"), ContactsOverviewShown,
                Hidden({"ImportPopupMenu", "ImportTextBox", "ImportTextLabel", "ImportTextLabelShadow"}),
                Status(facts::ContactsBackStatus)})},
         {"LayoutPanel",
          Join({Shown({"ContactPopupLabel", "ContactPopupLabelShadow", "ContactPopupShape", "ContactMenuPopup"}),
                ContactsOverviewHidden, Status(DetailStatus)}),
          Join({Width("9615"), ContactsOverviewShown,
                Hidden({"ContactPopupLabel", "ContactPopupLabelShadow", "ContactMenuPopup", "ContactPopupShape"}),
                Status(facts::ContactsBackStatus)})},
     }},

    {Topic::LookUp,
     "LookUpDialog",
     Join({Shown({"LookUpHighlight"}), WindowUp, Focus("FindingCommand"),
           Shown({"LookUpImage", "LookUpLabel", "LookUpLabelShadow", "LookUpShape", "ReturnStatus"}),
           Status(OverviewStatus),
           Hidden({"LookUpDialogImage", "LookUpDialogShape", "LookUpDialogLabel", "LookupDialogLabelShadow"})}),
     {{"LookUpDialog",
       Join({Hidden({"LookUpImage", "LookUpLabel", "LookUpLabelShadow", "LookUpShape"}),
             Shown({"LookUpDialogImage", "LookUpDialogShape", "LookUpDialogLabel", "LookupDialogLabelShadow"}),
             Status(DetailStatus)}),
       Join({Shown({"LookUpImage", "LookUpLabel", "LookUpLabelShadow", "LookUpShape"}), Status(OverviewStatus),
             Hidden({"LookUpDialogShape", "LookUpDialogLabel", "LookupDialogLabelShadow", "LookUpDialogImage"})})}}},

    // The detail view has already given the own row's button the focus.
    {Topic::Scheduling,
     "SchedulingDialogPanel",
     Join(
         {Shown({"SchedulingHighlight"}), WindowUp,
          Shown({"SchedulingImage", "SchedulingLabel", "SchedulingLabelShadow", "SchedulingShape", "ReturnStatus"}),
          Status(OverviewStatus),
          Hidden({"SchedulingDialog", "AlarmShape", "AlarmLabel", "AlarmLabelShadow", "RegardingShape",
                  "RegardingLabel", "RegardingLabelShadow", "DateTimeShape", "DateTimeLabel", "DateTimeLabelShadow"})}),
     {{"SchedulingDialogPanel",
       Join({Focus("SchedulingCommand"),
             Hidden({"SchedulingImage", "SchedulingLabel", "SchedulingLabelShadow", "SchedulingShape"}),
             Shown({"SchedulingDialog", "AlarmShape", "AlarmLabel", "AlarmLabelShadow", "RegardingShape",
                    "RegardingLabel", "RegardingLabelShadow", "DateTimeShape", "DateTimeLabel", "DateTimeLabelShadow"}),
             Status(DetailStatus)}),
       Join(
           {Shown({"SchedulingImage", "SchedulingLabel", "SchedulingLabelShadow", "SchedulingShape"}),
            Hidden({"SchedulingDialog", "AlarmShape", "AlarmLabel", "AlarmLabelShadow", "RegardingShape",
                    "RegardingLabel", "RegardingLabelShadow", "DateTimeShape", "DateTimeLabel", "DateTimeLabelShadow"}),
            Status(OverviewStatus)})}}},
};

std::vector<Routines> AllRoutines() {
  std::vector<Routines> all(std::begin(OwnOrderRoutines), std::end(OwnOrderRoutines));
  for (const AlikeScreen& a : AlikeScreens) all.push_back(Alike(a));
  return all;
}

TEST(ScreenSteps, EnteringAScreenLeftInItsDetailView) {
  for (const Routines& r : AllRoutines()) {
    SCOPED_TRACE(Info(r.topic).screen);
    StepHost host;
    host.argumentText = "FromDBSetupWiz";  // no topic screen yet
    tour::Tour tour(host);
    tour.Main();
    TopicScreen& screen = tour.Screen(r.topic);
    tour.CurrentPanel = r.leftIn;
    tour.ShowDetailView();
    host.Watch(tour, screen);
    tour.CurrentPanel = Info(r.topic).value;
    tour.ShowCurrentPanel(EntryLeft, EntryTop);
    EXPECT_EQ(host.steps, r.entry);
  }
}

TEST(ScreenSteps, DetailSwitchAndOverviewRoutine) {
  for (const Routines& r : AllRoutines()) {
    for (const DetailSteps& d : r.details) {
      SCOPED_TRACE(std::string(Info(r.topic).screen) + " " + d.value);
      StepHost host;
      tour::Tour tour(host);
      tour.Main();
      if (r.topic != Topic::GetContacts) host.Click(*tour.Form6().RowButtons[size_t(screens::Row(r.topic) - 1)]);
      TopicScreen& screen = tour.Screen(r.topic);
      const facts::Screen& s = facts::Of(r.topic);
      const facts::Detail* detail = facts::DetailFor(s, d.value);
      ASSERT_NE(detail, nullptr);
      // The focus away from home, where only one detail switch takes it back.
      host.Key(ui::keys::Tab);

      host.Watch(tour, screen);
      ASSERT_TRUE(host.Click(screen.Named(detail->box)));
      EXPECT_EQ(host.steps, d.there);

      // A corner of the detail picture, clear of every box.
      const ui::Rect& picture = facts::PictureOf(s, detail->set).place;
      host.Watch(tour, screen);
      const ui::Rect& panel = screen.PicturePanel.Place();
      ASSERT_TRUE(host.ClickAt(screen, {panel.left + picture.left + 30, panel.top + picture.top + 30}));
      EXPECT_EQ(host.steps, d.back);
    }
  }
}

}  // namespace
