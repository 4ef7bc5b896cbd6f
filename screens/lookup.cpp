// "Looking up your contacts" (LookUp): the Lookup menu, and the Lookup
// dialog that it opens.

#include "screens/screens.h"

namespace screens {

// Describes the look-up screen. Both pictures and both box texts and frames are visible as laid
// out. Entry shows the menu picture and its box, then hides the dialog parts only after the status
// line is set up, and does not run the overview routine. The LookUpLabel box opens the dialog
// view, unguarded, and the shared switch adds only the status text.
const ScreenDescription& LookUpScreen() {
  // The title and status line come first, so they lie above everything. LookUpDialogImage spans
  // only 1665 to 1665 + 2235 = 3900 down. With LookUpImage hidden, bare panel shows above and
  // below it, and LookUpPanel among the back clicks makes those areas go back too. The overview
  // shows ReturnStatus itself before setting its text. LookupDialogLabelShadow is named in five
  // places here and must match in each.
  static const ScreenDescription screen{
      .topic = Topic::LookUp,
      .panel =
          {
              Title(),
              StatusLine(),
              BoxText("LookUpDialogLabel", {495, 3175, 2280, 1050}, Shown,
                      "In the Lookup dialog box, you'll enter criteria for your search. In this example, you'd "
                      "enter the Company for which you want to find contacts."),
              Frame("LookUpDialogShape", {405, 3115, 2475, 1155}, Shown),
              BoxText("LookUpLabel", {3660, 3045, 2070, 1095}, Shown,
                      "From the Lookup menu, you can find one or more of your contacts. For example, look up "
                      "contacts who work for a given company."),
              Frame("LookUpShape", {3570, 2985, 2310, 1200}, Shown),
              // The small u is the control's own spelling.
              Shadow("LookupDialogLabelShadow", {468, 3216, 2448, 1092}, Hidden),
              Shadow("LookUpLabelShadow", {3645, 3060, 2280, 1170}, Hidden),
              Picture("LookUpDialogImage", {165, 1665, 5850, 2235}, Shown),
              Picture("LookUpImage", {90, 510, 5985, 4140}, Shown),
          },
      .boxes =
          {
              {"LookUpLabel", "LookUpShape", "LookUpLabelShadow"},
              {"LookUpDialogLabel", "LookUpDialogShape", "LookupDialogLabelShadow"},
          },
      .entry = {Show({"LookUpImage", "LookUpLabel", "LookUpLabelShadow", "LookUpShape"})},
      .entryAfterStatus = {Hide(
          {"LookUpDialogImage", "LookUpDialogShape", "LookUpDialogLabel", "LookupDialogLabelShadow"})},
      .entryEndsWithOverview = false,
      .details =
          {
              {.value = "LookUpDialog",
               .box = "LookUpLabel",
               .steps = {Hide({"LookUpImage", "LookUpLabel", "LookUpLabelShadow", "LookUpShape"}),
                         Show({"LookUpDialogImage", "LookUpDialogShape", "LookUpDialogLabel",
                               "LookupDialogLabelShadow"})}},
          },
      .overviewRoutine = "ShowLookUpOverview",
      .overview =
          {
              Show({"LookUpImage", "LookUpLabel", "LookUpLabelShadow", "LookUpShape", "ReturnStatus"}),
              StatusText(status::Overview),
              Hide({"LookUpDialogShape", "LookUpDialogLabel", "LookupDialogLabelShadow", "LookUpDialogImage"}),
          },
      .backClicks = {"LookUpDialogImage", "LookUpDialogLabel", "LookUpPanel"},
  };
  return screen;
}

}  // namespace screens
