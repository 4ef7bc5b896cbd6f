// "Scheduling activities" (Scheduling): the Contact menu at its scheduling
// commands, and the dialog that schedules an activity, with three boxes.

#include "screens/screens.h"

namespace screens {

// Builds the description once, on the first call, as a function-local static, and hands every
// caller the same object. TopicScreen keeps a reference to it, and the static lifetime keeps that
// reference valid.
const ScreenDescription& SchedulingScreen() {
  // The panel rows become panel controls in this order, which decides which of two overlapping
  // controls lies in front. TopicScreen's constructor throws if the steps, boxes or backClicks
  // name a missing control. It also throws if a box's label isn't a label, if its frame or shadow
  // isn't a shape, or if a backClicks entry is a shape. Only SchedulingLabel opens a detail, so it
  // alone of the four box labels gets the question-mark pointer. The detail's steps swap
  // SchedulingImage and its box for SchedulingDialog and the other three boxes. The overview steps
  // swap them back and reset the status text.
  static const ScreenDescription screen{
      .topic = Topic::Scheduling,
      .panel =
          {
              Title(),
              BoxText("SchedulingLabel", {2850, 3345, 1860, 795}, Shown,
                      "Choose Schedule Call, Schedule Meeting, or Schedule To-do from the Contact menu."),
              StatusLine(),
              BoxText("AlarmLabel", {2940, 2430, 1590, 675}, Shown,
                      "Set an alarm to remind you about a meeting ahead of time."),
              BoxText("RegardingLabel", {480, 3555, 1800, 690}, Shown,
                      "Type in the purpose of the meeting or choose one from your custom list."),
              // Exact twips, not whole pixels.
              BoxText("DateTimeLabel", {2232, 776, 1800, 480}, Shown,
                      "Set the date, time, and duration of your meeting."),
              Frame("DateTimeShape", {2136, 708, 1968, 588}, Shown),
              Frame("AlarmShape", {2836, 2352, 1776, 792}, Shown),
              Frame("RegardingShape", {396, 3512, 1980, 792}, Shown),
              Frame("SchedulingShape", {2730, 3270, 2025, 960}, Shown),
              Shadow("DateTimeLabelShadow", {2205, 780, 1935, 540}, Hidden),
              Shadow("AlarmLabelShadow", {2895, 2430, 1740, 750}, Hidden),
              Shadow("RegardingLabelShadow", {465, 3615, 1950, 720}, Hidden),
              Shadow("SchedulingLabelShadow", {2790, 3345, 2010, 915}, Hidden),
              // One pixel above the overview picture.
              Picture("SchedulingDialog", {90, 495, 5985, 4140}, Hidden),
              Picture("SchedulingImage", {90, 510, 5985, 4140}, Shown),
          },
      .boxes =
          {
              {"SchedulingLabel", "SchedulingShape", "SchedulingLabelShadow"},
              {"DateTimeLabel", "DateTimeShape", "DateTimeLabelShadow"},
              {"AlarmLabel", "AlarmShape", "AlarmLabelShadow"},
              {"RegardingLabel", "RegardingShape", "RegardingLabelShadow"},
          },
      .entry = {Show({"SchedulingImage", "SchedulingLabel", "SchedulingLabelShadow", "SchedulingShape"})},
      .entryAfterStatus =
          {
              Hide({"SchedulingDialog"}),
              Hide({"AlarmShape", "AlarmLabel", "AlarmLabelShadow"}),
              Hide({"RegardingShape", "RegardingLabel", "RegardingLabelShadow"}),
              Hide({"DateTimeShape", "DateTimeLabel", "DateTimeLabelShadow"}),
          },
      .entryEndsWithOverview = true,
      .details =
          {
              {.value = "SchedulingDialogPanel",
               .box = "SchedulingLabel",
               .steps =
                   {
                       Hide({"SchedulingImage", "SchedulingLabel", "SchedulingLabelShadow", "SchedulingShape"}),
                       Show({"SchedulingDialog"}),
                       Show({"AlarmShape", "AlarmLabel", "AlarmLabelShadow"}),
                       Show({"RegardingShape", "RegardingLabel", "RegardingLabelShadow"}),
                       Show({"DateTimeShape", "DateTimeLabel", "DateTimeLabelShadow"}),
                   },
               .focusOwnRowFirst = true},
          },
      .overviewRoutine = "ShowSchedulingOverview",
      .overview =
          {
              Show({"SchedulingImage", "SchedulingLabel", "SchedulingLabelShadow", "SchedulingShape"}),
              Hide({"SchedulingDialog"}),
              Hide({"AlarmShape", "AlarmLabel", "AlarmLabelShadow"}),
              Hide({"RegardingShape", "RegardingLabel", "RegardingLabelShadow"}),
              Hide({"DateTimeShape", "DateTimeLabel", "DateTimeLabelShadow"}),
              StatusText(status::Overview),
          },
      .backClicks = {"SchedulingDialog", "DateTimeLabel", "AlarmLabel", "RegardingLabel"},
  };
  return screen;
}

}  // namespace screens
