/*
 * Holds a hand-written table, Screens, with one Screen entry for each of ten topics, each giving
 * its panel's controls front to back with kind, place, load-time visibility and caption, the names
 * its overview shows, the detail views opened from overview boxes, and the controls whose click
 * brings the overview back. Callers reach an entry by topic through Of, then look up controls by
 * name with Find, the single title or status line with Only, a view's picture with PictureOf and a
 * detail by its value with DetailFor. AllowedStatus turns an entry plus an optional detail into
 * the status texts that state may show. Screens is a const inline variable, so the references and
 * pointers these lookups return stay valid for the whole run.
 */
#pragma once

// What each topic screen's picture panel is meant to hold and do, written
// out here on its own rather than read from the screens, so that a slip in a
// screen's description shows up as a difference. Shared by the tests that
// drive every screen and by the walk over every reachable state.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "screens/topics.h"
#include "ui/geometry.h"

namespace facts {

using Names = std::vector<std::string>;

// Takes the list by value and sorts that copy, so two name lists can be compared without regard to
// the order they were written in; the caller's list is left as it was.
inline Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Linear search with exact, case-sensitive string equality; an empty list always gives false.
inline bool Contains(const Names& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// These status texts are compared as exact strings, so they must match character for character;
// LaidOutStatus and ContactsBackStatus differ only in the final period, and OverviewStatus differs
// from LaidOutStatus only in "the" for "an".
constexpr const char* LaidOutStatus = "Click an information box for details.";
constexpr const char* OverviewStatus = "Click the information box for details.";
// Used only as the contacts screen's backStatus, which makes it the one screen whose back leaves a
// different text from its entry.
constexpr const char* ContactsBackStatus = "Click an information box for details";
// The single text AllowedStatus accepts in any detail view of any screen.
constexpr const char* DetailStatus = "Click the picture to go back";

// How a control of a picture panel looks and whether it takes clicks.
enum class Kind {
  Title,
  Status,
  OverviewText,  // opens a detail view: the pointer asks what lies behind
  DetailText,
  Frame,   // red, two pixels, white inside
  Shadow,  // grey, seven pixels unless said, clear inside
  Picture,
  BorderedPicture,  // a flat one-pixel line around the picture
};

// Frames and shadows are the only kinds that ignore clicks; every other kind, title and status
// line included, takes them.
inline bool TakesClicks(Kind kind) { return kind != Kind::Frame && kind != Kind::Shadow; }

// One control of a picture panel as the panel is laid out, before any view is chosen.
struct Control {
  // Find returns the first control with a matching name, so names must not repeat within one
  // screen; they do repeat across screens (Label4, ReturnStatus).
  const char* name;
  Kind kind;
  // Title and status line share the same places on most screens, while pictures mostly share one
  // full-panel place.
  ui::Rect place;
  // The visible setting the control has as loaded; it can differ from the overview list, e.g. on
  // the calendar screen every control but the title is false, yet its overview names four.
  bool atLoad;
  // Given only for Title, Status, OverviewText and DetailText entries; frames, shadows and
  // pictures leave it null.
  const char* caption = nullptr;  // labels
  // Only the email window's shadow sets it, to 6; every other entry keeps 0, which stands for the
  // width noted on its Kind.
  int border = 0;                 // shapes, in pixels; 0 for the usual width
};

// A view reached from the overview by clicking one overview box.
struct Detail {
  // Matched exactly by DetailFor; on the reports, envelopes, groups, email and help screens it
  // names a picture or view directly, e.g. "ReportsSample" is both this value and the picture it
  // shows.
  const char* value;
  // In every entry this names an OverviewText control that also appears in the screen's overview
  // list.
  const char* box;  // the overview box text that opens it
  // Like overview, this leaves out the title and status line, so a full list of what is visible
  // must add those two, found with Only.
  Names set;        // what the panel shows in it, besides title and status line
};

// Everything one topic's panel is expected to hold and do, checked against the screen itself.
struct Screen {
  // The key Of searches by; each topic appears in Screens once.
  screens::Topic topic;
  // Six screens share the name "SSPanel1", so the panel name alone does not tell screens apart;
  // the topic does.
  const char* panel;
  // Order matters: Only returns the frontmost control of a kind, and Find the frontmost of a name.
  std::vector<Control> controls;  // front to back
  // Names visible with no detail held, title and status line excluded; the first name is the
  // overview's picture.
  Names overview;
  // The contacts screen has three details, one per overview box; each of the other nine has
  // exactly one.
  std::vector<Detail> details;
  // On the contacts screen this also lists the overview picture itself, so clicking it while the
  // overview shows is among the listed backs.
  Names backs;  // labels and pictures whose click brings the overview back
  // Set for five screens: contacts, lookup, calendar, groups and email.
  bool bareGoesBack;
  // The own row and the scheduling title: which of them store the topic
  // value again while a detail value is held (Enter presses the button).
  bool buttonRenames = false;
  // Only the lookup screen sets buttonRenames; labelRenames is set for lookup and calendar, and
  // all other screens leave both false.
  bool labelRenames = false;
  // Set only for the scheduling screen, whose own row leaves the value alone while its title
  // stores it.
  bool titleRenames = false;
  // Where the contacts screen differs from the other nine: the text an entry
  // leaves, and what its overview routine does besides the views.
  const char* entryStatus = OverviewStatus;
  // Only the contacts screen overrides this, with ContactsBackStatus; when it equals entryStatus,
  // AllowedStatus returns a single text.
  const char* backStatus = OverviewStatus;
  // True only for the contacts screen.
  bool backStoresTopicValue = false;
  // Only the contacts screen gives a nonzero width (9615); a float keeps the comparison in the
  // window's own width type.
  float backWidth = 0;  // 0: the width is left alone
};

// Returns the first, frontmost control of the kind; every screen has exactly one Title and one
// Status, so for those two the result is unambiguous, while for other kinds it is just the first
// in the list.
inline const Control& Only(const Screen& s, Kind kind) {
  for (const Control& c : s.controls) {
    if (c.kind == kind) return c;
  }
  // Reaching here means the entry lacks the kind asked for, which the tests treat as a broken
  // table rather than an empty result.
  throw std::out_of_range("a picture panel without its title or status line");
}

// Returns a pointer into the screen's controls, or null when no control has the name, so callers
// must check before use.
inline const Control* Find(const Screen& s, const std::string& name) {
  for (const Control& c : s.controls) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

// The one picture of a view.
inline const Control& PictureOf(const Screen& s, const Names& view) {
  // Walks the view's names in the view's order, not the panel's, and returns the first that is a
  // control of picture kind; names absent from the controls are skipped. On the writing screen the
  // detail set starts with LetterImage, a BorderedPicture, so that is returned.
  for (const std::string& name : view) {
    const Control* c = Find(s, name);
    if (c && (c->kind == Kind::Picture || c->kind == Kind::BorderedPicture)) return *c;
  }
  // Every overview and detail set in Screens lists exactly one picture, so this fires only for a
  // list that does not come from the table.
  throw std::out_of_range("a view without a picture");
}

// Null means the value names none of the screen's details, which matches AllowedStatus's overview
// case, where it is given a null detail.
inline const Detail* DetailFor(const Screen& s, const std::string& value) {
  for (const Detail& d : s.details) {
    if (value == d.value) return &d;
  }
  return nullptr;
}

// clang-format off
inline const std::vector<Screen> Screens = {
    {screens::Topic::GetContacts, "GetContactsPanel",
     {
         {"Label4", Kind::Title, {180, 5430, 5730, 405}, true, "Getting contacts into Orvel"},
         {"ContactPopupLabel", Kind::DetailText, {2595, 2220, 2685, 735}, false,
          "When you choose New Contact, you'll get a blank layout for entering new contact information."},
         {"ContactPopupShape", Kind::Frame, {2490, 2115, 2880, 870}, false},
         {"ContactPopupLabelShadow", Kind::Shadow, {2580, 2208, 2844, 828}, false},
         {"SynchCaption", Kind::DetailText, {1395, 3750, 3765, 1290}, false,
          "Use Synchronize to exchange contacts with other Orvel users. You can send and receive contact records "
          "over a network or via modems. This is a great way to send new contacts to your office from the field as "
          "you obtain them; you can also retrieve records from your office for use wherever you are."},
         {"SynchCaptionBox", Kind::Frame, {1260, 3645, 3975, 1440}, false},
         {"LayoutLabel", Kind::OverviewText, {2940, 2040, 2685, 480}, true,
          "You will enter information about your contacts in the layout pictured here."},
         {"LayoutBox", Kind::Frame, {2865, 1980, 2835, 570}, true},
         {"ReturnStatus", Kind::Status, {135, 150, 4605, 285}, true, LaidOutStatus},
         {"ImportTextLabel", Kind::DetailText, {1905, 3390, 3135, 885}, false,
          "When you choose Data Exchange > Import, the Import Wizard will lead you through the steps to get "
          "existing contact records into your Orvel database."},
         {"ImportTextBox", Kind::Frame, {1800, 3315, 3330, 1020}, false},
         {"SynchLabel", Kind::OverviewText, {2940, 3630, 2685, 480}, true,
          "You can send or receive contacts to/from another Orvel user."},
         {"SynchBox", Kind::Frame, {2865, 3585, 2835, 570}, true},
         {"ImportLabel", Kind::OverviewText, {2940, 2850, 2685, 480}, true,
          "You can use Import to insert existing contacts from another product."},
         {"ImportBox", Kind::Frame, {2865, 2790, 2835, 570}, true},
         {"ImportLabelShadow", Kind::Shadow, {2916, 2856, 2820, 528}, false},
         {"LayoutLabelShadow", Kind::Shadow, {2916, 2076, 2832, 528}, false},
         {"SynchLabelShadow", Kind::Shadow, {2916, 3648, 2832, 540}, false},
         {"ImportTextLabelShadow", Kind::Shadow, {1896, 3372, 3276, 1008}, false},
         {"SynchCaptionShadow", Kind::Shadow, {1356, 3720, 3924, 1392}, false},
         {"ContactMenuPopup", Kind::Picture, {90, 510, 5985, 4140}, false},
         {"GetContactsImage", Kind::Picture, {90, 510, 5985, 4140}, true},
         {"ImportPopupMenu", Kind::Picture, {90, 510, 5985, 4140}, false},
         {"SynchMenuPopup", Kind::Picture, {90, 510, 5985, 4140}, false},
     },
     {"GetContactsImage", "LayoutLabel", "LayoutBox", "LayoutLabelShadow", "ImportLabel", "ImportBox",
      "ImportLabelShadow", "SynchLabel", "SynchBox", "SynchLabelShadow"},
     {
         {"LayoutPanel", "LayoutLabel",
          {"ContactMenuPopup", "ContactPopupLabel", "ContactPopupShape", "ContactPopupLabelShadow"}},
         {"ImportPanel", "ImportLabel",
          {"ImportPopupMenu", "ImportTextLabel", "ImportTextBox", "ImportTextLabelShadow"}},
         {"SynchPanel", "SynchLabel", {"SynchMenuPopup", "SynchCaption", "SynchCaptionBox", "SynchCaptionShadow"}},
     },
     {"ContactMenuPopup", "ImportPopupMenu", "SynchMenuPopup", "ContactPopupLabel", "ImportTextLabel",
      "SynchCaption", "GetContactsImage"},
     true,                                            // the bare panel goes back
     false, false, false,                             // its own row enters the screen again instead
     LaidOutStatus, ContactsBackStatus, true, 9615},  // a back stores the topic value and widens the window

    {screens::Topic::LookUp, "LookUpPanel",
     {
         {"LookingHeader", Kind::Title, {195, 5430, 5730, 420}, true, "Looking up your contacts"},
         {"ReturnStatus", Kind::Status, {135, 150, 4605, 285}, false, LaidOutStatus},
         {"LookUpDialogLabel", Kind::DetailText, {495, 3175, 2280, 1050}, true,
          "In the Lookup dialog box, you'll enter criteria for your search. In this example, you'd enter the "
          "Company for which you want to find contacts."},
         {"LookUpDialogShape", Kind::Frame, {405, 3115, 2475, 1155}, true},
         {"LookUpLabel", Kind::OverviewText, {3660, 3045, 2070, 1095}, true,
          "From the Lookup menu, you can find one or more of your contacts. For example, look up contacts who "
          "work for a given company."},
         {"LookUpShape", Kind::Frame, {3570, 2985, 2310, 1200}, true},
         {"LookupDialogLabelShadow", Kind::Shadow, {468, 3216, 2448, 1092}, false},
         {"LookUpLabelShadow", Kind::Shadow, {3645, 3060, 2280, 1170}, false},
         {"LookUpDialogImage", Kind::Picture, {165, 1665, 5850, 2235}, true},
         {"LookUpImage", Kind::Picture, {90, 510, 5985, 4140}, true},
     },
     {"LookUpImage", "LookUpLabel", "LookUpShape", "LookUpLabelShadow"},
     {{"LookUpDialog", "LookUpLabel",
       {"LookUpDialogImage", "LookUpDialogLabel", "LookUpDialogShape", "LookupDialogLabelShadow"}}},
     {"LookUpDialogImage", "LookUpDialogLabel"},
     true, true, true},  // the bare panel goes back; the own row's button and label store the topic value

    {screens::Topic::Scheduling, "SchedulingActivitiesPanel",
     {
         {"Label4", Kind::Title, {180, 5430, 5730, 420}, true, "Scheduling activities"},
         {"SchedulingLabel", Kind::OverviewText, {2850, 3345, 1860, 795}, true,
          "Choose Schedule Call, Schedule Meeting, or Schedule To-do from the Contact menu."},
         {"ReturnStatus", Kind::Status, {135, 150, 4605, 285}, false, LaidOutStatus},
         {"AlarmLabel", Kind::DetailText, {2940, 2430, 1590, 675}, true,
          "Set an alarm to remind you about a meeting ahead of time."},
         {"RegardingLabel", Kind::DetailText, {480, 3555, 1800, 690}, true,
          "Type in the purpose of the meeting or choose one from your custom list."},
         {"DateTimeLabel", Kind::DetailText, {2232, 776, 1800, 480}, true,
          "Set the date, time, and duration of your meeting."},
         {"DateTimeShape", Kind::Frame, {2136, 708, 1968, 588}, true},
         {"AlarmShape", Kind::Frame, {2836, 2352, 1776, 792}, true},
         {"RegardingShape", Kind::Frame, {396, 3512, 1980, 792}, true},
         {"SchedulingShape", Kind::Frame, {2730, 3270, 2025, 960}, true},
         {"DateTimeLabelShadow", Kind::Shadow, {2205, 780, 1935, 540}, false},
         {"AlarmLabelShadow", Kind::Shadow, {2895, 2430, 1740, 750}, false},
         {"RegardingLabelShadow", Kind::Shadow, {465, 3615, 1950, 720}, false},
         {"SchedulingLabelShadow", Kind::Shadow, {2790, 3345, 2010, 915}, false},
         {"SchedulingDialog", Kind::Picture, {90, 495, 5985, 4140}, false},
         {"SchedulingImage", Kind::Picture, {90, 510, 5985, 4140}, true},
     },
     {"SchedulingImage", "SchedulingLabel", "SchedulingShape", "SchedulingLabelShadow"},
     {{"SchedulingDialogPanel", "SchedulingLabel",
       {"SchedulingDialog", "DateTimeLabel", "DateTimeShape", "DateTimeLabelShadow", "AlarmLabel", "AlarmShape",
        "AlarmLabelShadow", "RegardingLabel", "RegardingShape", "RegardingLabelShadow"}}},
     {"SchedulingDialog", "DateTimeLabel", "AlarmLabel", "RegardingLabel"},
     false, false, false, true},  // the title, not the own row, stores the topic value

    {screens::Topic::Calendar, "SSPanel1",
     {
         {"Label4", Kind::Title, {180, 5430, 5730, 420}, true, "Reviewing your calendar"},
         {"DailyOptionsLabel", Kind::DetailText, {2400, 4050, 2970, 750}, false,
          "You can choose how activities appear. This daily calendar shows meetings and calls in the time slots "
          "on the left."},
         {"DailyOptionsShape", Kind::Frame, {2304, 3984, 3132, 852}, false},
         {"DailyCalendarLabel", Kind::DetailText, {1476, 1488, 2790, 816}, false,
          "Activities you have scheduled appear in your calendar, where you can view them and move them to "
          "reschedule."},
         {"DailyCalendarShape", Kind::Frame, {1368, 1416, 2952, 948}, false},
         {"CalendarLabel", Kind::OverviewText, {2190, 1755, 2235, 705}, false,
          "From the View menu, choose Calendar to see your daily, weekly, or monthly calendar."},
         {"CalendarLabelShape", Kind::Frame, {2100, 1695, 2400, 795}, false},
         {"ReturnStatus", Kind::Status, {135, 150, 4605, 285}, false, LaidOutStatus},
         {"CalendarLabelShadow", Kind::Shadow, {2175, 1785, 2370, 735}, false},
         {"DailyCalendarLabelShadow", Kind::Shadow, {1428, 1500, 2940, 912}, false},
         {"DailyOptionsLabelShadow", Kind::Shadow, {2424, 4080, 3060, 804}, false},
         {"CalendarMenuImage", Kind::Picture, {90, 510, 5985, 4140}, false},
         {"DailyCalendar", Kind::Picture, {90, 510, 5835, 3885}, false},
     },
     {"CalendarMenuImage", "CalendarLabel", "CalendarLabelShape", "CalendarLabelShadow"},
     {{"CalendarView", "CalendarLabel",
       {"DailyCalendar", "DailyCalendarLabel", "DailyCalendarShape", "DailyCalendarLabelShadow", "DailyOptionsLabel",
        "DailyOptionsShape", "DailyOptionsLabelShadow"}}},
     {"DailyCalendar", "DailyCalendarLabel", "DailyOptionsLabel"},
     true, false, true},  // the bare panel goes back; the own row's label stores the topic value

    {screens::Topic::Writing, "WritingPanel",
     {
         {"LetterLabel", Kind::DetailText, {3945, 1455, 1290, 2445}, false,
          "Orvel puts your contact's name and address at the top of the letter, inserts the salutation you've "
          "preselected, and places your name at the bottom. All you have to do is write the body of your letter."},
         {"LetterShape", Kind::Frame, {3855, 1365, 1440, 2595}, false},
         {"LetterShadow", Kind::Shadow, {3915, 1410, 1425, 2580}, false},
         {"LetterMenuLabel", Kind::OverviewText, {2025, 3165, 2220, 735}, false,
          "When you're ready to write a letter, just go to the Write menu and choose Letter."},
         {"LetterMenuShape", Kind::Frame, {1905, 3045, 2475, 960}, false},
         {"LetterMenuShadow", Kind::Shadow, {1980, 3135, 2445, 915}, false},
         {"LetterImage", Kind::BorderedPicture, {75, 510, 6015, 4170}, false},
         {"LetterMenuImage", Kind::Picture, {90, 510, 5985, 4140}, false},
         {"WritingHeader", Kind::Title, {195, 5430, 5730, 420}, true, "Writing letters"},
         {"ReturnStatus", Kind::Status, {135, 150, 4605, 285}, false, LaidOutStatus},
     },
     {"LetterMenuImage", "LetterMenuLabel", "LetterMenuShadow", "LetterMenuShape"},
     {{"LetterPanel", "LetterMenuLabel", {"LetterImage", "LetterLabel", "LetterShadow", "LetterShape"}}},
     {"LetterImage", "LetterLabel"},
     false},

    {screens::Topic::Reports, "SSPanel1",
     {
         {"ReportsSampleLabel", Kind::DetailText, {2685, 1335, 2670, 735}, false,
          "You can preview your report before you print it. This report lists information about all of "
          "Tallivan's contacts."},
         {"ReportsSampleShape", Kind::Frame, {2595, 1245, 2880, 870}, false},
         {"ReportsMenuLabel", Kind::OverviewText, {2010, 2295, 2670, 735}, false,
          "You can choose one of the standard reports or create your own. Here, the Contact Report is selected."},
         {"ReportsMenuShape", Kind::Frame, {1905, 2190, 2880, 870}, false},
         {"Label4", Kind::Title, {180, 5430, 5730, 405}, true, "Obtaining reports"},
         {"ReturnStatus", Kind::Status, {135, 150, 4605, 285}, true, LaidOutStatus},
         {"ReportsMenuShadow", Kind::Shadow, {1992, 2280, 2832, 828}, false},
         {"ReportsSampleLabelShadow", Kind::Shadow, {2688, 1332, 2808, 828}, false},
         {"ReportsSample", Kind::Picture, {90, 495, 5985, 4140}, false},
         {"ReportsMenu", Kind::Picture, {90, 510, 5985, 4140}, true},
     },
     {"ReportsMenu", "ReportsMenuLabel", "ReportsMenuShape", "ReportsMenuShadow"},
     {{"ReportsSample", "ReportsMenuLabel",
       {"ReportsSample", "ReportsSampleLabel", "ReportsSampleShape", "ReportsSampleLabelShadow"}}},
     {"ReportsSample", "ReportsSampleLabel"},
     false},

    {screens::Topic::Envelopes, "SSPanel1",
     {
         {"PrintMenuLabel", Kind::OverviewText, {2610, 2385, 2655, 705}, true,
          "To print address books, envelopes, or mailing labels, go to the File menu and choose Print."},
         {"PrintMenuShape", Kind::Frame, {2520, 2295, 2880, 870}, true},
         {"PrintMenuShadow", Kind::Shadow, {2595, 2385, 2850, 825}, true},
         {"AddressBookLabel", Kind::DetailText, {2445, 2280, 2655, 720}, false,
          "Orvel comes with templates for popular address books. Here, the Day Timer J648 template is selected."},
         {"ReturnStatus", Kind::Status, {135, 150, 4605, 285}, false, LaidOutStatus},
         {"Label4", Kind::Title, {180, 5430, 5730, 405}, true, "Printing address books"},
         {"AddressBookShape", Kind::Frame, {2340, 2190, 2880, 870}, false},
         {"AddressBookShadow", Kind::Shadow, {2430, 2280, 2850, 825}, false},
         {"AddressBook", Kind::Picture, {105, 510, 5985, 4140}, false},
         {"PrintMenu", Kind::Picture, {90, 510, 5985, 4140}, true},
     },
     {"PrintMenu", "PrintMenuLabel", "PrintMenuShape", "PrintMenuShadow"},
     {{"AddressBook", "PrintMenuLabel", {"AddressBook", "AddressBookLabel", "AddressBookShape", "AddressBookShadow"}}},
     {"AddressBook", "AddressBookLabel"},
     false},

    {screens::Topic::Groups, "SSPanel1",
     {
         {"GroupWindowLabel", Kind::DetailText, {2535, 3765, 2655, 1050}, false,
          "The Group window shows information about each contact in each group. By choosing commands from the "
          "Group menu at the top, you can also add groups or members."},
         {"GroupWindowShape", Kind::Frame, {2445, 3660, 2880, 1230}, false},
         {"GroupWindowShadow", Kind::Shadow, {2532, 3732, 2832, 1176}, false},
         {"GroupsMenuLabel", Kind::OverviewText, {1005, 2535, 2730, 825}, true,
          "You can organize contacts into various groups. To add, edit, or view your groups, choose Groups from "
          "the View menu"},
         {"GroupsMenuShape", Kind::Frame, {915, 2445, 2880, 975}, true},
         {"Label4", Kind::Title, {180, 5430, 5730, 405}, true, "Organizing contact groups"},
         {"ReturnStatus", Kind::Status, {135, 150, 4605, 285}, true, LaidOutStatus},
         {"GroupsMenuShadow", Kind::Shadow, {996, 2532, 2820, 912}, true},
         {"GroupsMenu", Kind::Picture, {90, 510, 5985, 4140}, true},
         {"GroupWindow", Kind::Picture, {90, 510, 5985, 4140}, false},
     },
     {"GroupsMenu", "GroupsMenuLabel", "GroupsMenuShape", "GroupsMenuShadow"},
     {{"GroupsWindow", "GroupsMenuLabel", {"GroupWindow", "GroupWindowLabel", "GroupWindowShape", "GroupWindowShadow"}}},
     {"GroupWindow", "GroupWindowLabel"},
     true},

    {screens::Topic::Email, "SSPanel1",
     {
         {"EmailWindowLabel", Kind::DetailText, {1710, 3885, 2265, 750}, false,
          "In this sample e-mail window, an Orvel user's incoming cc:Mail messages are displayed."},
         {"EmailWindowShape", Kind::Frame, {1620, 3795, 2475, 915}, false},
         {"EmailMenuLabel", Kind::OverviewText, {1008, 2616, 2256, 720}, false,
          "When you're ready to send or receive e-mail, go to to the View menu and choose E-mail."},
         {"EmailMenuShape", Kind::Frame, {888, 2520, 2460, 852}, false},
         {"Label4", Kind::Title, {180, 5430, 5730, 405}, true, "Sending and receiving e-mail"},
         {"ReturnStatus", Kind::Status, {135, 150, 4605, 285}, true, LaidOutStatus},
         {"EmailMenuShadow", Kind::Shadow, {936, 2616, 2460, 768}, false},
         {"EmailWindowShadow", Kind::Shadow, {1680, 3810, 2460, 915}, false, nullptr, 6},
         {"EmailWindow", Kind::Picture, {105, 525, 5670, 4155}, false},
         {"EmailMenu", Kind::Picture, {90, 510, 5985, 4140}, false},
     },
     {"EmailMenu", "EmailMenuLabel", "EmailMenuShape", "EmailMenuShadow"},
     {{"EmailWindow", "EmailMenuLabel", {"EmailWindow", "EmailWindowLabel", "EmailWindowShape", "EmailWindowShadow"}}},
     {"EmailWindow", "EmailWindowLabel"},
     true},

    {screens::Topic::Help, "SSPanel1",
     {
         {"HelpTopicsLabel", Kind::DetailText, {2895, 3435, 2670, 870}, false,
          "The Orvel Help Contents is set up to answer your 'How To' questions. You can also select the Index or "
          "Find tabs to search for a topic by a keyword."},
         {"HelpTopicsShape", Kind::Frame, {2805, 3330, 2880, 1065}, false},
         {"HelpTopicsShadow", Kind::Shadow, {2892, 3408, 2820, 1020}, false},
         {"HelpMenuLabel", Kind::OverviewText, {2160, 2235, 2670, 750}, true,
          "You'll find complete step-by-step procedures for any task you want to accomplish in Orvel Help. "},
         {"HelpMenuShape", Kind::Frame, {2055, 2160, 2880, 855}, true},
         {"HelpMenuShadow", Kind::Shadow, {2130, 2265, 2820, 765}, true},
         {"HelpMenu", Kind::Picture, {90, 510, 5985, 4140}, true},
         {"Label4", Kind::Title, {180, 5430, 5730, 405}, true, "Getting Help"},
         {"ReturnStatus", Kind::Status, {135, 150, 4605, 285}, true, LaidOutStatus},
         {"HelpTopics", Kind::Picture, {90, 510, 5985, 4140}, false},
     },
     {"HelpMenu", "HelpMenuLabel", "HelpMenuShape", "HelpMenuShadow"},
     {{"HelpTopics", "HelpMenuLabel", {"HelpTopics", "HelpTopicsLabel", "HelpTopicsShape", "HelpTopicsShadow"}}},
     {"HelpTopics", "HelpTopicsLabel"},
     false},
};
// clang-format on

inline const Screen& Of(screens::Topic topic) {
  // Linear search over the ten entries, returning the first whose topic matches.
  for (const Screen& s : Screens) {
    if (s.topic == topic) return s;
  }
  // A topic with no entry is treated as an error, not as an empty screen.
  throw std::out_of_range("no facts for a topic");
}

// The texts a screen's status line may show in its overview (no detail) or
// in one of its detail views.
inline Names AllowedStatus(const Screen& s, const Detail* detail) {
  // Any detail, whichever screen, allows only DetailStatus.
  if (detail) return {DetailStatus};
  // Compares the texts, not the pointers; the nine screens that keep both defaults get the single
  // OverviewStatus.
  if (std::string(s.entryStatus) == s.backStatus) return {s.entryStatus};
  // Only the contacts screen gets here, giving LaidOutStatus for entering and ContactsBackStatus
  // for coming back from a detail.
  return {s.entryStatus, s.backStatus};
}

}  // namespace facts
