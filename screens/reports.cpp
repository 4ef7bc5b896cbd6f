// "Obtaining reports" (ReportsPanel): the Reports menu, and the preview of a
// contact report.

#include "screens/screens.h"

namespace screens {

// Describes the reports screen. Only the menu picture is visible as laid out; entry shows its box
// too. The overview routine that ends entry then hides the sample parts and sets the Overview
// text. The ReportsMenuLabel box opens the ReportsSample detail, unguarded, with the status line
// shown.
const ScreenDescription& ReportsScreen() {
  // The title and status line lie beneath the box texts and frames but above the shadows and
  // pictures. ReportsSample is listed before ReportsMenu, so it lies on top. It runs from 495 down
  // to 495 + 4140 = 4635, ending 15 twips above the menu picture's 4650. Once the detail hides
  // ReportsMenu, that strip shows bare panel. Only the sample and its box text go back.
  static const ScreenDescription screen{
      .topic = Topic::Reports,
      .panel =
          {
              BoxText("ReportsSampleLabel", {2685, 1335, 2670, 735}, Hidden,
                      "You can preview your report before you print it. This report lists information about all "
                      "of Tallivan's contacts."),
              Frame("ReportsSampleShape", {2595, 1245, 2880, 870}, Hidden),
              BoxText("ReportsMenuLabel", {2010, 2295, 2670, 735}, Hidden,
                      "You can choose one of the standard reports or create your own. Here, the Contact Report is "
                      "selected."),
              Frame("ReportsMenuShape", {1905, 2190, 2880, 870}, Hidden),
              Title(),
              StatusLine(),
              Shadow("ReportsMenuShadow", {1992, 2280, 2832, 828}, Hidden),
              Shadow("ReportsSampleLabelShadow", {2688, 1332, 2808, 828}, Hidden),
              // One pixel above the overview picture.
              Picture("ReportsSample", {90, 495, 5985, 4140}, Hidden),
              Picture("ReportsMenu", {90, 510, 5985, 4140}, Shown),
          },
      .boxes =
          {
              {"ReportsMenuLabel", "ReportsMenuShape", "ReportsMenuShadow"},
              {"ReportsSampleLabel", "ReportsSampleShape", "ReportsSampleLabelShadow"},
          },
      .entry = {Show({"ReportsMenu", "ReportsMenuLabel", "ReportsMenuShadow", "ReportsMenuShape"})},
      .entryAfterStatus = {},
      .entryEndsWithOverview = true,
      .details =
          {
              {.value = "ReportsSample",
               .box = "ReportsMenuLabel",
               .steps = {Hide({"ReportsMenu", "ReportsMenuLabel", "ReportsMenuShadow", "ReportsMenuShape"}),
                         Show({"ReportsSample", "ReportsSampleLabel", "ReportsSampleLabelShadow",
                               "ReportsSampleShape"})},
               .showsStatusLine = true},
          },
      .overviewRoutine = "ShowReportsOverview",
      .overview =
          {
              Show({"ReportsMenu", "ReportsMenuLabel", "ReportsMenuShadow", "ReportsMenuShape"}),
              Hide({"ReportsSample", "ReportsSampleLabel", "ReportsSampleLabelShadow", "ReportsSampleShape"}),
              StatusText(status::Overview),
          },
      .backClicks = {"ReportsSample", "ReportsSampleLabel"},
  };
  return screen;
}

}  // namespace screens
