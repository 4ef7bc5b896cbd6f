// "Sending and receiving e-mail" (EmailPanel): the View menu at E-mail, and
// the e-mail window, a little smaller than the panel's other pictures.

#include "screens/screens.h"

namespace screens {

// Describes the e-mail screen. As laid out, all its parts are hidden, so entry shows the View menu
// picture with its box. Because entry ends with the overview routine, that routine then hides the
// window parts and sets the Overview text. The EmailMenuLabel box opens the window view,
// unguarded, and the shared switch shows the status line.
const ScreenDescription& EmailScreen() {
  // The title and status line lie above the shadows and pictures. EmailWindow is listed before
  // EmailMenu, so it lies on top. Its right edge sits at 105 + 5670 = 5775, which is 300 twips
  // short of the menu picture's 6075. SSPanel1 is among the back clicks, so a click on that bare
  // strip returns to the overview too. EmailWindowShadow draws a 6-pixel border rather than the
  // default 7.
  static const ScreenDescription screen{
      .topic = Topic::Email,
      .panel =
          {
              BoxText("EmailWindowLabel", {1710, 3885, 2265, 750}, Hidden,
                      "In this sample e-mail window, an Orvel user's incoming cc:Mail messages are displayed."),
              Frame("EmailWindowShape", {1620, 3795, 2475, 915}, Hidden),
              BoxText("EmailMenuLabel", {1008, 2616, 2256, 720}, Hidden,
                      "When you're ready to send or receive e-mail, go to to the View menu and choose E-mail."),
              Frame("EmailMenuShape", {888, 2520, 2460, 852}, Hidden),
              Title(),
              StatusLine(),
              Shadow("EmailMenuShadow", {936, 2616, 2460, 768}, Hidden),
              Shadow("EmailWindowShadow", {1680, 3810, 2460, 915}, Hidden, 6),
              // 378 x 277 pixels, one pixel right of and below the overview
              // picture: bare panel shows to its right.
              Picture("EmailWindow", {105, 525, 5670, 4155}, Hidden),
              Picture("EmailMenu", {90, 510, 5985, 4140}, Hidden),
          },
      .boxes =
          {
              {"EmailMenuLabel", "EmailMenuShape", "EmailMenuShadow"},
              {"EmailWindowLabel", "EmailWindowShape", "EmailWindowShadow"},
          },
      .entry = {Show({"EmailMenu", "EmailMenuLabel", "EmailMenuShadow", "EmailMenuShape"})},
      .entryAfterStatus = {},
      .entryEndsWithOverview = true,
      .details =
          {
              {.value = "EmailWindow",
               .box = "EmailMenuLabel",
               .steps = {Hide({"EmailMenu", "EmailMenuLabel", "EmailMenuShadow", "EmailMenuShape"}),
                         Show({"EmailWindow", "EmailWindowLabel", "EmailWindowShadow", "EmailWindowShape"})},
               .showsStatusLine = true},
          },
      .overviewRoutine = "ShowEmailOverview",
      .overview =
          {
              Show({"EmailMenu", "EmailMenuLabel", "EmailMenuShadow", "EmailMenuShape"}),
              Hide({"EmailWindow", "EmailWindowLabel", "EmailWindowShadow", "EmailWindowShape"}),
              StatusText(status::Overview),
          },
      .backClicks = {"EmailWindow", "EmailWindowLabel", "SSPanel1"},
  };
  return screen;
}

}  // namespace screens
