// "Reviewing your calendar" (CalendarPanel): the View menu at Calendar, and
// the daily calendar with two boxes.

#include "screens/screens.h"

namespace screens {

// Builds the description once, as a function-local static, and returns the same object on every
// call. The panel gives each control's name, rectangle and starting visibility, and boxes ties
// each of the three labels to its frame and shadow.
const ScreenDescription& CalendarScreen() {
  // The single detail, keyed CalendarView and tied to the CalendarLabel box, hides the calendar
  // menu's four names and shows seven: the daily calendar picture and two boxes together,
  // DailyCalendar and DailyOptions. The overview does the reverse and sets the overview status
  // text. The daily calendar picture is 5835 by 3885, smaller than the 5985 by 4140 menu picture
  // at the same origin. Renaming a control means changing it in the panel, boxes, entry, detail
  // and overview lists alike.
  static const ScreenDescription screen{
      .topic = Topic::Calendar,
      .panel =
          {
              Title(),
              BoxText("DailyOptionsLabel", {2400, 4050, 2970, 750}, Hidden,
                      "You can choose how activities appear. This daily calendar shows meetings and calls in the "
                      "time slots on the left."),
              // Reaches below the daily calendar, onto the bare panel.
              Frame("DailyOptionsShape", {2304, 3984, 3132, 852}, Hidden),
              BoxText("DailyCalendarLabel", {1476, 1488, 2790, 816}, Hidden,
                      "Activities you have scheduled appear in your calendar, where you can view them and move "
                      "them to reschedule."),
              Frame("DailyCalendarShape", {1368, 1416, 2952, 948}, Hidden),
              BoxText("CalendarLabel", {2190, 1755, 2235, 705}, Hidden,
                      "From the View menu, choose Calendar to see your daily, weekly, or monthly calendar."),
              Frame("CalendarLabelShape", {2100, 1695, 2400, 795}, Hidden),
              StatusLine(),
              Shadow("CalendarLabelShadow", {2175, 1785, 2370, 735}, Hidden),
              Shadow("DailyCalendarLabelShadow", {1428, 1500, 2940, 912}, Hidden),
              Shadow("DailyOptionsLabelShadow", {2424, 4080, 3060, 804}, Hidden),
              Picture("CalendarMenuImage", {90, 510, 5985, 4140}, Hidden),
              Picture("DailyCalendar", {90, 510, 5835, 3885}, Hidden),
          },
      .boxes =
          {
              {"CalendarLabel", "CalendarLabelShape", "CalendarLabelShadow"},
              {"DailyCalendarLabel", "DailyCalendarShape", "DailyCalendarLabelShadow"},
              {"DailyOptionsLabel", "DailyOptionsShape", "DailyOptionsLabelShadow"},
          },
      .entry = {Show({"CalendarMenuImage", "CalendarLabel", "CalendarLabelShadow", "CalendarLabelShape"})},
      .entryAfterStatus = {},
      .entryEndsWithOverview = true,
      .details =
          {
              {.value = "CalendarView",
               .box = "CalendarLabel",
               .steps = {Hide({"CalendarMenuImage", "CalendarLabel", "CalendarLabelShadow", "CalendarLabelShape"}),
                         Show({"DailyCalendar", "DailyCalendarLabel", "DailyCalendarLabelShadow", "DailyCalendarShape",
                               "DailyOptionsLabel", "DailyOptionsLabelShadow", "DailyOptionsShape"})},
               .showsStatusLine = true},
          },
      .overviewRoutine = "ShowCalendarOverview",
      .overview =
          {
              Show({"CalendarMenuImage", "CalendarLabel", "CalendarLabelShadow", "CalendarLabelShape"}),
              Hide({"DailyCalendar", "DailyCalendarLabel", "DailyCalendarLabelShadow", "DailyCalendarShape",
                    "DailyOptionsLabel", "DailyOptionsLabelShadow", "DailyOptionsShape"}),
              StatusText(status::Overview),
          },
      .backClicks = {"DailyCalendar", "DailyCalendarLabel", "DailyOptionsLabel", "SSPanel1"},
  };
  return screen;
}

}  // namespace screens
