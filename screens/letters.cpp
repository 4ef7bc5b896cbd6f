// "Writing letters" (WritingPanel): the Write menu, and a letter just
// started, with a tall box beside its text.

#include "screens/screens.h"

namespace screens {

// Describes the letters screen. All its parts start hidden, so entry shows the Write menu picture
// and its box. The overview routine that ends entry then hides the letter parts and sets the
// Overview text. The LetterMenuLabel box opens the LetterPanel detail, unguarded, with the status
// line shown.
const ScreenDescription& LettersScreen() {
  // Both pictures are listed before the title and status line, so here they lie above those shared
  // controls. LetterImage spans 75 to 75 + 6015 = 6090 across and down to 510 + 4170 = 4680. That
  // is 15 and 30 twips past the menu picture's 6075 and 4650, so it covers the menu picture
  // entirely. Only the letter picture and its text go back; the bare panel is not a back click.
  static const ScreenDescription screen{
      .topic = Topic::Writing,
      .panel =
          {
              BoxText("LetterLabel", {3945, 1455, 1290, 2445}, Hidden,
                      "Orvel puts your contact's name and address at the top of the letter, inserts the "
                      "salutation you've preselected, and places your name at the bottom. All you have to do is "
                      "write the body of your letter."),
              Frame("LetterShape", {3855, 1365, 1440, 2595}, Hidden),
              Shadow("LetterShadow", {3915, 1410, 1425, 2580}, Hidden),
              BoxText("LetterMenuLabel", {2025, 3165, 2220, 735}, Hidden,
                      "When you're ready to write a letter, just go to the Write menu and choose Letter."),
              Frame("LetterMenuShape", {1905, 3045, 2475, 960}, Hidden),
              Shadow("LetterMenuShadow", {1980, 3135, 2445, 915}, Hidden),
              // 401 x 278 pixels: the letter one pixel in from the line
              // around it, and one pixel left of the overview picture.
              BorderedPicture("LetterImage", {75, 510, 6015, 4170}, Hidden),
              Picture("LetterMenuImage", {90, 510, 5985, 4140}, Hidden),
              Title(),
              StatusLine(),
          },
      .boxes =
          {
              {"LetterMenuLabel", "LetterMenuShape", "LetterMenuShadow"},
              {"LetterLabel", "LetterShape", "LetterShadow"},
          },
      .entry = {Show({"LetterMenuImage", "LetterMenuLabel", "LetterMenuShadow", "LetterMenuShape"})},
      .entryAfterStatus = {},
      .entryEndsWithOverview = true,
      .details =
          {
              {.value = "LetterPanel",
               .box = "LetterMenuLabel",
               .steps = {Hide({"LetterMenuImage", "LetterMenuLabel", "LetterMenuShadow", "LetterMenuShape"}),
                         Show({"LetterImage", "LetterLabel", "LetterShadow", "LetterShape"})},
               .showsStatusLine = true},
          },
      .overviewRoutine = "ShowWritingOverview",
      .overview =
          {
              Show({"LetterMenuImage", "LetterMenuLabel", "LetterMenuShadow", "LetterMenuShape"}),
              Hide({"LetterImage", "LetterLabel", "LetterShadow", "LetterShape"}),
              StatusText(status::Overview),
          },
      .backClicks = {"LetterImage", "LetterLabel"},
  };
  return screen;
}

}  // namespace screens
